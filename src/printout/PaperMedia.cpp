#include "PaperMedia.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

struct NamedSize {
    const char* name;
    double widthMm;
    double heightMm;
};

// The sizes from PWG 5101.1 that the program's papers and label sheets come in. Japan's own 長形2号
// (119 × 277) is not PWG's jpn_chou2 (111.1 × 146) and goes as a custom size.
constexpr NamedSize kNamedSizes[] = {
    {"jpn_hagaki_100x148mm", 100, 148},   {"jpn_oufuku_148x200mm", 148, 200},
    {"jpn_chou3_120x235mm", 120, 235},    {"jpn_chou4_90x205mm", 90, 205},
    {"jpn_chou40_90x225mm", 90, 225},     {"jpn_you4_105x235mm", 105, 235},
    {"jpn_kaku2_240x332mm", 240, 332},    {"jpn_kaku3_216x277mm", 216, 277},
    {"jpn_kaku4_197x267mm", 197, 267},    {"jpn_kaku5_190x240mm", 190, 240},
    {"jpn_kaku7_142x205mm", 142, 205},    {"jpn_kaku8_119x197mm", 119, 197},
    {"iso_a3_297x420mm", 297, 420},       {"iso_a4_210x297mm", 210, 297},
    {"iso_a5_148x210mm", 148, 210},       {"iso_a6_105x148mm", 105, 148},
    {"jis_b4_257x364mm", 257, 364},       {"jis_b5_182x257mm", 182, 257},
    {"na_letter_8.5x11in", 215.9, 279.4}, {"na_legal_8.5x14in", 215.9, 355.6},
};

// 119 → "119", 111.1 → "111.1": the shortest form PWG names use.
std::string number(double mm) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", std::round(mm * 10) / 10);
    std::string s = text;
    if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0)
        s.resize(s.size() - 2);
    return s;
}

} // namespace

bool SameSize(double widthMm, double heightMm, double otherWidthMm, double otherHeightMm) {
    return std::abs(widthMm - otherWidthMm) <= kSameSizeMm &&
           std::abs(heightMm - otherHeightMm) <= kSameSizeMm;
}

PaperMedia MediaForSheet(double widthMm, double heightMm) {
    PaperMedia media;
    media.landscape = widthMm > heightMm;
    media.widthMm = std::min(widthMm, heightMm);
    media.heightMm = std::max(widthMm, heightMm);
    for (const NamedSize& size : kNamedSizes)
        if (SameSize(media.widthMm, media.heightMm, size.widthMm, size.heightMm)) {
            media.name = size.name;
            return media;
        }
    media.name = "custom_" + number(media.widthMm) + "x" + number(media.heightMm) + "mm";
    return media;
}

std::string SizeText(double widthMm, double heightMm) {
    return number(widthMm) + " × " + number(heightMm) + " mm";
}

std::string MediaText(const PaperMedia& media) {
    return SizeText(media.widthMm, media.heightMm) + " (" + media.name + ")";
}

std::vector<std::string> LpMediaOptions(const PaperMedia& media) {
    // IPP orientation-requested: 3 portrait, 4 landscape.
    return {"-o", "media=" + media.name,
            "-o", std::string("orientation-requested=") + (media.landscape ? "4" : "3"),
            "-o", "print-scaling=none"};
}
