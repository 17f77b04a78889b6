// The preview shows what the printer prints: the same record drawn into the preview picture and
// printed at 600 dpi puts every element in the same place, in millimetres.
#include "AddressPagePicture.h"
#include "AddressPrintOptions.h"
#include "PageCompose.h"
#include "PaperKind.h"
#include "PlayPage.h"
#include "PreviewGeometry.h"
#include "PrintFonts.h"
#include "UnitSenderInfo.h"
#include "UnitUserInfo.h"
#include "sjis.h"

#include <QImage>
#include <QPainter>
#include <QtMath>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using sjis::fromUtf8;

void fillRecord(TUserInfo& r) {
    r.CommonUseTypePersonal = true;
    r.PerSonalName_1 = fromUtf8("山田");
    r.PerSonalName_2 = fromUtf8("太郎");
    r.PerSonalHonorificTitle = fromUtf8("様");
    r.PerSonalZip_1 = "100";
    r.PerSonalZip_2 = "0001";
    r.PerSonalAddress_1 = fromUtf8("東京都千代田区千代田1-2-3");
    r.PerSonalAddress_2 = fromUtf8("千代田ハイツ101");
    r.CommonInsertStr_1 = fromUtf8("謹賀新年");
}

struct Ink {
    QRectF extent;  // every pixel with ink, in millimetres
    QPointF centre; // the darkness-weighted centre, in millimetres
    bool any = false;
};

// Millimetres around an element where its ink can be: its rectangle, or for text its start and a
// generous run of cells.
QRectF reachMm(const PageOp& op, int dpi) {
    QRectF dev;
    if (const auto* text = std::get_if<TextRunOp>(&op)) {
        const double run = text->text.size() * (text->height + text->spacing) * 1.2 + text->height;
        dev = text->vertical ? QRectF(text->x, text->y, text->height * 1.2, run)
                             : QRectF(text->x, text->y, run, text->height * 1.2);
    } else if (const auto* fill = std::get_if<FillRectOp>(&op)) {
        dev = fill->rect;
    }
    const double mm = 25.4 / dpi;
    return QRectF(dev.left() * mm, dev.top() * mm, dev.width() * mm, dev.height() * mm)
        .adjusted(-3, -3, 3, 3);
}

// The ink of one drawn element at pixelsPerMm, as the printer (1:1 at its resolution) or the
// preview (scaled down) plays it; only the element's reach is drawn.
Ink inkOf(const PageOp& op, int dpi, double pixelsPerMm, PrintFonts& fonts) {
    const QRectF reach = reachMm(op, dpi);
    PagePicture one;
    one.ops.push_back(op);
    QImage image(qCeil(reach.width() * pixelsPerMm), qCeil(reach.height() * pixelsPerMm),
                 QImage::Format_Grayscale8);
    image.fill(255);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        // the picture's corner on the page's pixel grid, as the preview has it
        const QPointF corner(std::floor(reach.left() * pixelsPerMm), std::floor(reach.top() * pixelsPerMm));
        p.translate(-corner);
        PlayPageScaled(one, p, pixelsPerMm, dpi, dpi, &fonts);
        p.end();
        image.setOffset(corner.toPoint());
    }
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    double weight = 0, sumX = 0, sumY = 0;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* line = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            const double dark = 255 - line[x];
            if (dark < 16)
                continue;
            weight += dark;
            sumX += dark * (x + 0.5);
            sumY += dark * (y + 0.5);
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = std::max(bottom, y + 1);
        }
    }
    Ink ink;
    if (weight == 0)
        return ink;
    const QPointF o = image.offset();
    ink.any = true;
    ink.centre = QPointF((o.x() + sumX / weight) / pixelsPerMm, (o.y() + sumY / weight) / pixelsPerMm);
    ink.extent = QRectF(QPointF((o.x() + left) / pixelsPerMm, (o.y() + top) / pixelsPerMm),
                        QPointF((o.x() + right) / pixelsPerMm, (o.y() + bottom) / pixelsPerMm));
    return ink;
}

TEST(PreviewEqualsPrint, EveryElementInTheSamePlaceInMillimetres) {
    TUserInfo record;
    fillRecord(record);
    TSenderInfo sender;
    sender.SenderName_1 = fromUtf8("差出");
    sender.SenderName_2 = fromUtf8("花子");
    sender.SenderAddress_1 = fromUtf8("大阪府大阪市北区梅田1-1");
    sender.SenderZip_1 = "530";
    sender.SenderZip_2 = "0001";
    PrintFonts fonts;
    for (int kind : {1, 2, 3, 4, 6, 9})
        for (bool vertical : {true, false}) {
            AddressPrintOptions print = DefaultAddressPrintOptions(kind, vertical, 600);
            print.InsertStr[0] = true;
            print.PrintSender = true;
            print.Sender = &sender;
            print.CustomerBarcode = true;
            const PaperInfo& paper = PaperOf(kind);
            PagePicture printed = RenderAddressPagePicture(record, print, &fonts);
            DropPageFill(printed);
            const double previewScale = print.PreviewScale();
            for (std::size_t i = 0; i < printed.ops.size(); ++i) {
                const Ink a = inkOf(printed.ops[i], 600, 600 / 25.4, fonts);
                const Ink b = inkOf(printed.ops[i], 600, previewScale, fonts);
                const auto* text = std::get_if<TextRunOp>(&printed.ops[i]);
                const std::string what = std::string(paper.name) + (vertical ? " 縦 " : " 横 ") +
                                         (text ? text->text.toStdString() : std::string("bar"));
                ASSERT_EQ(a.any, b.any) << what;
                EXPECT_NEAR(a.centre.x(), b.centre.x(), 0.5) << what;
                EXPECT_NEAR(a.centre.y(), b.centre.y(), 0.5) << what;
                // the edges within half a millimetre, or where the preview's pixels are coarser (an
                // envelope's preview has under two per millimetre) within the pixel an edge passes
                // through and the one antialiasing greys beside it
                const double edge = std::max(0.5, 1.5 / previewScale);
                EXPECT_NEAR(a.extent.left(), b.extent.left(), edge) << what;
                EXPECT_NEAR(a.extent.top(), b.extent.top(), edge) << what;
                EXPECT_NEAR(a.extent.right(), b.extent.right(), edge) << what;
                EXPECT_NEAR(a.extent.bottom(), b.extent.bottom(), edge) << what;
            }
        }
}

} // namespace
