#pragma once
// Postal codes on the page: digit by digit into the printed code frames of postcards and
// envelopes, or as one "〒" line on labels.
#include "PreviewGeometry.h"

#include <string>

class TextEngine;

// The frames' font (the gothic face of the Windows program) and its sizes.
extern const char kZipFrameFaceUtf8[]; // "MS_ゴシック"

struct ZipFrameLayout {
    double pitchMm;
    double gapMm; // extra after the third digit
    double sizePt;
};
// Recipient frames of a paper kind (1–10) and the sender frames (every paper).
ZipFrameLayout RecipientZipFrames(int paperKind);
ZipFrameLayout SenderZipFrames();

// DrawZipInBoxes / DrawSenderZipInBoxes: `code` carries the end marker; dashes are dropped, every
// other character goes into the next frame from (leftMm, topMm). Nothing for an empty code.
void DrawZipInFrames(TextEngine& engine, const std::string& code, double topMm, double leftMm,
                     const ZipFrameLayout& frames, int dpiX, int dpiY);

// The top-left corner of a code box in millimetres: pixels × paper height ÷ picture height.
double ZipBoxMm(int px, int paperKind, double paperHeightMm);

// Labels: "〒" + code (dashes as "-") at the box's top-left corner, horizontally in both writing
// directions, shrunk from startPt until it fits the box's width. Nothing for a blank code.
void DrawZipLine(TextEngine& engine, const std::string& code, const RectDev& box, double startPt);
