#include "ZipDictionary.h"

#include "fileio.h"
#include "sjis.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

constexpr std::size_t MaxLowerCodeLength = 128;
constexpr std::size_t MaxAddressLength = 512;
constexpr std::string_view LineEnds = "\r\n";

std::size_t lineStart(std::string_view text, std::size_t pos) {
    if (pos == 0)
        return 0;
    std::size_t end = text.find_last_of(LineEnds, pos - 1);
    return end == std::string_view::npos ? 0 : end + 1;
}

std::size_t lineEnd(std::string_view text, std::size_t pos) {
    std::size_t end = text.find_first_of(LineEnds, pos);
    return end == std::string_view::npos ? text.size() : end;
}

// glibc's memmem walks a two-byte needle byte by byte: for one or two bytes, memchr on the last
// byte (in this text mostly a trail byte, the rarer kind) is far faster.
std::size_t findBytes(std::string_view text, std::size_t from, std::string_view needle) {
    if (needle.size() > 2) {
        const void* hit = ::memmem(text.data() + from, text.size() - from, needle.data(), needle.size());
        return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - text.data())
                   : std::string_view::npos;
    }
    const std::size_t before = needle.size() - 1;
    for (std::size_t p = from + before; p < text.size(); ++p) {
        const void* hit = std::memchr(text.data() + p, needle.back(), text.size() - p);
        if (!hit)
            break;
        p = static_cast<std::size_t>(static_cast<const char*>(hit) - text.data());
        if (before == 0 || text[p - 1] == needle[0])
            return p - before;
    }
    return std::string_view::npos;
}

bool hasLineEnd(std::string_view key) {
    return key.find_first_of(LineEnds) != std::string_view::npos;
}

} // namespace

ZipRow ZipRowFromLine(std::string_view line) {
    const std::size_t comma = line.find(',');
    const std::string_view code =
        comma == std::string_view::npos ? std::string_view() : line.substr(0, comma);
    const std::string_view address = comma == std::string_view::npos ? line : line.substr(comma + 1);
    const std::string_view upper = sjis::cutAt(code, 3);
    ZipRow row;
    row.Code.append(upper).append("-").append(sjis::cutAt(code.substr(upper.size()), MaxLowerCodeLength));
    row.Address = sjis::cutAt(address, MaxAddressLength);
    return row;
}

void SplitZipCode(std::string_view code, std::string& zip1, std::string& zip2) {
    const std::size_t hyphen = code.find('-');
    zip1 = code.substr(0, hyphen);
    zip2 = hyphen == std::string_view::npos ? std::string_view() : code.substr(hyphen + 1);
}

ZipLineSearch ZipLineSearch::StartingWith(std::string_view key) {
    ZipLineSearch search;
    search.FAtStart = true;
    search.FKey = key;
    // A key with a line break can never stand in one line.
    if (!key.empty() && !hasLineEnd(key)) {
        // The first line of a block is checked apart; every other one follows a line end.
        for (char end : LineEnds)
            search.FAnchors.push_back({end + search.FKey, 1});
    }
    return search;
}

ZipLineSearch ZipLineSearch::Containing(std::string_view key) {
    ZipLineSearch search;
    search.FKey = key;
    if (key.empty() || hasLineEnd(key))
        return search;
    search.FUpperKey = sjis::upperAnsi(key);
    search.FCased = sjis::hasCasedLetter(search.FUpperKey);
    // Knuth-Morris-Pratt: the length of the longest proper prefix of the key that ends at each byte.
    const std::string& k = search.FUpperKey;
    search.FFailure.assign(k.size(), 0);
    for (std::size_t i = 1, length = 0; i < k.size(); ++i) {
        while (length > 0 && k[i] != k[length])
            length = search.FFailure[length - 1];
        if (k[i] == k[length])
            ++length;
        search.FFailure[i] = length;
    }
    // A line that contains the key in any case holds the key's longest run of characters without
    // a case as it stands; failing a run of two bytes, one of the forms of its first letter.
    const std::string& upperKey = search.FUpperKey;
    std::string_view longestRun, firstLetter;
    std::size_t runStart = 0;
    sjis::forEachChar(upperKey, [&](std::string_view ch, std::size_t pos) {
        if (!sjis::hasCasedLetter(ch)) {
            if (pos + ch.size() - runStart > longestRun.size())
                longestRun = std::string_view(upperKey).substr(runStart, pos + ch.size() - runStart);
        } else {
            runStart = pos + ch.size();
            if (firstLetter.empty())
                firstLetter = ch;
        }
    });
    if (longestRun.size() >= 2 || firstLetter.empty()) {
        search.FAnchors.push_back({std::string(longestRun), 0});
        return search;
    }
    // Every character of the letter's length and lead byte that upper-cases to it (Ｊ and ｊ).
    std::string form(firstLetter);
    for (int b = 0; b < 256; ++b) {
        form.back() = static_cast<char>(b);
        if (sjis::upperAnsi(form) == firstLetter)
            search.FAnchors.push_back({form, 0});
    }
    return search;
}

