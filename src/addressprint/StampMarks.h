#pragma once
// The marks ("請求書在中" and the like): 13 texts, vertical (1–13) and horizontal (14–26), drawn
// by the program as red stamps stretched into the mark box.
#include "PreviewGeometry.h"

#include <string>

class PageSurface;

constexpr int kStampCount = 26;

// The list caption of mark 1–26 ("見積書在中(縦)" …), UTF-8; "なし" for 0.
std::string StampCaption(int index);
// The mark's text (UTF-8) and direction.
std::string StampText(int index);
bool StampIsVertical(int index);
// The size of the mark's picture in pixels: its aspect in the preview.
SizePx StampPictureSize(int index);
// The mark whose caption is `utf8` (or whose text is `utf8`, in the given direction); 0 for none.
int StampByName(const std::string& utf8, bool vertical);

// The mark box as the preview keeps it for mark `index`: the picture's aspect, the box's width
// (pictures wider than high) or height (the others) kept, the other side at least 20 pixels.
BoxPx FitStampBox(const BoxPx& box, int index);

// Draws mark `index` (1–26) into the box: a red double frame and the text, as large as fits.
void DrawStampMark(PageSurface& surface, int index, const RectDev& box, const std::string& face);
