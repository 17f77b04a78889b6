#include "PostalCodeFrames.h"

#include "PaperKind.h"
#include "PrintText.h"
#include "TextEngine.h"
#include "nearest.h"
#include "sjis.h"

const char kZipFrameFaceUtf8[] = "MS_ゴシック";

ZipFrameLayout RecipientZipFrames(int paperKind) {
    const PaperInfo& paper = PaperOf(paperKind);
    return {paper.zipPitchMm, paper.zipGapMm, paper.zipSizePt};
}

ZipFrameLayout SenderZipFrames() {
    return {4, 1, 13};
}

void DrawZipInFrames(TextEngine& engine, const std::string& code, double topMm, double leftMm,
                     const ZipFrameLayout& frames, int dpiX, int dpiY) {
    const std::string digits = WithoutDashes(CodeBeforeMarker(code));
    if (sjis::isBlank(digits))
        return;
    static const std::string face = sjis::fromUtf8(kZipFrameFaceUtf8);
    const PrintFont font = engine.Font(face, frames.sizePt);
    double x = leftMm * dpiX / 25.4;
    const double y = topMm * dpiY / 25.4;
    int n = 0;
    sjis::forEachChar(digits, [&](std::string_view ch, std::size_t) {
        engine.Draw(nearest(x), nearest(y), false, font, ch);
        x += frames.pitchMm * dpiX / 25.4;
        if (++n == 3)
            x += frames.gapMm * dpiX / 25.4;
    });
}

double ZipBoxMm(int px, int paperKind, double paperHeightMm) {
    return px * paperHeightMm / PaperOf(paperKind).pictureHeightPx;
}

void DrawZipLine(TextEngine& engine, const std::string& code, const RectDev& box, double startPt) {
    const std::string plain = DashesAsHyphen(CodeBeforeMarker(code));
    if (sjis::isBlank(plain))
        return;
    const std::string text = sjis::fromUtf8("〒") + plain;
    const double size = FitSize(startPt, [&](double s) { return engine.Measure(s, text) <= box.width; });
    engine.Draw(box.left, box.top, false, engine.Font(size), text);
}
