#pragma once
// Fonts for printed pages: the faces offered, the faces the layouts name (Windows defaults such as
// "ＭＳ Ｐゴシック") resolved to an installed Japanese family, and one cache of fonts and advances
// per face, height and style, so that fitting a text by shrinking it one point at a time does
// not build the same font twice.
#include "PageSurface.h"

#include <QFont>
#include <QFontMetricsF>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

// The installed family that draws a face: for the Windows faces the layouts name ("ＭＳ Ｐゴシック",
// "ＭＳ 明朝", …) and for an empty face the best Japanese family of that kind, asked from
// fontconfig for lang=ja in the order IPA, IPAex, Noto Sans/Serif CJK JP, Takao, VL, then
// fontconfig's own choice; never Droid Sans Fallback or a Chinese or Korean face. Any other face
// is the user's choice and stays as it is ("@" dropped). The window and zorvane-cli both use it.
QString JapaneseFamilyFor(const QString& face);

// The face the font list selects when the layout names none it has: the family of "ＭＳ Ｐゴシック",
// with "@" in vertical writing.
QString DefaultPrintFace(bool vertical);

// Makes the Windows faces that layouts and saved settings name resolve to JapaneseFamilyFor. Safe
// to call more than once; needs a QGuiApplication.
void InstallFaceSubstitutions();

// The family a face draws with: the face without its leading "@".
QString FamilyOfFace(const QString& face);

// Faces for the font list: every installed family that writes Japanese, sorted, no duplicates;
// in vertical writing each as "@" + family.
QStringList PrintFaces(bool vertical);

class PrintFonts {
public:
    struct Entry {
        QString face;
        QFont font;
        QFontMetricsF metrics;
        double ascent = 0;
        double descent = 0;
        bool vertical = false;                              // an "@" face
        std::unordered_map<std::uint16_t, double> advances; // by CP932 code
    };

    // The cache of the running program (UI thread only).
    static PrintFonts& Shared();

    PrintFonts();
    ~PrintFonts();
    PrintFonts(const PrintFonts&) = delete;
    PrintFonts& operator=(const PrintFonts&) = delete;

    const Entry& Get(const PrintFont& font);
    const Entry& Get(const QString& face, int height, bool bold, bool italic, bool underline);
    // Advance of one character: the font's own width, except that in a vertical ("@") face every
    // character that stands upright takes one whole cell.
    double Advance(const PrintFont& font, std::string_view ch);
    double Advance(const Entry& entry, QChar ch);

    // Fonts built since the cache was made (each face, height and style once).
    int FontsCreated() const { return FCreated; }

private:
    Entry& Build(const std::string& key, const QString& face, int height, bool bold, bool italic,
                 bool underline);

    std::unordered_map<std::string, std::unique_ptr<Entry>> FEntries;
    const Entry* FLast = nullptr;
    PrintFont FLastKey;
    int FCreated = 0;
};
