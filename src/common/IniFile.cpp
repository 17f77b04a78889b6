#include "IniFile.h"

#include "ListFile.h"
#include "fileio.h"
#include "sjis.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

char asciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (asciiLower(a[i]) != asciiLower(b[i]))
            return false;
    return true;
}

// One line of the file as it was read, with what it means.
struct Line {
    enum Kind { Other, Section, Key };
    Line(std::string t = {}, Kind k = Other, std::string n = {}, std::string v = {})
        : text(std::move(t)), kind(k), name(std::move(n)), value(std::move(v)) {}
    std::string text;
    Kind kind = Other;
    std::string name;  // section or key name
    std::string value; // key lines only
};

std::vector<Line> splitLines(const std::string& data) {
    std::vector<Line> lines;
    for (std::string& text : splitListText(data))
        lines.push_back(Line{std::move(text)});

    for (Line& line : lines) {
        std::string_view t = trimBlanks(line.text);
        if (t.empty() || t.front() == ';')
            continue;
        if (t.front() == '[') {
            // The last "]" closes the name: a CP932 trail byte may be a "]" as well.
            std::size_t close = t.rfind(']');
            if (close != std::string_view::npos && close > 0) {
                line.kind = Line::Section;
                line.name = std::string(trimBlanks(t.substr(1, close - 1)));
            }
            continue;
        }
        // "=" (0x3D) is never a trail byte, so the first one ends the key.
        std::size_t eq = t.find('=');
        if (eq == std::string_view::npos)
            continue;
        line.kind = Line::Key;
        line.name = std::string(trimBlanks(t.substr(0, eq)));
        line.value = std::string(trimBlanks(t.substr(eq + 1)));
    }
    return lines;
}

struct SectionRange {
    std::size_t header; // index of the "[...]" line
    std::size_t end;    // one past its last line
};

std::optional<SectionRange> findSection(const std::vector<Line>& lines, std::string_view section) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].kind != Line::Section || !sameName(lines[i].name, section))
            continue;
        std::size_t end = i + 1;
        while (end < lines.size() && lines[end].kind != Line::Section)
            ++end;
        return SectionRange{i, end};
    }
    return std::nullopt;
}

std::optional<std::size_t> findKey(const std::vector<Line>& lines, const SectionRange& range,
                                   std::string_view key) {
    for (std::size_t i = range.header + 1; i < range.end; ++i)
        if (lines[i].kind == Line::Key && sameName(lines[i].name, key))
            return i;
    return std::nullopt;
}

bool hasLineBreakOrNul(std::string_view s) {
    return s.find_first_of(std::string_view("\r\n\0", 3)) != s.npos;
}

bool validSectionName(std::string_view s) {
    return !trimBlanks(s).empty() && !hasLineBreakOrNul(s);
}

bool validKeyName(std::string_view s) {
    std::string_view t = trimBlanks(s);
    return !t.empty() && t.front() != ';' && t.front() != '[' && s.find('=') == s.npos &&
           !hasLineBreakOrNul(s);
}

// Reads the lines of the file; a missing file is an empty one. False when the file exists but
// cannot be read (a write must not then replace it).
ReadResult loadLines(const std::string& path, std::vector<Line>& lines) {
    std::string data;
    const ReadResult read = readFileOrEmpty(path, data);
    if (read)
        lines = splitLines(data);
    return read;
}

WriteResult saveLines(const std::string& path, const std::vector<Line>& lines) {
    std::string data;
    for (const Line& line : lines) {
        data += line.text;
        data += "\r\n";
    }
    return writeFileAtomic(path, data);
}

// Reads the file, lets `change` edit its lines and writes them back when it says it changed
// something. A file that exists but cannot be read is never replaced.
template <class Change> WriteResult rewriteLines(const std::string& path, Change change) {
    std::vector<Line> lines;
    if (const ReadResult read = loadLines(path, lines); !read)
        return WriteResult::Failure(read.status == ReadResult::Status::NotAFile
                                        ? WriteResult::Status::NotAFile
                                        : WriteResult::Status::CannotOpen,
                                    path, read.message);
    if (!change(lines))
        return WriteResult::Success(path);
    return saveLines(path, lines);
}

