#include "PostalCodeFrames.h"

#include "PaperKind.h"
#include "PrintText.h"
#include "TextEngine.h"
#include "nearest.h"
#include "sjis.h"

const char kZipFrameFaceUtf8[] = "MS_ゴシック";

const ZipFrames& RecipientZipFrames() {
    static const ZipFrames frames{{0, 7.0, 14.0, 21.6, 28.4, 35.2, 42.0}, 5.7, 8.0, 15};
    return frames;
}

const ZipFrames& SenderZipFrames() {
    static const ZipFrames frames{{0, 4, 8, 13, 17, 21, 25}, 3.2, 5.6, 13};
    return frames;
}

PointMm RecipientZipRowMm(int paperKind) {
    const PaperInfo& paper = PaperOf(paperKind);
    return {paper.widthMm - paper.zipRowRightMm - RecipientZipFrames().RowWidthMm(), paper.zipRowTopMm};
}

void DrawZipInFrames(TextEngine& engine, const std::string& code, double topMm, double leftMm,
                     const ZipFrames& frames, int dpiX, int dpiY) {
    const std::string digits = WithoutDashes(CodeBeforeMarker(code));
    if (sjis::isBlank(digits))
        return;
    static const std::string face = sjis::fromUtf8(kZipFrameFaceUtf8);
    const PrintFont font = engine.Font(face, frames.sizePt);
    // Centred on the frame's middle: the cell's height across, the character's advance along.
    const double y = (topMm + frames.CentreYMm()) * dpiY / 25.4 - font.heightDev / 2.0;
    int n = 0;
    sjis::forEachChar(digits, [&](std::string_view ch, std::size_t) {
        const double centre = (leftMm + frames.CentreXMm(n)) * dpiX / 25.4;
        engine.Draw(nearest(centre - engine.Measure(font, ch) / 2), nearest(y), false, font, ch);
        ++n;
    });
}

double ZipBoxMm(int px, double previewScale) {
    return px / previewScale;
}

void DrawZipLine(TextEngine& engine, const std::string& code, const RectDev& box, double startPt) {
    const std::string plain = DashesAsHyphen(CodeBeforeMarker(code));
    if (sjis::isBlank(plain))
        return;
    const std::string text = sjis::fromUtf8("〒") + plain;
    const double size = FitSize(startPt, [&](double s) { return engine.Measure(s, text) <= box.width; });
    engine.Draw(box.left, box.top, false, engine.Font(size), text);
}
