// Draws the toolbar icons and the program's icon into PNG files (32 px and @2x 64 px), and the
// program's icon in the sizes of the desktop's icon theme (hicolor). Run once after changing a
// drawing; the PNGs are committed:
//   cmake --build BUILD --target zorvane_make_icons && QT_QPA_PLATFORM=offscreen
//   BUILD/src/app/zorvane_make_icons src/app/icons packaging/icons
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>
#include <functional>
#include <map>

namespace {

const QColor kBlue(0x2f, 0x6f, 0xb3);
const QColor kBlueLight(0xd7, 0xe6, 0xf6);
const QColor kGreen(0x2e, 0x9a, 0x55);
const QColor kOrange(0xe8, 0x9a, 0x2c);
const QColor kOrangeLight(0xf7, 0xc8, 0x5c);
const QColor kRed(0xcc, 0x3d, 0x33);
const QColor kGray(0x55, 0x5f, 0x6b);
const QColor kGrayLight(0xc9, 0xcf, 0xd6);
const QColor kPaper(0xfd, 0xfd, 0xfb);

QPen outline(const QColor& color, double width = 2.5) {
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void badgePlus(QPainter& p, QPointF centre) {
    p.setPen(outline(Qt::white, 2));
    p.setBrush(kGreen);
    p.drawEllipse(centre, 12, 12);
    p.setPen(outline(Qt::white, 4));
    p.drawLine(centre + QPointF(-6, 0), centre + QPointF(6, 0));
    p.drawLine(centre + QPointF(0, -6), centre + QPointF(0, 6));
}

void badgeCheck(QPainter& p, QPointF centre) {
    p.setPen(outline(Qt::white, 2));
    p.setBrush(kGreen);
    p.drawEllipse(centre, 12, 12);
    p.setPen(outline(Qt::white, 4));
    p.setBrush(Qt::NoBrush);
    QPainterPath tick;
    tick.moveTo(centre + QPointF(-6, 0.5));
    tick.lineTo(centre + QPointF(-1.5, 5));
    tick.lineTo(centre + QPointF(6.5, -4.5));
    p.drawPath(tick);
}

// A customer's card: a head and shoulders, the name and address lines.
void card(QPainter& p, QRectF r, const QColor& line, const QColor& figure) {
    p.setPen(outline(line, 2.5));
    p.setBrush(kPaper);
    p.drawRoundedRect(r, 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(figure);
    const QPointF head = r.topLeft() + QPointF(10, 9);
    p.drawEllipse(head, 4, 4);
    QPainterPath body;
    body.moveTo(head + QPointF(-7, 13));
    body.cubicTo(head + QPointF(-7, 5), head + QPointF(7, 5), head + QPointF(7, 13));
    body.closeSubpath();
    p.drawPath(body);
    p.setPen(outline(kGrayLight, 2.5));
    p.drawLine(r.topLeft() + QPointF(21, 8), QPointF(r.right() - 5, r.top() + 8));
    p.drawLine(r.topLeft() + QPointF(21, 15), QPointF(r.right() - 9, r.top() + 15));
}

void person(QPainter& p, QPointF head, double scale, const QColor& color) {
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(head, 9 * scale, 9 * scale);
    QPainterPath body;
    const QPointF base = head + QPointF(0, 12 * scale);
    body.moveTo(base + QPointF(-17 * scale, 22 * scale));
    body.cubicTo(base + QPointF(-17 * scale, 2 * scale), base + QPointF(-8 * scale, 0), base + QPointF(0, 0));
    body.cubicTo(base + QPointF(8 * scale, 0), base + QPointF(17 * scale, 2 * scale),
                 base + QPointF(17 * scale, 22 * scale));
    body.closeSubpath();
    p.drawPath(body);
}

void envelope(QPainter& p, QRectF r, const QColor& line) {
    p.setPen(outline(line));
    p.setBrush(kPaper);
    p.drawRoundedRect(r, 3, 3);
    QPainterPath flap;
    flap.moveTo(r.topLeft() + QPointF(2, 3));
    flap.lineTo(r.center().x(), r.top() + r.height() * 0.58);
    flap.lineTo(r.topRight() + QPointF(-2, 3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(flap);
}

void tray(QPainter& p) {
    QPainterPath path;
    path.moveTo(8, 38);
    path.lineTo(8, 54);
    path.lineTo(56, 54);
    path.lineTo(56, 38);
    p.setPen(outline(kGray, 4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void arrow(QPainter& p, QPointF from, QPointF to, const QColor& color) {
    p.setPen(outline(color, 6));
    p.drawLine(from, to);
    const QPointF dir = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
    const QPointF side(-dir.y(), dir.x());
    QPolygonF head{to + dir * 6, to - dir * 8 + side * 10, to - dir * 8 - side * 10};
    p.setPen(outline(color, 2));
    p.setBrush(color);
    p.drawPolygon(head);
}

void page(QPainter& p, QRectF r) {
    QPainterPath path;
    path.moveTo(r.topLeft());
    path.lineTo(r.right() - 12, r.top());
    path.lineTo(r.right(), r.top() + 12);
    path.lineTo(r.bottomRight());
    path.lineTo(r.bottomLeft());
    path.closeSubpath();
    p.setPen(outline(kGray));
    p.setBrush(kPaper);
    p.drawPath(path);
    QPainterPath fold;
    fold.moveTo(r.right() - 12, r.top());
    fold.lineTo(r.right() - 12, r.top() + 12);
    fold.lineTo(r.right(), r.top() + 12);
    p.setBrush(kGrayLight);
    p.drawPath(fold);
}

// The program: a blue address book with a card showing the postal mark.
void addressBook(QPainter& p) {
    p.setPen(outline(QColor(0x1f, 0x4f, 0x86), 2.5));
    p.setBrush(kBlue);
    p.drawRoundedRect(QRectF(10, 5, 46, 55), 5, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1f, 0x4f, 0x86));
    p.drawRect(QRectF(11.5, 6.5, 8, 52));
    p.setPen(outline(kGrayLight, 3));
    for (int y : {16, 28, 40, 52})
        p.drawLine(QPointF(7, y), QPointF(15, y));
    p.setPen(outline(QColor(0xd9, 0xdd, 0xe2), 1.5));
    p.setBrush(kPaper);
    p.drawRoundedRect(QRectF(24, 14, 26, 34), 2, 2);
    // 〒: two bars and a stem
    p.setPen(outline(kRed, 3.5));
    p.drawLine(QPointF(30, 21), QPointF(44, 21));
    p.drawLine(QPointF(30, 27), QPointF(44, 27));
    p.drawLine(QPointF(37, 27), QPointF(37, 36));
    p.setPen(outline(kGrayLight, 2));
    p.drawLine(QPointF(29, 42), QPointF(45, 42));
}

const std::map<QString, std::function<void(QPainter&)>>& drawings() {
    static const std::map<QString, std::function<void(QPainter&)>> all = {
        {"zorvane", addressBook},
        {"add",
         [](QPainter& p) {
             person(p, {26, 17}, 1.15, kBlue);
             badgePlus(p, {47, 46});
         }},
        {"open",
         [](QPainter& p) {
             p.setPen(outline(QColor(0xb5, 0x74, 0x12)));
             p.setBrush(kOrange);
             QPainterPath back;
             back.moveTo(6, 52);
             back.lineTo(6, 12);
             back.lineTo(22, 12);
             back.lineTo(27, 18);
             back.lineTo(50, 18);
             back.lineTo(50, 26);
             p.drawPath(back);
             p.setBrush(kOrangeLight);
             QPolygonF front{{14, 28}, {60, 28}, {50, 52}, {6, 52}};
             p.drawPolygon(front);
         }},
        {"save",
         [](QPainter& p) {
             p.setPen(outline(QColor(0x1d, 0x4c, 0x80)));
             p.setBrush(kBlue);
             QPainterPath disk;
             disk.moveTo(8, 8);
             disk.lineTo(48, 8);
             disk.lineTo(56, 16);
             disk.lineTo(56, 56);
             disk.lineTo(8, 56);
             disk.closeSubpath();
             p.drawPath(disk);
             p.setPen(Qt::NoPen);
             p.setBrush(kGrayLight);
             p.drawRect(QRectF(18, 9.5, 26, 16));
             p.setBrush(kBlue);
             p.drawRect(QRectF(34, 12, 6, 11));
             p.setBrush(kPaper);
             p.drawRoundedRect(QRectF(14, 33, 36, 21), 2, 2);
             p.setPen(outline(kGrayLight, 2));
             p.drawLine(QPointF(19, 40), QPointF(45, 40));
             p.drawLine(QPointF(19, 47), QPointF(45, 47));
         }},
        {"sender",
         [](QPainter& p) {
             envelope(p, QRectF(6, 18, 44, 32), kGray);
             p.setPen(outline(Qt::white, 3));
             p.setBrush(kBlue);
             p.drawEllipse(QPointF(48, 20), 12, 12);
             p.setPen(Qt::NoPen);
             p.setBrush(Qt::white);
             p.drawEllipse(QPointF(48, 16.5), 3.6, 3.6);
             QPainterPath body;
             body.moveTo(41, 28);
             body.cubicTo(41, 21, 55, 21, 55, 28);
             body.closeSubpath();
             p.drawPath(body);
         }},
        {"print",
         [](QPainter& p) {
             p.setPen(outline(kGray));
             p.setBrush(kPaper);
             p.drawRect(QRectF(18, 6, 28, 18));
             p.setBrush(kGray);
             p.drawRoundedRect(QRectF(6, 22, 52, 24), 4, 4);
             p.setBrush(kPaper);
             p.drawRect(QRectF(16, 38, 32, 20));
             p.setPen(outline(kGrayLight, 2));
             p.drawLine(QPointF(21, 45), QPointF(43, 45));
             p.drawLine(QPointF(21, 51), QPointF(37, 51));
             p.setPen(Qt::NoPen);
             p.setBrush(kGreen);
             p.drawEllipse(QPointF(50, 30), 2.8, 2.8);
         }},
        {"config",
         [](QPainter& p) {
             QPainterPath gear;
             const QPointF c(32, 32);
             const int teeth = 8;
             for (int i = 0; i < teeth * 2; ++i) {
                 const double a0 = (i - 0.5) * M_PI / teeth, a1 = (i + 0.5) * M_PI / teeth;
                 const double r = i % 2 == 0 ? 26 : 20;
                 const QPointF p0 = c + QPointF(std::cos(a0), std::sin(a0)) * r;
                 const QPointF p1 = c + QPointF(std::cos(a1), std::sin(a1)) * r;
                 if (i == 0)
                     gear.moveTo(p0);
                 else
                     gear.lineTo(p0);
                 gear.lineTo(p1);
             }
             gear.closeSubpath();
             gear.addEllipse(c, 8, 8);
             gear.setFillRule(Qt::OddEvenFill);
             p.setPen(outline(QColor(0x3b, 0x43, 0x4d), 2));
             p.setBrush(kGray);
             p.drawPath(gear);
         }},
        {"mail",
         [](QPainter& p) {
             envelope(p, QRectF(16, 8, 42, 30), kGrayLight);
             envelope(p, QRectF(6, 24, 46, 32), kBlue);
         }},
        {"import",
         [](QPainter& p) {
             tray(p);
             arrow(p, {32, 6}, {32, 34}, kGreen);
         }},
        {"export",
         [](QPainter& p) {
             tray(p);
             arrow(p, {32, 40}, {32, 12}, kBlue);
         }},
        {"new",
         [](QPainter& p) {
             page(p, QRectF(10, 5, 38, 52));
             p.setPen(outline(kGrayLight, 2));
             for (int y : {24, 31, 38})
                 p.drawLine(QPointF(17, y), QPointF(38, y));
             badgePlus(p, {47, 47});
         }},
        // データ整理: two cards of the book put in order, the check of the dictionary's verdict.
        {"tidy",
         [](QPainter& p) {
             card(p, QRectF(4, 6, 42, 26), kGrayLight, kGrayLight);
             card(p, QRectF(12, 20, 44, 28), kBlue, kBlue);
             badgeCheck(p, {48, 48});
         }},
        {"zipupdate",
         [](QPainter& p) {
             p.setPen(outline(kRed, 3));
             p.setBrush(kPaper);
             p.drawEllipse(QPointF(30, 32), 22, 22);
             // 〒: two bars and a stem
             p.setPen(outline(kRed, 5));
             p.drawLine(QPointF(19, 21), QPointF(41, 21));
             p.drawLine(QPointF(19, 30), QPointF(41, 30));
             p.drawLine(QPointF(30, 30), QPointF(30, 45));
             // the circular arrow of an update
             p.setPen(outline(kGreen, 4));
             p.setBrush(Qt::NoBrush);
             p.drawArc(QRectF(38, 36, 22, 22), 30 * 16, 260 * 16);
             p.setPen(outline(kGreen, 1.5));
             p.setBrush(kGreen);
             QPolygonF head{{60, 38}, {58, 49}, {50, 43}};
             p.drawPolygon(head);
         }},
    };
    return all;
}

bool render(const std::function<void(QPainter&)>& draw, int size, const QString& file) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 64.0, size / 64.0);
    draw(p);
    p.end();
    QDir().mkpath(QFileInfo(file).absolutePath());
    if (!image.save(file)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s ICON_FOLDER THEME_FOLDER\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    for (const auto& [name, draw] : drawings())
        if (!render(draw, 32, folder + "/" + name + ".png") ||
            !render(draw, 64, folder + "/" + name + "@2x.png"))
            return 1;
    const QString theme = QString::fromLocal8Bit(argv[2]);
    for (int size : {48, 128, 256})
        if (!render(addressBook, size,
                    QStringLiteral("%1/hicolor/%2x%2/apps/zorvane.png").arg(theme).arg(size)))
            return 1;
    return 0;
}