// Sets one key in the parsed lines (no validation; callers check the names first).
void setKey(std::vector<Line>& lines, std::string_view section, std::string_view key,
            std::string_view value) {
    std::optional<SectionRange> range = findSection(lines, section);
    if (!range) {
        if (!lines.empty() && !trimBlanks(lines.back().text).empty())
            lines.push_back(Line{});
        lines.push_back(Line{"[" + std::string(section) + "]", Line::Section, std::string(section)});
        lines.push_back(Line{std::string(key) + "=" + std::string(value), Line::Key, std::string(key),
                             std::string(value)});
        return;
    }
    if (std::optional<std::size_t> at = findKey(lines, *range, key)) {
        // Keep the key's own spelling as it stands in the file.
        std::string name = lines[*at].name;
        lines[*at] = Line{name + "=" + std::string(value), Line::Key, name, std::string(value)};
        return;
    }
    // After the section's last non-blank line, so the blank line before the next section stays.
    std::size_t insertAt = range->end;
    while (insertAt > range->header + 1 && trimBlanks(lines[insertAt - 1].text).empty())
        --insertAt;
    lines.insert(
        lines.begin() + static_cast<std::ptrdiff_t>(insertAt),
        Line{std::string(key) + "=" + std::string(value), Line::Key, std::string(key), std::string(value)});
}

std::string lowered(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = asciiLower(c);
    return out;
}

// "section\0key" in lower case: how a lookup finds its value.
std::string indexKey(std::string_view section, std::string_view key) {
    std::string k = lowered(section);
    k += '\0';
    k += lowered(key);
    return k;
}

// What tells one state of the file from another without reading it.
struct FileStamp {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    bool operator==(const FileStamp& o) const {
        return exists == o.exists && device == o.device && inode == o.inode && size == o.size &&
               modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec &&
               changed.tv_sec == o.changed.tv_sec && changed.tv_nsec == o.changed.tv_nsec;
    }
};

FileStamp stampFrom(const struct stat& st) {
    FileStamp stamp;
    stamp.exists = true;
    stamp.device = st.st_dev;
    stamp.inode = st.st_ino;
    stamp.size = st.st_size;
    stamp.modified = st.st_mtim;
    stamp.changed = st.st_ctim;
    return stamp;
}

// False when the path cannot be looked at (other than being absent).
bool stampOf(const std::string& path, FileStamp& stamp) {
    struct stat st {};
    stamp = {};
    if (::stat(path.c_str(), &st) != 0)
        return errno == ENOENT;
    stamp = stampFrom(st);
    return true;
}

} // namespace

// The file's keys as one read found them: the first of duplicate sections and keys only.
struct IniFile::Snapshot {
    Snapshot() = default;
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;
    ~Snapshot() {
        if (pin >= 0)
            ::close(pin);
    }

    FileStamp stamp;
    // The file read, kept open: while it is, no other file can get its inode number, so a file
    // that replaced it never passes for it.
    int pin = -1;
    std::unordered_set<std::string> sections;            // lowered names
    std::unordered_map<std::string, std::string> values; // indexKey -> value
};

