#include "ReadResult.h"

#include <cerrno>
#include <cstring>

std::string ReadResult::Text() const {
    if (ok())
        return {};
    std::string text = file;
    if (line > 0)
        text += ": " + std::to_string(line) + " 行目";
    else if (offset >= 0)
        text += ": " + std::to_string(offset) + " バイト目";
    return text + ": " + message;
}

ReadResult ReadResult::Success(std::string file) {
    ReadResult r;
    r.file = std::move(file);
    return r;
}

ReadResult ReadResult::FromErrno(std::string file, int err) {
    return Failure(err == ENOENT ? Status::Missing : Status::IoError, std::move(file), std::strerror(err));
}

ReadResult ReadResult::Failure(Status status, std::string file, std::string message) {
    ReadResult r;
    r.status = status;
    r.file = std::move(file);
    r.message = std::move(message);
    return r;
}

ReadResult ReadResult::DamagedAt(std::string file, std::int64_t offset, std::string message) {
    ReadResult r = Failure(Status::Damaged, std::move(file), std::move(message));
    r.offset = offset;
    return r;
}

ReadResult ReadResult::DamagedAtLine(std::string file, int line, std::string message) {
    ReadResult r = Failure(Status::Damaged, std::move(file), std::move(message));
    r.line = line;
    return r;
}
