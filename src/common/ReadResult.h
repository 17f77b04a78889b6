#pragma once
// What a reader reports: that it read its file, or what failed, where it broke and why. Readers
// return it and show nothing; the windows and zorvane-cli choose what to tell the user.
#include <cstdint>
#include <string>

struct ReadResult {
    enum class Status {
        Ok,
        Missing,  // there is no file at the path
        NotAFile, // the path names a folder, a pipe, a device or the like
        Empty,    // the file holds no byte where the format needs some
        IoError,  // the file could not be opened or read; the message is the system's reason
        Damaged,  // the bytes are not what the format allows; line or offset says where
    };

    Status status = Status::Ok;
    std::string file;         // the path as the caller gave it
    int line = 0;             // 1-based line of a text file where it broke; 0 when not known
    std::int64_t offset = -1; // byte offset from the start of the file where it broke; -1 when not known
    std::string message;      // UTF-8: what failed, without the file name and the place

    bool ok() const { return status == Status::Ok; }
    explicit operator bool() const { return ok(); }

    // One line for a terminal or a message box: "file: message", "file: 12 行目: message" or
    // "file: 345 バイト目: message". Empty when nothing failed.
    std::string Text() const;

    static ReadResult Success(std::string file = {});
    // From an errno value: ENOENT is Missing, anything else IoError; the message is the system's.
    static ReadResult FromErrno(std::string file, int err);
    static ReadResult Failure(Status status, std::string file, std::string message);
    static ReadResult DamagedAt(std::string file, std::int64_t offset, std::string message);
    static ReadResult DamagedAtLine(std::string file, int line, std::string message);
};
