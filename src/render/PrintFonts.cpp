#include "PrintFonts.h"

#include "VerticalForms.h"
#include "sjis.h"

#include <QFontDatabase>
#include <QSet>
#include <algorithm>

namespace {

// The faces of the Windows program, and families installed with this one that take their place.
struct Substitution {
    const char* face;
    QStringList families;
};

const QStringList kGothic = {QStringLiteral("IPAGothic"), QStringLiteral("IPAゴシック"),
                             QStringLiteral("Noto Sans Mono CJK JP"), QStringLiteral("Noto Sans CJK JP")};
const QStringList kPGothic = {QStringLiteral("IPAPGothic"), QStringLiteral("IPA Pゴシック"),
                              QStringLiteral("Noto Sans CJK JP"), QStringLiteral("IPAGothic")};
const QStringList kMincho = {QStringLiteral("IPAMincho"), QStringLiteral("IPA明朝"),
                             QStringLiteral("Noto Serif CJK JP")};
const QStringList kPMincho = {QStringLiteral("IPAPMincho"), QStringLiteral("IPA P明朝"),
                              QStringLiteral("Noto Serif CJK JP"), QStringLiteral("IPAMincho")};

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

void InstallFaceSubstitutions() {
    const Substitution substitutions[] = {
        {"ＭＳ ゴシック", kGothic},    {"MS_ゴシック", kGothic},  {"MS Gothic", kGothic},
        {"ＭＳ Ｐゴシック", kPGothic}, {"MS PGothic", kPGothic},  {"ＭＳ 明朝", kMincho},
        {"MS Mincho", kMincho},        {"ＭＳ Ｐ明朝", kPMincho}, {"MS PMincho", kPMincho},
    };
    for (const Substitution& s : substitutions) {
        const QString face = QString::fromUtf8(s.face);
        if (QFont::substitutes(face).isEmpty())
            QFont::insertSubstitutions(face, s.families);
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
