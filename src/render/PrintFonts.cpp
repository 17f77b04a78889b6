#include "PrintFonts.h"

#include "VerticalForms.h"
#include "sjis.h"

#include <QFontDatabase>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <fontconfig/fontconfig.h>

namespace {

// The kinds of face the Windows layouts name, and the families that draw each best on Linux, in
// order of preference; all draw kanji in Japanese shapes.
enum class FaceKind { Gothic, PGothic, Mincho, PMincho };

const char* const kGothic[] = {"IPAGothic",   "IPAexGothic", "Noto Sans Mono CJK JP", "Noto Sans CJK JP",
                               "TakaoGothic", "VL Gothic",   "Source Han Sans JP"};
const char* const kPGothic[] = {"IPAPGothic", "IPAexGothic",        "Noto Sans CJK JP", "TakaoPGothic",
                                "VL PGothic", "Source Han Sans JP", "IPAGothic"};
const char* const kMincho[] = {"IPAMincho", "IPAexMincho", "Noto Serif CJK JP", "TakaoMincho",
                               "Source Han Serif JP"};
const char* const kPMincho[] = {"IPAPMincho",   "IPAexMincho",         "Noto Serif CJK JP",
                                "TakaoPMincho", "Source Han Serif JP", "IPAMincho"};

struct WindowsFace {
    const char* face;
    FaceKind kind;
};
const WindowsFace kWindowsFaces[] = {
    {"ＭＳ ゴシック", FaceKind::Gothic}, {"MS_ゴシック", FaceKind::Gothic},
    {"MS Gothic", FaceKind::Gothic},     {"ＭＳ Ｐゴシック", FaceKind::PGothic},
    {"MS PGothic", FaceKind::PGothic},   {"ＭＳ 明朝", FaceKind::Mincho},
    {"MS Mincho", FaceKind::Mincho},     {"ＭＳ Ｐ明朝", FaceKind::PMincho},
    {"MS PMincho", FaceKind::PMincho},
};

// Families that write Japanese text but draw shared kanji (直, 骨, 角, 刃) in Chinese or Korean
// shapes, or are a last-resort fallback: never chosen by default.
bool drawsOtherShapes(const QString& family) {
    static const char* const kOther[] = {"Droid Sans Fallback",
                                         "CJK SC",
                                         "CJK TC",
                                         "CJK HK",
                                         "CJK KR",
                                         "WenQuanYi",
                                         "AR PL",
                                         "Nanum",
                                         "Baekmuk",
                                         "UnDotum",
                                         "UnBatang",
                                         " SC",
                                         " TC",
                                         " KR",
                                         " HK"};
    for (const char* other : kOther)
        if (family.contains(QLatin1String(other)))
            return true;
    return false;
}

// Whether fontconfig has a font of the family that covers Japanese.
bool installedForJapanese(const char* family) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcLangSet* ja = FcLangSetCreate();
    FcLangSetAdd(ja, reinterpret_cast<const FcChar8*>("ja"));
    FcPatternAddLangSet(pattern, FC_LANG, ja);
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
    const bool found = fonts && fonts->nfont > 0;
    if (fonts)
        FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcLangSetDestroy(ja);
    FcPatternDestroy(pattern);
    return found;
}

// fontconfig's own choice for lang=ja of that generic family, skipping the families above.
QString fontconfigChoice(bool serif) {
    FcPattern* pattern =
        FcNameParse(reinterpret_cast<const FcChar8*>(serif ? "serif:lang=ja" : "sans-serif:lang=ja"));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcFontSet* sorted = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result);
    QString chosen;
    for (int i = 0; sorted && i < sorted->nfont && chosen.isEmpty(); ++i) {
        FcLangSet* langs = nullptr;
        FcChar8* family = nullptr;
        if (FcPatternGetLangSet(sorted->fonts[i], FC_LANG, 0, &langs) != FcResultMatch ||
            FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>("ja")) != FcLangEqual ||
            FcPatternGetString(sorted->fonts[i], FC_FAMILY, 0, &family) != FcResultMatch)
            continue;
        const QString name = QString::fromUtf8(reinterpret_cast<const char*>(family));
        if (!drawsOtherShapes(name))
            chosen = name;
    }
    if (sorted)
        FcFontSetDestroy(sorted);
    FcPatternDestroy(pattern);
    return chosen;
}

QString familyOfKind(FaceKind kind) {
    const bool serif = kind == FaceKind::Mincho || kind == FaceKind::PMincho;
    auto first = [](const auto& families) -> QString {
        for (const char* family : families)
            if (installedForJapanese(family))
                return QString::fromUtf8(family);
        return {};
    };
    QString family;
    switch (kind) {
    case FaceKind::Gothic:
        family = first(kGothic);
        break;
    case FaceKind::PGothic:
        family = first(kPGothic);
        break;
    case FaceKind::Mincho:
        family = first(kMincho);
        break;
    case FaceKind::PMincho:
        family = first(kPMincho);
        break;
    }
    if (family.isEmpty())
        family = fontconfigChoice(serif);
    if (family.isEmpty() && serif) // no Japanese serif face at all: a gothic one still reads right
        family = fontconfigChoice(false);
    return family;
}

