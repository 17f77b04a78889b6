#pragma once
// The recipient's address lines and the insertion texts, each fitted into its own box.
#include "PreviewGeometry.h"

#include <string>

class TextEngine;

// Two address lines from startPt (100 printing, 50 in the preview). Line 2 starts one character
// in, or, when it is shorter than line 1, one character before line 1 ends and no later than it
// still ends inside the box.
void DrawAddressLines(TextEngine& engine, const std::string& line1, const std::string& line2,
                      const RectDev& box, bool vertical, int m, double startPt);
// One insertion text from 50 points: a column at the box's right edge, or a line at its top.
void DrawInsertText(TextEngine& engine, const std::string& text, const RectDev& box, bool vertical, int m);
