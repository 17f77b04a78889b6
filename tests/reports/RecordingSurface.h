#pragma once
// A page surface that records everything drawn, with a fixed-width metric: a double-byte character
// advances one cell height, a single-byte one half of it. Layouts are checked to the unit with it.
#include <string>
#include <vector>

#include "PageSurface.h"
#include "sjis.h"

struct RecordedText {
    double x, y;
    std::string text; // UTF-8
    PrintFont font;
};

struct RecordedLine {
    double x1, y1, x2, y2, pen;
};

struct RecordedBox {
    double x, y, w, h, pen;
};

class RecordingSurface : public PageSurface {
public:
    std::vector<RecordedText> texts;
    std::vector<RecordedLine> lines;
    std::vector<RecordedBox> rects, fills, images;

    double CharAdvance(const PrintFont& font, std::string_view ch) override {
        return ch.size() == 2 ? font.heightDev : font.heightDev / 2.0;
    }
    void Text(double x, double y, const PrintFont& font, std::string_view text, bool, double,
              std::uint32_t) override {
        if (!text.empty())
            texts.push_back({x, y, sjis::toUtf8(text), font});
    }
    void Line(double x1, double y1, double x2, double y2, double pen, std::uint32_t) override {
        lines.push_back({x1, y1, x2, y2, pen});
    }
    void Rect(double x, double y, double w, double h, double pen, std::uint32_t) override {
        rects.push_back({x, y, w, h, pen});
    }
    void FillRect(double x, double y, double w, double h, std::uint32_t) override {
        fills.push_back({x, y, w, h, 0});
    }
    void Image(double x, double y, double w, double h, const std::string&) override {
        images.push_back({x, y, w, h, 0});
    }

    // The texts drawn with this UTF-8 content, in order.
    std::vector<RecordedText> All(const std::string& utf8) const {
        std::vector<RecordedText> out;
        for (const RecordedText& t : texts)
            if (t.text == utf8)
                out.push_back(t);
        return out;
    }
    const RecordedText* Find(const std::string& utf8) const {
        for (const RecordedText& t : texts)
            if (t.text == utf8)
                return &t;
        return nullptr;
    }
};
