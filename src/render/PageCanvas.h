#pragma once
// Records what a layout draws into a PagePicture and measures text with the print fonts.
#include "PagePicture.h"
#include "PageSurface.h"

class PrintFonts;

class PageCanvas : public PageSurface {
public:
    // A page of widthDev × heightDev device units; fonts from `fonts` (the shared cache by default).
    PageCanvas(int widthDev, int heightDev, PrintFonts* fonts = nullptr);

    double CharAdvance(const PrintFont& font, std::string_view ch) override;
    void Text(double xDev, double yDev, const PrintFont& font, std::string_view text, bool vertical,
              double spacingDev = 0, std::uint32_t rgb = kBlack) override;
    void Line(double x1Dev, double y1Dev, double x2Dev, double y2Dev, double penDev,
              std::uint32_t rgb = kBlack) override;
    void Rect(double xDev, double yDev, double wDev, double hDev, double penDev,
              std::uint32_t rgb = kBlack) override;
    void FillRect(double xDev, double yDev, double wDev, double hDev, std::uint32_t rgb = kBlack) override;
    void Image(double xDev, double yDev, double wDev, double hDev, const std::string& encoded) override;

    const PagePicture& Picture() const { return FPicture; }
    PagePicture TakePicture() { return std::move(FPicture); }

private:
    PagePicture FPicture;
    PrintFonts& FFonts;
};
