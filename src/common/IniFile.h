#pragma once
// The settings file (config.ini) with the behaviour of the Windows profile functions, so that a file
// written by the Windows program reads the same here and the other way round:
//  - "[SECTION]" lines open a section, "KEY=value" lines hold values; section and key names are
//    compared without regard to ASCII letter case, blanks around names and values are ignored, and
//    a value enclosed in a matching pair of quotes loses the quotes when read.
//  - A missing file, section or key gives the caller's default. The first of duplicate sections or
//    keys wins.
//  - Values are bytes as stored (CP932); a value longer than 2047 bytes is read cut to 2047 at a
//    whole character.
//  - Every call sees the file as it is now: what was read is kept only as long as the file is
//    unchanged (the same file, size and modification time), so a run that reads many keys reads
//    and parses the file once. Every write rewrites it atomically, keeping comments (";"), other
//    sections and lines it does not understand. New sections go to the end, new keys after the
//    last line of their section.
// Nothing here throws for a damaged file: a line that makes no sense is kept and otherwise ignored.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ReadResult.h"
#include "WriteResult.h"

class IniFile {
public:
    static constexpr std::size_t MaxValueLength = 2047;

    explicit IniFile(std::string fileName);

    const std::string& FileName() const { return FFileName; }

    // Reads the file as it is now, as every Read… below does, and says whether it could: a missing
    // file is an empty one; a file that cannot be read (NotAFile, IoError) gives every Read… its
    // default.
    ReadResult Read() const;

    std::string ReadString(std::string_view section, std::string_view key, std::string_view def) const;
    // Like GetPrivateProfileInt: optional blanks and sign, then the leading decimal digits
    // ("12abc" reads as 12). A missing key, or a value without leading digits, gives the default;
    // so does a number outside the int range.
    int ReadInteger(std::string_view section, std::string_view key, int def) const;
    // Any integer other than 0 is true.
    bool ReadBool(std::string_view section, std::string_view key, bool def) const;

    bool SectionExists(std::string_view section) const;
    // The 1-based line of the key in the file, 0 when there is none (for messages about a value).
    std::size_t LineOf(std::string_view section, std::string_view key) const;
    bool ValueExists(std::string_view section, std::string_view key) const;

    // Writers fail, and leave the file as it was, when the file cannot be read or rewritten
    // (CannotOpen, WriteFailed, with the system's reason) or when a name or value would break the
    // line structure (Refused: a line break or NUL anywhere, "=" in a key, "]" in a section name, an
    // empty name).
    WriteResult WriteString(std::string_view section, std::string_view key, std::string_view value);
    WriteResult WriteInteger(std::string_view section, std::string_view key, int value);
    WriteResult WriteBool(std::string_view section, std::string_view key, bool value); // "1" / "0"
    // Several keys of one section in one rewrite of the file: all of them or none.
    WriteResult WriteValues(std::string_view section,
                            const std::vector<std::pair<std::string, std::string>>& keysAndValues);

    WriteResult DeleteKey(std::string_view section, std::string_view key);
    WriteResult EraseSection(std::string_view section);

private:
    struct Snapshot;
    // The stored value of the key, as it stands after "=" (blanks trimmed); nullopt when the file,
    // the section or the key is missing, or the file cannot be read.
    std::optional<std::string> Lookup(std::string_view section, std::string_view key) const;
    // The file as it is now; null, with the reason in `result`, when it cannot be read.
    const Snapshot* Current(ReadResult* result = nullptr) const;

    std::string FFileName;
    mutable std::shared_ptr<const Snapshot> FSnapshot; // the file as last read
};
