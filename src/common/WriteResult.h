#pragma once
// What a writer reports: that it wrote its file, or why not. A writer that fails leaves the file as
// it was, returns this and shows nothing; the windows and zorvane-cli choose what to tell the user.
#include <string>

struct WriteResult {
    enum class Status {
        Ok,
        NotAFile,    // the path names a folder, a pipe, a device or a link to nothing
        CannotOpen,  // the file could not be created or opened; the message is the system's reason
        WriteFailed, // writing or replacing it failed on the way; the message is the system's reason
        Refused,     // the content cannot be stored as it is (a line break in a list item, a bad key)
    };

    Status status = Status::Ok;
    std::string file;    // the path as the caller gave it
    std::string message; // what failed, without the file name

    bool ok() const { return status == Status::Ok; }
    explicit operator bool() const { return ok(); }

    // One line for a terminal or a message box: "file: message", the file alone when there is no
    // message. Empty when nothing failed.
    std::string Text() const;

    static WriteResult Success(std::string file = {});
    static WriteResult Failure(Status status, std::string file, std::string message);
    // The system's reason for errno `err`.
    static WriteResult FromErrno(Status status, std::string file, int err);
};
