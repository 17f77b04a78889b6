#pragma once
// A page surface with a fixed-width metric (a double-byte character advances one cell height, a
// single-byte one half of it) that records what is drawn, so layouts are checked to the unit.
#include "PageSurface.h"
#include "sjis.h"

#include <string>
#include <vector>

struct DrawnText {
    double x, y;
    std::string text; // UTF-8
    std::string face; // UTF-8
    int height;
    bool vertical;
    double spacing;
};

struct DrawnRect {
    double x, y, w, h;
};

class FixedMetricSurface : public PageSurface {
public:
    std::vector<DrawnText> texts;
    std::vector<DrawnRect> fills;
    int rects = 0;

    double CharAdvance(const PrintFont& font, std::string_view ch) override {
        return ch.size() == 2 ? font.heightDev : font.heightDev / 2.0;
    }
    void Text(double x, double y, const PrintFont& font, std::string_view text, bool vertical, double spacing,
              std::uint32_t) override {
        if (!text.empty())
            texts.push_back(
                {x, y, sjis::toUtf8(text), sjis::toUtf8(font.face), font.heightDev, vertical, spacing});
    }
    void Line(double, double, double, double, double, std::uint32_t) override {}
    void Rect(double, double, double, double, double, std::uint32_t) override { ++rects; }
    void FillRect(double x, double y, double w, double h, std::uint32_t rgb) override {
        if (rgb != 0xFFFFFF)
            fills.push_back({x, y, w, h});
    }
    void Image(double, double, double, double, const std::string&) override {}

    // The first run whose text is `utf8`; fails the test when there is none.
    const DrawnText* Find(const std::string& utf8) const {
        for (const DrawnText& t : texts)
            if (t.text == utf8)
                return &t;
        return nullptr;
    }
};