bool ZipLineSearch::Accepts(std::string_view line) const {
    if (FAtStart)
        return sjis::startsWith(line, FKey);
    // One pass over the line: every place where the key's bytes stand (Knuth-Morris-Pratt, so a
    // line of one repeated character costs no more than any other), taken only when it starts on
    // a character, which a walk over the line's characters up to that place decides.
    std::string upper;
    if (FCased)
        upper = sjis::upperAnsi(line);
    const std::string_view text = FCased ? std::string_view(upper) : line;
    const std::string_view key = FUpperKey;
    std::size_t matched = 0, walked = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        while (matched > 0 && text[i] != key[matched])
            matched = FFailure[matched - 1];
        if (text[i] == key[matched])
            ++matched;
        if (matched < key.size())
            continue;
        const std::size_t start = i + 1 - key.size();
        while (walked < start)
            walked += sjis::charLength(text, walked);
        if (walked == start)
            return true;
        matched = FFailure[matched - 1];
    }
    return false;
}

std::vector<std::string_view> ZipLineSearch::FindLines(std::string_view text) const {
    std::vector<std::string_view> lines;
    if (FAnchors.empty())
        return lines;
    std::size_t from = 0;
    if (FAtStart) {
        from = lineEnd(text, 0);
        if (Accepts(text.substr(0, from)))
            lines.push_back(text.substr(0, from));
    }
    std::vector<std::size_t> next(FAnchors.size());
    for (std::size_t i = 0; i < FAnchors.size(); ++i)
        next[i] = findBytes(text, from, FAnchors[i].Bytes);
    // The line of the last candidate, and how far its characters have been walked. Candidates
    // come in increasing order, so every byte is walked over once however many anchors a line
    // holds (the trail byte of ア is "A": a line of ア holds one on every character).
    bool inLine = false;
    std::size_t start = 0, end = 0, walked = 0;
    for (;;) {
        const std::size_t i =
            static_cast<std::size_t>(std::min_element(next.begin(), next.end()) - next.begin());
        if (next[i] == std::string_view::npos)
            break;
        const std::size_t pos = next[i] + FAnchors[i].LineOffset;
        if (!inLine || pos > end) {
            inLine = true;
            start = lineStart(text, pos);
            end = lineEnd(text, pos);
            walked = start;
        }
        // An anchor from a trail byte is no character of the line.
        if (FAnchors[i].LineOffset == 0) {
            while (walked < pos)
                walked += sjis::charLength(text, walked);
            if (walked != pos) {
                next[i] = findBytes(text, pos + 1, FAnchors[i].Bytes);
                continue;
            }
        }
        const std::string_view line = text.substr(start, end - start);
        if (Accepts(line))
            lines.push_back(line);
        for (std::size_t k = 0; k < FAnchors.size(); ++k)
            if (next[k] < end)
                next[k] = findBytes(text, end, FAnchors[k].Bytes);
    }
    return lines;
}

ReadResult ForEachLineBlock(const std::string& path, const std::function<void(std::string_view)>& onBlock,
                            std::size_t blockSize) {
    ReadResult result;
    const int fd = openForReading(path, result);
    if (fd < 0)
        return result;
    // One buffer for the whole file: [0, filled) holds the rest of a line from the last block
    // followed by what was just read.
    std::string buffer(blockSize, '\0');
    std::size_t filled = 0;
    for (;;) {
        if (filled == buffer.size())
            buffer.resize(buffer.size() * 2);
        const long n = readRetrying(fd, buffer.data() + filled, buffer.size() - filled);
        if (n < 0) {
            result = ReadResult::FromErrno(path, errno);
            ::close(fd);
            return result;
        }
        if (n == 0)
            break;
        filled += static_cast<std::size_t>(n);
        const std::string_view data(buffer.data(), filled);
        const std::size_t last = data.find_last_of(LineEnds);
        if (last == std::string_view::npos)
            continue;
        onBlock(data.substr(0, last + 1));
        filled -= last + 1;
        std::memmove(buffer.data(), buffer.data() + last + 1, filled);
    }
    ::close(fd);
    if (filled > 0)
        onBlock(std::string_view(buffer.data(), filled));
    return result;
}
