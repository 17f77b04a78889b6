#include "CommaText.h"

namespace {

bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

// The text between quotes with every doubled quote made one.
std::string undoubleQuotes(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        out += s[i];
        if (s[i] == '"' && i + 1 < s.size() && s[i + 1] == '"')
            ++i;
    }
    return out;
}

} // namespace

std::vector<CommaToken> ReadCommaText(std::string_view t, std::size_t& pos, CommaTextRules rules) {
    const std::size_t n = t.size();
    std::size_t p = pos;
    const auto atEnd = [&] { return p >= n || (rules.lineEndsRecord && isLineEnd(t[p])); };
    const auto isSeparator = [&](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b < 0x20 || (rules.blanksSeparate && b == 0x20);
    };
    const auto skipSeparators = [&] {
        while (!atEnd() && isSeparator(t[p]))
            ++p;
    };

    std::vector<CommaToken> tokens;
    skipSeparators();
    while (!atEnd()) {
        CommaToken token;
        token.begin = p;
        if (t[p] == '"') {
            // Trail bytes of CP932 are 0x40 or above, so a quote byte is always a quote.
            const std::size_t open = p++;
            bool closed = false;
            for (; p < n; ++p) {
                if (t[p] != '"') {
                    token.text += t[p];
                } else if (p + 1 < n && t[p + 1] == '"') {
                    token.text += '"';
                    ++p;
                } else {
                    ++p;
                    closed = true;
                    break;
                }
            }
            if (!closed && rules.lineEndsRecord) {
                std::size_t lineEnd = open + 1;
                while (lineEnd < n && !isLineEnd(t[lineEnd]))
                    ++lineEnd;
                token.text = undoubleQuotes(t.substr(open + 1, lineEnd - open - 1));
                p = lineEnd;
            }
        } else {
            while (!atEnd() && !isSeparator(t[p]) && t[p] != ',')
                ++p;
            token.text.assign(t.substr(token.begin, p - token.begin));
        }
        token.end = p;
        tokens.push_back(std::move(token));
        skipSeparators();
        if (!atEnd() && t[p] == ',') {
            ++p;
            if (atEnd()) {
                tokens.push_back(CommaToken{{}, p, p});
                break;
            }
            skipSeparators();
        }
    }
    if (rules.lineEndsRecord && p < n) {
        if (t[p] == '\r' && p + 1 < n && t[p + 1] == '\n')
            p += 2;
        else if (isLineEnd(t[p]))
            ++p;
    }
    pos = p;
    return tokens;
}
