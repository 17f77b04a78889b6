#pragma once
// The media a printed sheet asks a printer for: the PWG self-describing name of its size (what
// CUPS and IPP printers understand: "jpn_hagaki_100x148mm"), and whether it is fed turned. Qt-free.
#include <string>
#include <vector>

struct PaperMedia {
    std::string name;   // "jpn_chou3_120x235mm"; "custom_119x277mm" for a size without a name
    double widthMm = 0; // as the sheet stands upright (width ≤ height)
    double heightMm = 0;
    bool landscape = false; // the sheet lies wider than high
};

// The media of a sheet of widthMm × heightMm as it lies (長形3号(横): 235 × 120, landscape).
PaperMedia MediaForSheet(double widthMm, double heightMm);

// "100 × 148 mm (jpn_hagaki_100x148mm)", for messages and listings.
std::string MediaText(const PaperMedia& media);
// "100 × 148 mm" for a size in millimetres.
std::string SizeText(double widthMm, double heightMm);

// The lp options that make a job state its media and orientation and print at 100 %.
std::vector<std::string> LpMediaOptions(const PaperMedia& media);

// Sizes within this of each other are the same paper (names round to 0.1 mm, inches to 0.01).
constexpr double kSameSizeMm = 0.6;
bool SameSize(double widthMm, double heightMm, double otherWidthMm, double otherHeightMm);
