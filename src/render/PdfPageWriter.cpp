#include "PdfPageWriter.h"

#include "PlayPage.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

PdfPageWriter::PdfPageWriter(QIODevice* device, QSizeF sizeMm, int dpi, PrintFonts* fonts)
    : FWriter(std::make_unique<QPdfWriter>(device)), FFonts(fonts) {
    FWriter->setResolution(dpi);
    FWriter->setCreator(QStringLiteral("Hakumo"));
    // A custom size taken as it is: an envelope wider than high stays so, without a turned page.
    const QPageSize size(sizeMm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    FWriter->setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
}

PdfPageWriter::~PdfPageWriter() {
    Finish();
}

bool PdfPageWriter::Fail() {
    FFailed = true;
    FError = QStringLiteral("PDF を書き込めません");
    return false;
}

bool PdfPageWriter::Begin() {
    FPainter = std::make_unique<QPainter>();
    return FPainter->begin(FWriter.get()) || Fail();
}

bool PdfPageWriter::AddPage(const PagePicture& page) {
    if (FFailed)
        return false;
    const bool ready = FPainter ? FWriter->newPage() || Fail() : Begin();
    if (!ready)
        return false;
    PlayPage(page, *FPainter, {}, FFonts);
    ++FPages;
    return true;
}

bool PdfPageWriter::Finish() {
    if (FPainter && FPainter->isActive() && !FPainter->end())
        Fail();
    return !FFailed;
}
