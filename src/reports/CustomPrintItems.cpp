#include "CustomPrintItems.h"

#include <filesystem>
#include <system_error>

#include "ListFile.h"
#include "PrintCatalogue.h"
#include "fileio.h"
#include "sjis.h"

namespace {

const std::string& bar() {
    static const std::string text = sjis::fromUtf8("｜");
    return text;
}

bool isBlank(char c) {
    return c >= 1 && c <= ' ';
}

// A quoted entry from the opening quote at pos: "" stands for one quote; an entry left open runs
// to the end of the text.
std::string quotedEntry(std::string_view s, std::size_t& pos) {
    std::string out;
    ++pos;
    while (pos < s.size()) {
        const std::size_t n = sjis::charLength(s, pos);
        if (n == 1 && s[pos] == '"') {
            if (pos + 1 < s.size() && s[pos + 1] == '"') {
                out += '"';
                pos += 2;
                continue;
            }
            ++pos;
            break;
        }
        out.append(s.substr(pos, n));
        pos += n;
    }
    return out;
}

// Comma text as the item files have always been read.
std::vector<std::string> splitCommaText(std::string_view s) {
    std::vector<std::string> entries;
    std::size_t pos = 0;
    auto skipBlanks = [&] {
        while (pos < s.size() && isBlank(s[pos]))
            ++pos;
    };
    skipBlanks();
    while (pos < s.size()) {
        if (s[pos] == '"') {
            entries.push_back(quotedEntry(s, pos));
        } else {
            const std::size_t start = pos;
            while (pos < s.size() && !isBlank(s[pos]) && s[pos] != ',' && s[pos] != '\0')
                pos += sjis::charLength(s, pos);
            entries.emplace_back(s.substr(start, pos - start));
        }
        skipBlanks();
        if (pos < s.size() && s[pos] == ',') {
            if (pos + 1 == s.size())
                entries.emplace_back();
            ++pos;
            skipBlanks();
        } else if (pos < s.size() && s[pos] == '\0') {
            break;
        }
    }
    return entries;
}

WriteResult createParent(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    if (ec)
        return WriteResult::Failure(WriteResult::Status::CannotOpen, path, ec.message());
    return WriteResult::Success(path);
}

} // namespace

std::vector<std::string> ParsePrintItemLine(std::string_view line) {
    std::vector<std::string> names;
    for (std::string& entry : splitCommaText(sjis::replaceAll(line, bar(), ","))) {
        if (static_cast<int>(names.size()) == kMaxPrintItems)
            break;
        if (PrintCatalogue::IndexOf(entry) >= 0)
            names.push_back(std::move(entry));
    }
    return names;
}

std::string PrintItemLine(const std::vector<std::string>& names) {
    std::string line;
    for (const std::string& name : names)
        line += name + bar();
    return line;
}

ReadResult ReadPrintItemFile(const std::string& path, std::string& firstLine) {
    std::string bytes;
    const ReadResult read = readWholeFile(path, bytes);
    if (read || read.status == ReadResult::Status::Missing) {
        const std::vector<std::string> lines = splitListText(bytes);
        firstLine = lines.empty() ? std::string() : lines.front();
    }
    return read;
}

WriteResult CreatePrintItemFile(const std::string& path) {
    std::error_code ec;
    if (std::filesystem::exists(path, ec))
        return WriteResult::Success(path);
    if (WriteResult created = createParent(path); !created)
        return created;
    return writeFileAtomic(path, "");
}

WriteResult WritePrintItemFile(const std::string& path, std::string_view line) {
    if (WriteResult created = createParent(path); !created)
        return created;
    return writeListFile(path, {std::string(line)});
}

std::string PrintItemCaption(std::string_view firstLine) {
    if (sjis::isBlank(firstLine))
        return sjis::fromUtf8("(未設定)");
    return std::string(firstLine);
}
