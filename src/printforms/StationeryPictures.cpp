#include "StationeryPictures.h"

#include "LayoutBoxes.h"
#include "PaperKind.h"
#include "PostalCodeFrames.h"
#include "PreviewGeometry.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kFrameRed(214, 40, 40);
const QColor kPrintRed(200, 30, 45);

// Preview pixels per millimetre, in which the default boxes are given.
double boxScale(int kind) {
    return PreviewScale(kind, PaperOf(kind).widthMm, PaperOf(kind).heightMm);
}

// Millimetres to picture pixels on one scale for both axes.
struct Mm {
    double px; // pixels per millimetre
    double operator()(double mm) const { return mm * px; }
    QRectF rect(double l, double t, double w, double h) const { return {l * px, t * px, w * px, h * px}; }
};

QFont gothic(double pixelSize, bool bold = false) {
    QFont font(QStringLiteral("IPAGothic"));
    font.setPixelSize(std::max(1, qRound(pixelSize)));
    font.setBold(bold);
    return font;
}

// The recipient code frames where Japan Post prints them: seven vermilion frames, the first three
// and the hyphen in a heavier line; heavier still on the large envelopes.
void drawRecipientFrames(QPainter& p, int kind, const Mm& mm) {
    const ZipFrames& frames = RecipientZipFrames();
    const PointMm row = RecipientZipRowMm(kind);
    const bool large = PaperOf(kind).zipRowTopMm > 12;
    const double heavy = large ? 0.7 : 0.5, light = large ? 0.4 : 0.3;
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 7; ++i) {
        const double line = i < 3 ? heavy : light;
        // the sizes are measured inside the lines
        const QRectF inner = mm.rect(row.x + frames.leftMm[static_cast<std::size_t>(i)], row.y,
                                     frames.widthMm, frames.heightMm);
        p.setPen(QPen(kFrameRed, std::max(1.0, mm(line))));
        p.drawRect(inner.adjusted(-mm(line) / 2, -mm(line) / 2, mm(line) / 2, mm(line) / 2));
    }
    const double hyphenLeft = row.x + frames.leftMm[2] + frames.widthMm + 0.3;
    const double hyphenRight = row.x + frames.leftMm[3] - 0.3;
    p.setPen(QPen(kFrameRed, std::max(1.0, mm(heavy))));
    p.drawLine(QPointF(mm(hyphenLeft), mm(row.y + 4)), QPointF(mm(hyphenRight), mm(row.y + 4)));
}

// The sender code frames in the bottom-left corner, where the default sender code box lies.
void drawSenderFrames(QPainter& p, int kind, const Mm& mm) {
    const ZipFrames& frames = SenderZipFrames();
    const BoxPx box = DefaultBoxes(kind, true).SenderPostCode;
    const double leftMm = ZipBoxMm(box.left, boxScale(kind));
    const double topMm = ZipBoxMm(box.top, boxScale(kind));
    p.setPen(QPen(kFrameRed, 1));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 7; ++i)
        p.drawRect(mm.rect(leftMm + frames.leftMm[static_cast<std::size_t>(i)], topMm, frames.widthMm,
                           frames.heightMm));
}

// The printed stamp of a postcard (料額印面): a framed picture with the value.
void drawPrintedStamp(QPainter& p, const Mm& mm, const QRectF& r, const QColor& ink, const QString& motif) {
    p.setPen(QPen(ink, std::max(1.0, mm(0.35))));
    p.setBrush(QColor(255, 255, 255, 0));
    p.drawRect(r);
    p.drawRect(r.adjusted(mm(1), mm(1), -mm(1), -mm(1)));
    p.setFont(gothic(mm(3.2), true));
    p.drawText(r.adjusted(0, mm(2), 0, 0), Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("日本郵便"));
    p.setFont(gothic(mm(5.5), true));
    p.drawText(r, Qt::AlignCenter, motif);
    p.setFont(gothic(mm(3.6), true));
    p.drawText(r.adjusted(0, 0, 0, -mm(2)), Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("85"));
}