std::string cacheKey(const std::string& face, int height, bool bold, bool italic, bool underline) {
    std::string key = face;
    key += '\0';
    key += std::to_string(height);
    key += static_cast<char>('0' + (bold ? 1 : 0) + (italic ? 2 : 0) + (underline ? 4 : 0));
    return key;
}

std::uint16_t codeOf(std::string_view ch) {
    const auto b0 = static_cast<unsigned char>(ch.empty() ? 0 : ch[0]);
    return ch.size() >= 2 ? static_cast<std::uint16_t>(b0 << 8 | static_cast<unsigned char>(ch[1])) : b0;
}

} // namespace

QString JapaneseFamilyFor(const QString& face) {
    static QHash<QString, QString> resolved; // fontconfig is asked once per face and run
    const QString family = FamilyOfFace(face);
    if (auto it = resolved.constFind(family); it != resolved.constEnd())
        return *it;
    FaceKind kind = FaceKind::PGothic; // an empty face: the window's and the layouts' default
    bool windows = family.isEmpty();
    for (const WindowsFace& w : kWindowsFaces)
        if (family == QString::fromUtf8(w.face)) {
            kind = w.kind;
            windows = true;
        }
    QString chosen = family;
    if (windows) {
        chosen = familyOfKind(kind);
        if (chosen.isEmpty()) // no Japanese face installed at all: let Qt find what it can
            chosen = family;
    }
    resolved.insert(family, chosen);
    return chosen;
}

QString DefaultPrintFace(bool vertical) {
    const QString family = JapaneseFamilyFor(QStringLiteral("ＭＳ Ｐゴシック"));
    return vertical ? QStringLiteral("@") + family : family;
}

void InstallFaceSubstitutions() {
    for (const WindowsFace& w : kWindowsFaces) {
        const QString face = QString::fromUtf8(w.face);
        if (QFont::substitutes(face).isEmpty())
            QFont::insertSubstitution(face, JapaneseFamilyFor(face));
    }
}

QString FamilyOfFace(const QString& face) {
    return face.startsWith(u'@') ? face.mid(1) : face;
}

QStringList PrintFaces(bool vertical) {
    QStringList families = QFontDatabase::families(QFontDatabase::Japanese);
    families.removeIf(
        [](const QString& f) { return f.startsWith(u'@') || QFontDatabase::isPrivateFamily(f); });
    std::sort(families.begin(), families.end());
    families.removeDuplicates();
    if (vertical)
        for (QString& f : families)
            f.prepend(u'@');
    return families;
}

PrintFonts& PrintFonts::Shared() {
    static PrintFonts fonts;
    return fonts;
}

PrintFonts::PrintFonts() {
    InstallFaceSubstitutions();
}

PrintFonts::~PrintFonts() = default;

PrintFonts::Entry& PrintFonts::Build(const std::string& key, const QString& face, int height, bool bold,
                                     bool italic, bool underline) {
    QFont font(FamilyOfFace(face));
    font.setPixelSize(std::max(1, height));
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferOutline);
    ++FCreated;
    auto entry =
        std::unique_ptr<Entry>(new Entry{face, font, QFontMetricsF(font), 0, 0, face.startsWith(u'@'), {}});
    entry->ascent = entry->metrics.ascent();
    entry->descent = entry->metrics.descent();
    return *FEntries.emplace(key, std::move(entry)).first->second;
}

const PrintFonts::Entry& PrintFonts::Get(const PrintFont& font) {
    if (FLast && FLastKey == font)
        return *FLast;
    const std::string key = cacheKey(font.face, font.heightDev, font.bold, font.italic, font.underline);
    auto it = FEntries.find(key);
    const Entry& entry = it != FEntries.end()
                             ? *it->second
                             : Build(key, QString::fromStdU16String(sjis::toUtf16(font.face)), font.heightDev,
                                     font.bold, font.italic, font.underline);
    FLast = &entry;
    FLastKey = font;
    return entry;
}

const PrintFonts::Entry& PrintFonts::Get(const QString& face, int height, bool bold, bool italic,
                                         bool underline) {
    std::string cpFace;
    if (!sjis::fromUtf16(face.toStdU16String(), cpFace))
        cpFace = face.toStdString(); // a face the code page cannot name still gets its own entry
    return Get(PrintFont{cpFace, height, bold, italic, underline});
}

double PrintFonts::Advance(const PrintFont& font, std::string_view ch) {
    Entry& entry = const_cast<Entry&>(Get(font));
    const std::uint16_t code = codeOf(ch);
    auto it = entry.advances.find(code);
    if (it != entry.advances.end())
        return it->second;
    const std::u16string u = sjis::toUtf16(ch);
    const double advance = u.empty() ? 0 : Advance(entry, QChar(u[0]));
    entry.advances.emplace(code, advance);
    return advance;
}

double PrintFonts::Advance(const Entry& entry, QChar ch) {
    // A vertical face sets every upright character in a square cell, as vertical fonts do: the
    // proportional widths of a "P" face would make digits and kana overlap in a column.
    if (entry.vertical && VerticalFormOf(ch.unicode()) != VerticalForm::Rotated)
        return entry.font.pixelSize();
    return entry.metrics.horizontalAdvance(ch);
}
