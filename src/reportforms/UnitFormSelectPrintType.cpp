#include "UnitFormSelectPrintType.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>

#include "DialogParts.h"
#include "PictureButton.h"

namespace {

const QColor kBlue(47, 109, 181);
const QColor kGreen(46, 139, 87);
const QColor kOrange(214, 120, 30);
const QColor kPurple(120, 84, 170);
const QColor kGrey(110, 110, 110);

} // namespace

TFormSelectPrintType::TFormSelectPrintType(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormSelectPrintType"));
    setWindowTitle(QStringLiteral("印刷選択"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(443, 314);

    struct Choice {
        PictureButton*& picture;
        const char* pictureName;
        QRect place;
        QPushButton*& hidden;
        const char* hiddenName;
        QString caption, note;
        PictureButton::Glyph glyph;
        QColor accent;
        int result;
    };
    const Choice choices[] = {
        {pngBtnAtena, "pngBtnAtena", QRect(10, 69, 211, 83), BtnAtena, "BtnAtena", QStringLiteral("宛名印刷"),
         QStringLiteral("はがき・封筒・ラベル"), PictureButton::Glyph::Envelope, kBlue, Atena},
        {pngBtnKarute, "pngBtnKarute", QRect(226, 69, 211, 83), BtnKarute, "BtnKarute",
         QStringLiteral("カルテ印刷"), QStringLiteral("顧客ごとの詳細シート"), PictureButton::Glyph::Sheet,
         kGreen, Karute},
        {pngBtnItiran, "pngBtnItiran", QRect(10, 155, 209, 83), BtnIchiran, "BtnIchiran",
         QStringLiteral("一覧印刷"), QStringLiteral("顧客の一覧表"), PictureButton::Glyph::List, kOrange,
         Ichiran},
        {pngBtnFax, "pngBtnFax", QRect(226, 155, 211, 83), BtnFaxSender, "BtnFaxSender",
         QStringLiteral("FAX送信状印刷"), QStringLiteral("送付状を一人一枚"), PictureButton::Glyph::Fax,
         kPurple, FaxSender},
        {pngBtnCancel, "pngBtnCancel", QRect(119, 255, 211, 43), BtnCancel, "BtnCancel",
         QStringLiteral("キャンセル"), QString(), PictureButton::Glyph::None, kGrey, Cancel},
    };
    for (const Choice& c : choices) {
        c.hidden = NamedButton(this, c.caption, c.hiddenName);
        c.hidden->hide();
        const int result = c.result;
        connect(c.hidden, &QPushButton::clicked, this, [this, result] { done(result); });
        c.picture = new PictureButton(this, c.caption, c.note, c.glyph, c.accent);
        c.picture->setObjectName(QLatin1String(c.pictureName));
        c.picture->setGeometry(c.place);
        QPushButton* hidden = c.hidden;
        connect(c.picture, &PictureButton::clicked, hidden, &QPushButton::click);
    }
    SetAddressPrintAvailable(false);
}

void TFormSelectPrintType::SetAddressPrintAvailable(bool available) {
    pngBtnAtena->setEnabled(available);
    BtnAtena->setEnabled(available);
    pngBtnAtena->setToolTip(available
                                ? QString()
                                : QStringLiteral("宛名印刷の画面はこの版にはまだありません。"
                                                 "宛名は zorvane-cli print-address で PDF にできます。"));
}

void TFormSelectPrintType::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, height());
    sky.setColorAt(0, QColor(232, 240, 250));
    sky.setColorAt(1, QColor(250, 250, 252));
    p.fillRect(rect(), sky);
    QLinearGradient band(0, 0, width(), 0);
    band.setColorAt(0, QColor(47, 109, 181));
    band.setColorAt(1, QColor(92, 150, 214));
    p.fillRect(QRect(0, 0, width(), 56), band);
    QFont title = font();
    title.setPixelSize(20);
    title.setBold(true);
    p.setFont(title);
    p.setPen(Qt::white);
    p.drawText(QRect(18, 0, width() - 36, 56), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("印刷の種類を選んでください"));
    p.setPen(QPen(QColor(200, 210, 225), 1));
    p.drawLine(18, 246, width() - 18, 246);
}
