#pragma once
// The text engine of address pages: fonts by point size at the page's resolution, measuring as the
// sum of single-character advances, vertical and horizontal drawing, and the fitting rule.
#include "PageSurface.h"

#include <functional>
#include <string>
#include <string_view>

class TextEngine {
public:
    // face: the chosen face (CP932, "@" for vertical writing); dpiY gives font heights.
    TextEngine(PageSurface& surface, std::string face, int dpiY);

    // CreatePrintFont: the engine's face (or another) at `sizePt`; cell height nearest(dpiY × size ÷ 72).
    PrintFont Font(double sizePt) const { return Font(FFace, sizePt); }
    PrintFont Font(const std::string& face, double sizePt) const;
    int CellHeight(double sizePt) const;

    // MeasureText: the sum of the advances of the text's characters, one by one.
    double Measure(const PrintFont& font, std::string_view text);
    double Measure(double sizePt, std::string_view text) { return Measure(Font(sizePt), text); }
    // Advance width of "あ", the engine's unit character.
    double CharWidth(double sizePt);

    // DrawText: vertical draws one upright character per cell down from (x, y); horizontal one run.
    void Draw(double x, double y, bool vertical, const PrintFont& font, std::string_view text);
    // DrawSpacedText: part1 from (x, y), every character followed by `spacing`; part2 after one
    // more `spacing`. The position runs along y in vertical writing, along x in horizontal.
    void DrawSpaced(double x, double y, bool vertical, const PrintFont& font, std::string_view part1,
                    std::string_view part2, double spacing);

    PageSurface& Surface() { return FSurface; }
    const std::string& Face() const { return FFace; }
    int DpiY() const { return FDpiY; }

private:
    PageSurface& FSurface;
    std::string FFace;
    int FDpiY;
    std::string FUnitChar; // "あ"
};

// The fitting rule: from `startPt`, while `fits(size)` fails and the size is above 1 point, one
// point smaller; a size that reaches 1 or less ends as exactly 1.
double FitSize(double startPt, const std::function<bool(double)>& fits);
