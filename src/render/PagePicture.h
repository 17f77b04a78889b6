#pragma once
// One printed page as a display list in device units, from the top-left corner of the piece of
// paper it covers. Recorded by PageCanvas, played by PlayPage onto any painter (printer, PDF,
// preview image), so print and preview draw the same pages.
#include <QImage>
#include <QRectF>
#include <QRgb>
#include <QString>
#include <variant>
#include <vector>

struct TextRunOp {
    double x = 0; // horizontal: the cell's top-left corner; vertical: the column's left edge and
    double y = 0; // the first cell's top
    QString text;
    QString face;   // as chosen, "@" kept; the family it resolves to comes from PrintFonts
    int height = 1; // cell height in device units (the font's pixel size)
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool vertical = false;
    double spacing = 0; // added after every character's advance
    QRgb color = 0xFF000000;
};

struct LineOp {
    QPointF from, to;
    double pen = 1;
    QRgb color = 0xFF000000;
};

struct RectOp {
    QRectF rect;
    double pen = 1;
    QRgb color = 0xFF000000;
};

struct FillRectOp {
    QRectF rect;
    QRgb color = 0xFF000000;
};

struct ImageOp {
    QRectF rect;
    QImage image;
};

using PageOp = std::variant<TextRunOp, LineOp, RectOp, FillRectOp, ImageOp>;

struct PagePicture {
    int widthDev = 0;
    int heightDev = 0;
    std::vector<PageOp> ops;
};
