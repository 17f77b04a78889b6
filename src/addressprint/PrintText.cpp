#include "PrintText.h"

#include "sjis.h"

#include <array>

namespace {

struct Tables {
    std::string bar = sjis::fromUtf8("―");
    std::string fullMinus = sjis::fromUtf8("－");
    std::string ideographicSpace = sjis::fromUtf8("　");
    std::array<std::string, 10> fullDigits;
    std::array<std::string, 10> kanjiDigits;
    std::array<std::string, 5> dashes;
    Tables() {
        const char* kanji[10] = {"〇", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
        for (int i = 0; i < 10; ++i) {
            fullDigits[static_cast<std::size_t>(i)] =
                sjis::toFullWidth(std::string(1, static_cast<char>('0' + i)));
            kanjiDigits[static_cast<std::size_t>(i)] = sjis::fromUtf8(kanji[i]);
        }
        const char* dash[5] = {"―", "ー", "-", "－", "‐"};
        for (std::size_t i = 0; i < 5; ++i)
            dashes[i] = sjis::fromUtf8(dash[i]);
    }
};

const Tables& tables() {
    static const Tables t;
    return t;
}

bool isDash(std::string_view ch) {
    for (const std::string& d : tables().dashes)
        if (ch == d)
            return true;
    return false;
}

NameParts split(std::string_view name, bool jointName) {
    const std::string text = sjis::replaceAll(name, tables().ideographicSpace, " ");
    const std::size_t blank = text.find(' ');
    NameParts parts;
    if (blank == std::string::npos) {
        (jointName ? parts.given : parts.family) = text;
        return parts;
    }
    parts.family = text.substr(0, blank);
    parts.given = text.substr(blank + 1);
    if (parts.family.empty())
        std::swap(parts.family, parts.given);
    return parts;
}

} // namespace

const char kEndPostCode[] = "endpostcode";

std::string ToFullWidth(std::string_view s) {
    const Tables& t = tables();
    std::string out;
    out.reserve(s.size() * 2);
    sjis::forEachChar(s, [&](std::string_view ch, std::size_t) {
        const unsigned char b = static_cast<unsigned char>(ch[0]);
        if (ch == "-" || ch == t.fullMinus)
            out += t.bar;
        else if (ch.size() == 1 &&
                 ((b >= '0' && b <= '9') || (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z')))
            out += sjis::toFullWidth(ch);
        else
            out += ch;
    });
    return out;
}

std::string ToKanjiDigits(std::string_view s) {
    const Tables& t = tables();
    std::string out;
    out.reserve(s.size());
    sjis::forEachChar(s, [&](std::string_view ch, std::size_t) {
        for (std::size_t d = 0; d < 10; ++d)
            if (ch == t.fullDigits[d]) {
                out += t.kanjiDigits[d];
                return;
            }
        out += ch;
    });
    return out;
}

int CountChars(std::string_view s) {
    int n = 0;
    sjis::forEachChar(s, [&](std::string_view, std::size_t) { ++n; });
    return n;
}

NameParts SplitName(std::string_view name) {
    return split(name, false);
}

NameParts SplitJointName(std::string_view name) {
    return split(name, true);
}

std::string CodeBeforeMarker(std::string_view code) {
    const std::size_t at = sjis::find(code, kEndPostCode);
    return std::string(code.substr(0, at));
}

std::string WithoutDashes(std::string_view code) {
    std::string out;
    sjis::forEachChar(code, [&](std::string_view ch, std::size_t) {
        if (!isDash(ch))
            out += ch;
    });
    return out;
}

std::string DashesAsHyphen(std::string_view code) {
    std::string out;
    sjis::forEachChar(
        code, [&](std::string_view ch, std::size_t) { out += isDash(ch) ? std::string_view("-") : ch; });
    return out;
}