const IniFile::Snapshot* IniFile::Current(ReadResult* result) const {
    FileStamp stamp;
    if (!stampOf(FFileName, stamp)) {
        if (result)
            *result = ReadResult::FromErrno(FFileName, errno);
        return nullptr;
    }
    if (result)
        *result = ReadResult::Success(FFileName);
    if (FSnapshot && FSnapshot->stamp == stamp)
        return FSnapshot.get();
    // Pinned and stamped before it is read: a file that replaces it meanwhile is read again next time.
    auto snapshot = std::make_shared<Snapshot>();
    if (stamp.exists) {
        snapshot->pin = ::open(FFileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
        struct stat st {};
        if (snapshot->pin >= 0 && ::fstat(snapshot->pin, &st) == 0)
            stamp = stampFrom(st);
    }
    snapshot->stamp = stamp;
    std::vector<Line> lines;
    if (ReadResult read = loadLines(FFileName, lines); !read) {
        if (result)
            *result = std::move(read);
        FSnapshot.reset();
        return nullptr;
    }
    bool current = false; // inside the first section of its name
    std::string section;
    for (const Line& line : lines) {
        if (line.kind == Line::Section) {
            section = lowered(line.name);
            current = snapshot->sections.insert(section).second;
        } else if (line.kind == Line::Key && current) {
            snapshot->values.emplace(indexKey(section, line.name), line.value);
        }
    }
    FSnapshot = std::move(snapshot);
    return FSnapshot.get();
}

std::optional<std::string> IniFile::Lookup(std::string_view section, std::string_view key) const {
    const Snapshot* snapshot = Current();
    if (!snapshot)
        return std::nullopt;
    const auto found = snapshot->values.find(indexKey(section, key));
    if (found == snapshot->values.end())
        return std::nullopt;
    return found->second;
}

IniFile::IniFile(std::string fileName) : FFileName(std::move(fileName)) {}

ReadResult IniFile::Read() const {
    ReadResult result;
    Current(&result);
    return result;
}

std::string IniFile::ReadString(std::string_view section, std::string_view key, std::string_view def) const {
    std::optional<std::string> found = Lookup(section, key);
    if (!found)
        return std::string(def);
    std::string_view value = *found;
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return std::string(sjis::cutAt(value, MaxValueLength));
}

int IniFile::ReadInteger(std::string_view section, std::string_view key, int def) const {
    std::optional<std::string> found = Lookup(section, key);
    if (!found)
        return def;
    std::string_view s = *found;
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    long long value = 0;
    std::size_t digits = 0;
    while (digits < s.size() && s[digits] >= '0' && s[digits] <= '9') {
        value = value * 10 + (s[digits] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            return def;
        ++digits;
    }
    if (digits == 0)
        return def;
    if (negative)
        value = -value;
    if (value > INT_MAX || value < INT_MIN)
        return def;
    return static_cast<int>(value);
}

bool IniFile::ReadBool(std::string_view section, std::string_view key, bool def) const {
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

std::size_t IniFile::LineOf(std::string_view section, std::string_view key) const {
    std::vector<Line> lines;
    if (!loadLines(FFileName, lines))
        return 0;
    const std::optional<SectionRange> range = findSection(lines, section);
    if (!range)
        return 0;
    const std::optional<std::size_t> at = findKey(lines, *range, key);
    return at ? *at + 1 : 0;
}

bool IniFile::SectionExists(std::string_view section) const {
    const Snapshot* snapshot = Current();
    return snapshot && snapshot->sections.count(lowered(section)) > 0;
}

bool IniFile::ValueExists(std::string_view section, std::string_view key) const {
    return Lookup(section, key).has_value();
}

WriteResult IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    return WriteValues(section, {{std::string(key), std::string(value)}});
}

WriteResult IniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
    return WriteString(section, key, std::to_string(value));
}

WriteResult IniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
    return WriteString(section, key, value ? "1" : "0");
}

WriteResult IniFile::WriteValues(std::string_view section,
                                 const std::vector<std::pair<std::string, std::string>>& keysAndValues) {
    FSnapshot.reset();
    if (!validSectionName(section))
        return WriteResult::Failure(WriteResult::Status::Refused, FFileName, "invalid section name");
    for (const auto& [key, value] : keysAndValues)
        if (!validKeyName(key) || hasLineBreakOrNul(value))
            return WriteResult::Failure(WriteResult::Status::Refused, FFileName,
                                        "invalid key or value for key \"" + key + "\"");
    return rewriteLines(FFileName, [&](std::vector<Line>& lines) {
        for (const auto& [key, value] : keysAndValues)
            setKey(lines, trimBlanks(section), trimBlanks(key), value);
        return true;
    });
}

WriteResult IniFile::DeleteKey(std::string_view section, std::string_view key) {
    FSnapshot.reset();
    return rewriteLines(FFileName, [&](std::vector<Line>& lines) {
        std::optional<SectionRange> range = findSection(lines, section);
        std::optional<std::size_t> at = range ? findKey(lines, *range, key) : std::nullopt;
        if (!at)
            return false;
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(*at));
        return true;
    });
}

WriteResult IniFile::EraseSection(std::string_view section) {
    FSnapshot.reset();
    return rewriteLines(FFileName, [&](std::vector<Line>& lines) {
        std::optional<SectionRange> range = findSection(lines, section);
        if (!range)
            return false;
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(range->header),
                    lines.begin() + static_cast<std::ptrdiff_t>(range->end));
        return true;
    });
}
