#include "fileio.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

void setError(std::string* error, const std::string& path, int err) {
    if (error)
        *error = path + ": " + std::strerror(err);
}

} // namespace

long readRetrying(int fd, char* buffer, std::size_t size) {
    for (;;) {
        const ssize_t n = ::read(fd, buffer, size);
        if (n >= 0 || errno != EINTR)
            return static_cast<long>(n);
    }
}

int openForReading(const std::string& path, ReadResult& result, std::uint64_t* size) {
    // Looked at before opening: opening some devices does something by itself.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        result = ReadResult::FromErrno(path, errno);
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        result = ReadResult::Failure(ReadResult::Status::NotAFile, path, NotARegularFileMessage);
        return -1;
    }
    // Non-blocking, and checked again once open: the path may have been replaced in between.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        result = ReadResult::FromErrno(path, errno);
        return -1;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int err = errno;
        ::close(fd);
        result = S_ISREG(st.st_mode)
                     ? ReadResult::FromErrno(path, err)
                     : ReadResult::Failure(ReadResult::Status::NotAFile, path, NotARegularFileMessage);
        return -1;
    }
    if (size)
        *size = static_cast<std::uint64_t>(st.st_size);
    result = ReadResult::Success(path);
    return fd;
}

ReadResult readWholeFile(const std::string& path, std::string& out) {
    ReadResult result;
    std::uint64_t size = 0;
    const int fd = openForReading(path, result, &size);
    if (fd < 0)
        return result;
    std::string data;
    data.reserve(static_cast<std::size_t>(size));
    char buf[65536];
    for (;;) {
        const long n = readRetrying(fd, buf, sizeof buf);
        if (n < 0) {
            result = ReadResult::FromErrno(path, errno);
            ::close(fd);
            return result;
        }
        if (n == 0)
            break;
        data.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    out = std::move(data);
    return result;
}

ReadResult readFileOrEmpty(const std::string& path, std::string& out) {
    ReadResult result = readWholeFile(path, out);
    if (result.status == ReadResult::Status::Missing) {
        out.clear();
        return ReadResult::Success(path);
    }
    return result;
}

AtomicFileWriter::AtomicFileWriter(std::string path) : FPath(std::move(path)) {}

AtomicFileWriter::~AtomicFileWriter() {
    Discard();
}

void AtomicFileWriter::Discard() {
    if (FFd >= 0) {
        ::close(FFd);
        FFd = -1;
    }
    if (!FTemp.empty()) {
        ::unlink(FTemp.c_str());
        FTemp.clear();
    }
}

bool AtomicFileWriter::Fail(int err) {
    Discard();
    setError(&FError, FPath, err);
    return false;
}

bool AtomicFileWriter::Open() {
    Discard();
    std::string tmp = FPath + ".tmp-XXXXXX";
    int fd = ::mkstemp(tmp.data());
    if (fd < 0)
        return Fail(errno);
    FFd = fd;
    FTemp = tmp;
    // The new file gets the old one's permissions, or what a plain create would give.
    struct stat st {};
    mode_t mode;
    if (::stat(FPath.c_str(), &st) == 0) {
        mode = st.st_mode & 07777;
    } else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::fchmod(FFd, mode);
    return true;
}

bool AtomicFileWriter::Write(std::string_view data) {
    if (FFd < 0)
        return Fail(EBADF);
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(FFd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return Fail(errno);
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

bool AtomicFileWriter::Commit() {
    if (FFd < 0)
        return Fail(EBADF);
    if (::fsync(FFd) != 0)
        return Fail(errno);
    int fd = FFd;
    FFd = -1;
    if (::close(fd) != 0)
        return Fail(errno);
    if (::rename(FTemp.c_str(), FPath.c_str()) != 0)
        return Fail(errno);
    FTemp.clear();
    return true;
}

bool writeFileAtomic(const std::string& path, std::string_view data, std::string* error) {
    return writeFileAtomic(
        path, [&](const PieceSink& sink) { return sink(data); }, error);
}

bool writeFileAtomic(const std::string& path, const PieceProducer& produce, std::string* error) {
    AtomicFileWriter file(path);
    if (file.Open() && produce([&](std::string_view piece) { return file.Write(piece); }) && file.Commit())
        return true;
    if (error)
        *error = file.Error();
    return false;
}