void drawPostcard(QPainter& p, int kind, QSize size) {
    const Mm mm{size.width() / 100.0};
    QColor paper(252, 251, 246);
    if (kind == 4)
        paper = QColor(240, 248, 252); // summer card: a cool tint
    p.fillRect(QRectF(QPointF(0, 0), QSizeF(size)), paper);
    if (kind == 2) { // picture postcard: the lower part carries an advertisement picture
        QLinearGradient sky(0, mm(100), 0, mm(146));
        sky.setColorAt(0, QColor(196, 222, 240));
        sky.setColorAt(1, QColor(232, 242, 226));
        p.fillRect(mm.rect(2, 100, 96, 46), sky);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(120, 160, 110));
        QPainterPath hills;
        hills.moveTo(mm(2), mm(146));
        hills.cubicTo(mm(25), mm(118), mm(45), mm(126), mm(60), mm(134));
        hills.cubicTo(mm(75), mm(120), mm(90), mm(124), mm(98), mm(130));
        hills.lineTo(mm(98), mm(146));
        p.drawPath(hills);
        p.setPen(QPen(QColor(150, 150, 150), 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(mm(2), mm(100)), QPointF(mm(98), mm(100)));
    }
    // "郵便はがき" along the top
    p.setPen(QColor(60, 60, 60));
    p.setFont(gothic(mm(3.6)));
    p.drawText(mm.rect(30, 4.5, 40, 5), Qt::AlignCenter, QStringLiteral("郵 便 は が き"));
    // the printed stamp
    const QRectF stamp = mm.rect(8, 8, 20, 24);
    switch (kind) {
    case 3:
        drawPrintedStamp(p, mm, stamp, kPrintRed, QStringLiteral("寿"));
        p.setPen(kPrintRed);
        p.setFont(gothic(mm(4), true));
        p.drawText(mm.rect(8, 33, 20, 6), Qt::AlignCenter, QStringLiteral("年賀"));
        // the lottery number along the bottom edge
        p.setPen(QColor(90, 90, 90));
        p.setFont(gothic(mm(2.6)));
        p.drawText(mm.rect(62, 141, 34, 5), Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("お年玉くじ 12組 345678"));
        break;
    case 4:
        drawPrintedStamp(p, mm, stamp, QColor(30, 110, 180), QStringLiteral("鴎"));
        p.setPen(QColor(30, 110, 180));
        p.setFont(gothic(mm(3.2), true));
        p.drawText(mm.rect(6, 33, 24, 6), Qt::AlignCenter, QStringLiteral("かもめ～る"));
        break;
    default:
        drawPrintedStamp(p, mm, stamp, QColor(40, 120, 70), QStringLiteral("〒"));
        break;
    }
    drawRecipientFrames(p, kind, mm);
    drawSenderFrames(p, kind, mm);
}

void drawEnvelope(QPainter& p, int kind, QSize size) {
    const PaperInfo& info = PaperOf(kind);
    const Mm mm{size.width() / info.widthMm};
    const bool kraft = kind == 5 || kind == 9 || kind == 10; // large envelopes are usually brown
    const QColor paper = kraft ? QColor(222, 196, 150) : QColor(250, 250, 247);
    p.fillRect(QRectF(QPointF(0, 0), QSizeF(size)), paper);
    // fibre texture of kraft paper: faint streaks
    if (kraft) {
        p.setPen(QColor(210, 182, 136));
        for (int y = 3; y < size.height(); y += 7)
            p.drawLine(QPointF(0, y), QPointF(size.width(), y + (y % 3) - 1));
    }
    const bool sideways = info.widthMm > info.heightMm;
    // the back seam shows through at the bottom (or the right of a sideways envelope)
    p.setPen(QPen(paper.darker(118), 1));
    if (sideways)
        p.drawLine(QPointF(size.width() - mm(12), 0), QPointF(size.width() - mm(12), size.height()));
    else
        p.drawLine(QPointF(0, size.height() - mm(14)), QPointF(size.width(), size.height() - mm(14)));
    // the stamp place, top left; a sideways envelope keeps it there, its postmark area lying along
    // the long side
    p.setPen(QPen(QColor(120, 120, 120), 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    const QRectF stamp = sideways ? mm.rect(4, 4, 30, 22) : mm.rect(6, 6, 22, 30);
    p.drawRect(stamp);
    p.setFont(gothic(mm(3.5)));
    p.setPen(QColor(130, 130, 130));
    p.drawText(stamp, Qt::AlignCenter, QStringLiteral("切手"));
    drawRecipientFrames(p, kind, mm);
    // the outline of the envelope
    p.setPen(QPen(paper.darker(140), 1));
    p.drawRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
}

} // namespace

QImage StationeryPicture(int paperKind, QSize size) {
    if (paperKind != 0 && size.isEmpty()) {
        const PaperInfo& paper = PaperOf(paperKind);
        const SizePx picture = PreviewPictureSize(PreviewPanelSize(paperKind, paper.widthMm, paper.heightMm));
        size = QSize(picture.width, picture.height);
    }
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    if (paperKind == 0)
        return image;
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    if (IsPostcard(paperKind))
        drawPostcard(p, paperKind, size);
    else
        drawEnvelope(p, paperKind, size);
    return image;
}
