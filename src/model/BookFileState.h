#pragma once
// What a book's file was when the program last read or wrote it, so that a save can tell whether
// somebody else has saved it since.
#include <array>
#include <cstdint>
#include <ctime>
#include <string>

#include "ReadResult.h"

struct BookFileState {
    bool exists = false;
    std::uint64_t size = 0;
    std::int64_t mtimeNs = 0; // modification time, nanoseconds since 1970
    std::array<unsigned char, 32> sha256{};

    // The file as it is now: size, time and a SHA-256 of its bytes. A file that is not there is a
    // state too (exists false); any other failure to read it is returned.
    static ReadResult Take(const std::string& path, BookFileState& state);

    // Other bytes than `before` had. A new time alone (a copy that kept the bytes, a touch) is no
    // change; a file that has gone is none either, since nothing of anybody's would be overwritten.
    bool ChangedSince(const BookFileState& before) const;

    std::time_t ModifiedAt() const { return static_cast<std::time_t>(mtimeNs / 1000000000); }
};

// "yyyy/mm/dd hh:mm" in local time, as the messages about a shared book show a time.
std::string FormatLocalMinute(std::time_t time);
