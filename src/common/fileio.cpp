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

bool readWholeFile(const std::string& path, std::string& out, std::string* error) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        setError(error, path, errno);
        return false;
    }
    std::string data;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_size > 0)
        data.reserve(static_cast<std::size_t>(st.st_size));
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            setError(error, path, errno);
            ::close(fd);
            return false;
        }
        if (n == 0)
            break;
        data.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    out = std::move(data);
    return true;
}

bool readFileOrEmpty(const std::string& path, std::string& out, std::string* error) {
    std::string why;
    if (readWholeFile(path, out, &why))
        return true;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 && errno == ENOENT) {
        out.clear();
        return true;
    }
    if (error)
        *error = why;
    return false;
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
    AtomicFileWriter file(path);
    if (file.Open() && file.Write(data) && file.Commit())
        return true;
    if (error)
        *error = file.Error();
    return false;
}
