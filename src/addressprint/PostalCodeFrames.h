#pragma once
// Postal codes on the page: digit by digit into the printed code frames of postcards and
// envelopes, or as one "〒" line on labels.
#include "PreviewGeometry.h"

#include <array>
#include <string>

class TextEngine;

// The frames' font (the gothic face of the Windows program).
extern const char kZipFrameFaceUtf8[]; // "MS_ゴシック"

// A row of seven code frames and the size of the digits written into them.
struct ZipFrames {
    std::array<double, 7> leftMm; // each frame's left edge from the row's left end
    double widthMm;
    double heightMm;
    double sizePt;

    double RowWidthMm() const { return leftMm[6] + widthMm; }
    // A frame's centre from the row's top-left corner; past the seventh, at the last frames' pitch
    // (a code too long for its frames still prints whole).
    double CentreXMm(int frame) const {
        const double pitch = leftMm[6] - leftMm[5];
        const double left =
            frame < 7 ? leftMm[static_cast<std::size_t>(frame)] : leftMm[6] + (frame - 6) * pitch;
        return left + widthMm / 2;
    }
    double CentreYMm() const { return heightMm / 2; }
};

// The recipient frames as Japan Post prints them on postcards and envelopes (JIS): 5.7 × 8.0 mm,
// gaps of 1.3, 1.3, 1.9 (with the hyphen), 1.1, 1.1 and 1.1 mm; digits of 15 points on every paper.
const ZipFrames& RecipientZipFrames();
// The sender frames of postcards: 4 mm apart, one more millimetre after the third; 13 points.
const ZipFrames& SenderZipFrames();

struct PointMm {
    double x = 0;
    double y = 0;
};
// The top-left corner of the recipient frames on a paper (kind 1–10) as Japan Post places them.
PointMm RecipientZipRowMm(int paperKind);

// DrawZipInBoxes / DrawSenderZipInBoxes: `code` carries the end marker; dashes are dropped, every
// other character goes into the next frame of the row whose top-left corner is (leftMm, topMm),
// centred in it. Nothing for an empty code.
void DrawZipInFrames(TextEngine& engine, const std::string& code, double topMm, double leftMm,
                     const ZipFrames& frames, int dpiX, int dpiY);

// A code box's edge in millimetres: the box's pixels at the preview's scale, not snapped, so that
// the row prints where its box lies in the preview.
double ZipBoxMm(int px, double previewScale);

// Labels: "〒" + code (dashes as "-") at the box's top-left corner, horizontally in both writing
// directions, shrunk from startPt until it fits the box's width. Nothing for a blank code.
void DrawZipLine(TextEngine& engine, const std::string& code, const RectDev& box, double startPt);
