#include "UnitFormPrintOffset.h"

#include "DialogParts.h"
#include "Messages.h"
#include "PagePicture.h"
#include "PreviewGeometry.h"
#include "PrintOffsets.h"
#include "PrinterChoice.h"
#include "QtText.h"
#include "nearest.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QDoubleSpinBox* offsetBox(QWidget* parent, const char* name) {
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setDecimals(1);
    box->setSingleStep(0.1);
    box->setRange(-kMaxPrintOffsetTenthMm / 10.0, kMaxPrintOffsetTenthMm / 10.0);
    box->setSuffix(QStringLiteral(" mm"));
    return box;
}

} // namespace

PagePicture CalibrationSheet(QSizeF paperMm, int dpiX, int dpiY) {
    PagePicture page;
    page.widthDev = MmToDev(paperMm.width(), dpiX);
    page.heightDev = MmToDev(paperMm.height(), dpiY);
    const double pen = std::max(1.0, dpiX * 0.15 / 25.4);
    const QRgb grid = qRgb(150, 150, 150);
    for (int x = 10; x < paperMm.width(); x += 10)
        page.ops.push_back(LineOp{
            {double(MmToDev(x, dpiX)), 0}, {double(MmToDev(x, dpiX)), double(page.heightDev)}, pen, grid});
    for (int y = 10; y < paperMm.height(); y += 10)
        page.ops.push_back(LineOp{
            {0, double(MmToDev(y, dpiY))}, {double(page.widthDev), double(MmToDev(y, dpiY))}, pen, grid});
    const int arm = MmToDev(3, dpiX);
    const int label = MmToDev(2.2, dpiY);
    for (int x = 20; x < paperMm.width(); x += 20)
        for (int y = 20; y < paperMm.height(); y += 20) {
            const double cx = MmToDev(x, dpiX), cy = MmToDev(y, dpiY);
            page.ops.push_back(LineOp{{cx - arm, cy}, {cx + arm, cy}, pen * 2, qRgb(0, 0, 0)});
            page.ops.push_back(LineOp{{cx, cy - arm}, {cx, cy + arm}, pen * 2, qRgb(0, 0, 0)});
            TextRunOp text;
            text.x = cx + arm * 0.3;
            text.y = cy + arm * 0.2;
            text.text = QStringLiteral("%1,%2").arg(x).arg(y);
            text.face = QStringLiteral("ＭＳ ゴシック");
            text.height = label;
            page.ops.push_back(text);
        }
    page.ops.push_back(
        RectOp{QRectF(MmToDev(5, dpiX), MmToDev(5, dpiY), page.widthDev - 2.0 * MmToDev(5, dpiX),
                      page.heightDev - 2.0 * MmToDev(5, dpiY)),
               pen * 2, qRgb(200, 0, 0)});
    return page;
}

TFormPrintOffset::TFormPrintOffset(std::string configFileName, QWidget* parent)
    : QDialog(parent), FConfigFileName(std::move(configFileName)) {
    setObjectName(QStringLiteral("FormPrintOffset"));
    setWindowTitle(QStringLiteral("印刷位置の調整"));
    LblPrinterName = new QLabel(this);
    LblPrinterName->setObjectName(QStringLiteral("LblPrinterName"));
    SEOffsetX = offsetBox(this, "SEOffsetX");
    SEOffsetY = offsetBox(this, "SEOffsetY");
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("プリンタ"), LblPrinterName);
    form->addRow(QStringLiteral("右へ (マイナスは左へ)"), SEOffsetX);
    form->addRow(QStringLiteral("下へ (マイナスは上へ)"), SEOffsetY);
    auto* note = new QLabel(
        QStringLiteral("「調整用シート」を印刷し、十字の位置を定規で測ってください。\n"
                       "ずれた分だけ逆向きに入力すると、このプリンタでの印刷すべてに反映されます。"),
        this);
    QPushButton* sheet = NamedButton(this, QStringLiteral("調整用シート"), "BtnCalibrationSheet");
    QPushButton* ok = NamedButton(this, QStringLiteral("OK"), "BtnOK");
    QPushButton* cancel = NamedButton(this, QStringLiteral("キャンセル"), "BtnCancel");
    ok->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(note);
    layout->addLayout(ButtonRow({sheet, ok, cancel}));
    connect(sheet, &QPushButton::clicked, this, &TFormPrintOffset::PrintSheet);
    connect(ok, &QPushButton::clicked, this, [this] {
        Save();
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormPrintOffset::Prepare(QSizeF paperMm) {
    FPaperMm = paperMm;
    PrinterChoice& printer = PrinterChoice::instance();
    LblPrinterName->setText(printer.CurrentName());
    const PrintOffset offset = ReadPrintOffset(FConfigFileName, fromQString(printer.CurrentName()));
    SEOffsetX->setValue(offset.XMm());
    SEOffsetY->setValue(offset.YMm());
}

int TFormPrintOffset::ExecuteFor(QSizeF paperMm) {
    Prepare(paperMm);
    return exec();
}

void TFormPrintOffset::Save() {
    PrinterChoice& printer = PrinterChoice::instance();
    const PrintOffset offset{nearest(SEOffsetX->value() * 10), nearest(SEOffsetY->value() * 10)};
    if (!WritePrintOffset(FConfigFileName, fromQString(printer.CurrentName()), offset))
        Messages::instance().error(this, QStringLiteral("印刷位置を保存できませんでした: ") +
                                             FConfigFileName.c_str());
}

void TFormPrintOffset::PrintSheet() {
    PrinterChoice& printer = PrinterChoice::instance();
    printer.SetPaper(FPaperMm, false);
    // The sheet is printed with the offset as entered, so the user sees the result before saving.
    const PrintOffset offset{nearest(SEOffsetX->value() * 10), nearest(SEOffsetY->value() * 10)};
    QString error;
    const QSizeF paper = FPaperMm;
    if (PrintSheets(
            printer, this, QStringLiteral("調整用シート"), 1,
            [paper](int, const PrinterMetrics& m) { return CalibrationSheet(paper, m.dpiX, m.dpiY); }, &error,
            &offset) == PrinterChoice::Outcome::Failed)
        Messages::instance().error(this, error);
}
