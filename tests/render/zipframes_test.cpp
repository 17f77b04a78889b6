// The recipient's code printed at 600 dpi: every digit's ink centred in the frame Japan Post prints
// on the card or envelope, within half a millimetre, on every postcard and envelope and in both
// writing directions.
#include "AddressPagePicture.h"
#include "AddressPrintOptions.h"
#include "PaperKind.h"
#include "PlayPage.h"
#include "PostalCodeFrames.h"
#include "PrintFonts.h"
#include "UnitUserInfo.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

constexpr int kDpi = 600;

double devToMm(double dev) {
    return dev * 25.4 / kDpi;
}

TEST(ZipFramesOnPaper, EveryDigitCentredInItsPrintedFrame) {
    TUserInfo record;
    record.CommonUseTypePersonal = true;
    record.PerSonalZip_1 = "123";
    record.PerSonalZip_2 = "4567";
    PrintFonts fonts;
    const ZipFrames& frames = RecipientZipFrames();
    for (int kind = 1; kind <= 10; ++kind)
        for (bool vertical : {true, false}) {
            const AddressPrintOptions o = DefaultAddressPrintOptions(kind, vertical, kDpi);
            const PagePicture page = RenderAddressPagePicture(record, o, &fonts);
            // Only the frames' row, with 3 mm around it, is played.
            const PointMm row = RecipientZipRowMm(kind);
            const double cropLeftMm = row.x - 3, cropTopMm = row.y - 3;
            QImage crop(qRound((frames.RowWidthMm() + 6) * kDpi / 25.4),
                        qRound((frames.heightMm + 6) * kDpi / 25.4), QImage::Format_Grayscale8);
            crop.fill(255);
            {
                QPainter p(&crop);
                PlayPage(page, p, QPointF(-cropLeftMm * kDpi / 25.4, -cropTopMm * kDpi / 25.4), &fonts);
            }
            // Runs of columns with ink are the digits.
            std::vector<std::pair<int, int>> runs;
            for (int x = 0; x < crop.width(); ++x) {
                bool ink = false;
                for (int y = 0; y < crop.height() && !ink; ++y)
                    ink = crop.constScanLine(y)[x] < 128;
                if (ink && (runs.empty() || runs.back().second != x))
                    runs.emplace_back(x, x + 1);
                else if (ink)
                    runs.back().second = x + 1;
            }
            const std::string where = std::string(PaperOf(kind).name) + (vertical ? " 縦" : " 横");
            ASSERT_EQ(runs.size(), 7u) << where;
            for (int i = 0; i < 7; ++i) {
                const auto [left, right] = runs[static_cast<std::size_t>(i)];
                int top = crop.height(), bottom = 0;
                for (int y = 0; y < crop.height(); ++y)
                    for (int x = left; x < right; ++x)
                        if (crop.constScanLine(y)[x] < 128) {
                            top = std::min(top, y);
                            bottom = std::max(bottom, y + 1);
                        }
                const double centreX = cropLeftMm + devToMm((left + right) / 2.0);
                const double centreY = cropTopMm + devToMm((top + bottom) / 2.0);
                EXPECT_NEAR(centreX, row.x + frames.CentreXMm(i), 0.5) << where << " digit " << i + 1;
                EXPECT_NEAR(centreY, row.y + frames.CentreYMm(), 0.5) << where << " digit " << i + 1;
                // and inside the frame's lines
                EXPECT_GT(cropLeftMm + devToMm(left), row.x + frames.leftMm[static_cast<std::size_t>(i)])
                    << where;
                EXPECT_LT(cropLeftMm + devToMm(right),
                          row.x + frames.leftMm[static_cast<std::size_t>(i)] + frames.widthMm)
                    << where;
            }
        }
}

} // namespace
