// The print run every print window uses: sheets made at the printer's resolution, shifted by the
// printer's calibration offset, into a job; the built-in PDF printer's file.
#include "PrinterChoice.h"

#include "IniFile.h"
#include "PrintOffsets.h"
#include "RecordingPrinter.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

// A sheet with one of each kind of operation, at places that depend on the resolution.
PagePicture sampleSheet(int index, const PrinterMetrics& m) {
    PagePicture p;
    p.widthDev = m.dpiX;
    p.heightDev = m.dpiY;
    p.ops.push_back(FillRectOp{QRectF(0, 0, m.dpiX, m.dpiY), 0xFFFFFFFF});
    TextRunOp text;
    text.x = 10 + index;
    text.y = m.dpiY / 10.0;
    text.text = QStringLiteral("宛名");
    text.face = QStringLiteral("IPAGothic");
    text.height = 30;
    p.ops.push_back(text);
    p.ops.push_back(LineOp{QPointF(1, 2), QPointF(3, 4)});
    p.ops.push_back(RectOp{QRectF(5, 6, 7, 8)});
    p.ops.push_back(ImageOp{QRectF(9, 10, 11, 12), QImage()});
    return p;
}

// Every operation of `moved` is the one of `original` moved by (dx, dy).
void expectMovedBy(const PagePicture& original, const PagePicture& moved, double dx, double dy) {
    ASSERT_EQ(original.ops.size(), moved.ops.size());
    const QPointF by(dx, dy);
    for (std::size_t i = 0; i < original.ops.size(); ++i) {
        const PageOp& a = original.ops[i];
        const PageOp& b = moved.ops[i];
        ASSERT_EQ(a.index(), b.index());
        if (auto* t = std::get_if<TextRunOp>(&a)) {
            EXPECT_EQ(std::get<TextRunOp>(b).x, t->x + dx);
            EXPECT_EQ(std::get<TextRunOp>(b).y, t->y + dy);
        } else if (auto* l = std::get_if<LineOp>(&a)) {
            EXPECT_EQ(std::get<LineOp>(b).from, l->from + by);
            EXPECT_EQ(std::get<LineOp>(b).to, l->to + by);
        } else if (auto* r = std::get_if<RectOp>(&a)) {
            EXPECT_EQ(std::get<RectOp>(b).rect, r->rect.translated(by));
        } else if (auto* f = std::get_if<FillRectOp>(&a)) {
            EXPECT_EQ(std::get<FillRectOp>(b).rect, f->rect.translated(by));
        } else {
            EXPECT_EQ(std::get<ImageOp>(b).rect, std::get<ImageOp>(a).rect.translated(by));
        }
    }
}

class PrintSheetsTest : public testing::Test {
protected:
    void SetUp() override {
        printer.names = {QStringLiteral("Canon_TS8330"), QStringLiteral("PDF")};
        printer.metrics.dpiX = printer.metrics.dpiY = 254; // 10 device units a millimetre
        PrinterChoice::SetOffsetFile(dir.File("config.ini"));
    }
    void TearDown() override { PrinterChoice::SetOffsetFile({}); }

    PrinterChoice::Outcome print(int count) {
        QString error;
        return PrintSheets(printer, nullptr, QStringLiteral("印刷"), count, sampleSheet, &error);
    }

    TempDir dir;
    RecordingPrinter printer;
};

TEST_F(PrintSheetsTest, TheCurrentPrintersOffsetMovesEveryOperationOfEverySheet) {
    ASSERT_TRUE(WritePrintOffset(dir.File("config.ini"), "Canon_TS8330", {15, -20}));
    ASSERT_EQ(print(2), PrinterChoice::Outcome::Printed);
    EXPECT_EQ(printer.jobTitles, QStringList{QStringLiteral("印刷")});
    ASSERT_EQ(printer.sheets.size(), 2u);
    for (int i = 0; i < 2; ++i)
        expectMovedBy(sampleSheet(i, printer.metrics), printer.sheets[static_cast<std::size_t>(i)], 15, -20);

    // At 600 dpi the same offset is nearest(1.5 × 600 ÷ 25.4) = 35 and nearest(−2.0 × 600 ÷ 25.4) = −47.
    printer.metrics.dpiX = printer.metrics.dpiY = 600;
    ASSERT_EQ(print(1), PrinterChoice::Outcome::Printed);
    expectMovedBy(sampleSheet(0, printer.metrics), printer.sheets[0], 35, -47);

    // Another printer has its own offset (none).
    printer.current = 1;
    ASSERT_EQ(print(1), PrinterChoice::Outcome::Printed);
    expectMovedBy(sampleSheet(0, printer.metrics), printer.sheets[0], 0, 0);
}

TEST_F(PrintSheetsTest, PdfJobWritesOnePagePerSheetAndLeavesNoFileWhenItCannotWrite) {
    printer.pdfPath = QString::fromStdString(dir.File("out.pdf"));
    printer.paperMm = {100, 148};
    ASSERT_EQ(print(3), PrinterChoice::Outcome::Printed);
    QFile pdf(printer.pdfPath);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 3)
        << "pages";

    printer.pdfPath = QString::fromStdString(dir.File("missing/folder/out.pdf"));
    QString error;
    EXPECT_EQ(PrintSheets(printer, nullptr, QStringLiteral("印刷"), 1, sampleSheet, &error),
              PrinterChoice::Outcome::Failed);
    EXPECT_TRUE(error.contains(QStringLiteral("out.pdf"))) << error.toStdString();
    EXPECT_FALSE(QFile::exists(printer.pdfPath));
}

} // namespace
