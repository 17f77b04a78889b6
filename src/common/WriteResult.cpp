#include "WriteResult.h"

#include <cstring>

std::string WriteResult::Text() const {
    if (ok())
        return {};
    return message.empty() ? file : file + ": " + message;
}

WriteResult WriteResult::Success(std::string file) {
    WriteResult r;
    r.file = std::move(file);
    return r;
}

WriteResult WriteResult::Failure(Status status, std::string file, std::string message) {
    WriteResult r;
    r.status = status;
    r.file = std::move(file);
    r.message = std::move(message);
    return r;
}

WriteResult WriteResult::FromErrno(Status status, std::string file, int err) {
    return Failure(status, std::move(file), std::strerror(err));
}
