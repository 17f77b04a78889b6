#include "fileio.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {} // namespace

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

ReadResult readToEnd(int fd, const std::string& path, const std::function<void(std::string_view)>& onPiece) {
    char buf[65536];
    for (;;) {
        const long n = readRetrying(fd, buf, sizeof buf);
        if (n < 0) {
            const ReadResult failed = ReadResult::FromErrno(path, errno);
            ::close(fd);
            return failed;
        }
        if (n == 0)
            break;
        onPiece(std::string_view(buf, static_cast<std::size_t>(n)));
    }
    ::close(fd);
    return ReadResult::Success(path);
}

ReadResult readWholeFile(const std::string& path, std::string& out) {
    ReadResult result;
    std::uint64_t size = 0;
    const int fd = openForReading(path, result, &size);
    if (fd < 0)
        return result;
    std::string data;
    data.reserve(static_cast<std::size_t>(size));
    if (const ReadResult read = readToEnd(fd, path, [&](std::string_view piece) { data.append(piece); });
        !read)
        return read;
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

WriteResult resolveWriteTarget(const std::string& path, std::string& target) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
        if (errno != ENOENT)
            return WriteResult::FromErrno(WriteResult::Status::CannotOpen, path, errno);
        target = path; // a new file
        return WriteResult::Success(path);
    }
    if (S_ISREG(st.st_mode)) {
        target = path;
        return WriteResult::Success(path);
    }
    if (!S_ISLNK(st.st_mode))
        return WriteResult::Failure(WriteResult::Status::NotAFile, path, NotARegularFileMessage);
    if (::stat(path.c_str(), &st) != 0) {
        if (errno == ENOENT)
            return WriteResult::Failure(WriteResult::Status::NotAFile, path, DanglingLinkMessage);
        return WriteResult::FromErrno(WriteResult::Status::CannotOpen, path, errno);
    }
    if (!S_ISREG(st.st_mode))
        return WriteResult::Failure(WriteResult::Status::NotAFile, path, NotARegularFileMessage);
    const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr), &std::free);
    if (!resolved)
        return WriteResult::FromErrno(WriteResult::Status::CannotOpen, path, errno);
    target = resolved.get();
    return WriteResult::Success(path);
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

bool AtomicFileWriter::Fail(WriteResult::Status status, int err) {
    Discard();
    FResult = WriteResult::FromErrno(status, FPath, err);
    return false;
}

bool AtomicFileWriter::Open() {
    Discard();
    FResult = resolveWriteTarget(FPath, FTarget);
    if (!FResult)
        return false;
    std::string tmp = FTarget + ".tmp-XXXXXX";
    int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0)
        return Fail(WriteResult::Status::CannotOpen, errno);
    FFd = fd;
    FTemp = tmp;
    // Held until the file is closed, by the system even when this process is killed: a later
    // start removes only temporary files nobody holds (removeStaleTempFiles).
    ::flock(FFd, LOCK_EX | LOCK_NB);
    // The new file gets the old one's permissions, or what a plain create would give.
    struct stat st {};
    mode_t mode;
    if (::stat(FTarget.c_str(), &st) == 0) {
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
        return Fail(WriteResult::Status::WriteFailed, EBADF);
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(FFd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return Fail(WriteResult::Status::WriteFailed, errno);
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

bool AtomicFileWriter::Commit() {
    if (FFd < 0)
        return Fail(WriteResult::Status::WriteFailed, EBADF);
    if (::fsync(FFd) != 0)
        return Fail(WriteResult::Status::WriteFailed, errno);
    int fd = FFd;
    FFd = -1;
    if (::close(fd) != 0)
        return Fail(WriteResult::Status::WriteFailed, errno);
    if (::rename(FTemp.c_str(), FTarget.c_str()) != 0)
        return Fail(WriteResult::Status::WriteFailed, errno);
    FTemp.clear();
    return true;
}

WriteResult writeFileAtomic(const std::string& path, std::string_view data) {
    return writeFileAtomic(path, [&](const PieceSink& sink) { return sink(data); });
}

WriteResult writeFileAtomic(const std::string& path, const PieceProducer& produce) {
    AtomicFileWriter file(path);
    if (file.Open() && produce([&](std::string_view piece) { return file.Write(piece); }) && file.Commit())
        return WriteResult::Success(path);
    if (file.Result()) // the producer stopped on its own; it knows why
        return WriteResult::Failure(WriteResult::Status::WriteFailed, path, {});
    return file.Result();
}

namespace {

// "NAME.tmp-XXXXXX" as mkstemp fills it in.
bool isTempFileName(std::string_view name) {
    constexpr std::string_view marker = ".tmp-";
    constexpr std::size_t suffix = marker.size() + 6;
    if (name.size() <= suffix || name.substr(name.size() - suffix, marker.size()) != marker)
        return false;
    for (const char c : name.substr(name.size() - 6))
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

// Removes the file when it is old and unlocked; the lock is kept until it is gone, so that no
// writer can take the file in between.
bool removeIfStale(int dirFd, const char* name, std::time_t now) {
    const int fd = ::openat(dirFd, name, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return false;
    struct stat st {};
    bool removed = false;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && now - st.st_mtime > 24 * 60 * 60 &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0)
        removed = ::unlinkat(dirFd, name, 0) == 0;
    ::close(fd);
    return removed;
}

int removeStaleIn(const std::string& folder, bool recursive, std::time_t now, int depth) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return 0;
    int removed = 0;
    std::vector<std::string> subfolders;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        unsigned char type = entry->d_type;
        struct stat st {};
        if (type == DT_UNKNOWN && ::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0)
            type = S_ISDIR(st.st_mode) ? DT_DIR : DT_REG;
        if (recursive && type == DT_DIR)
            subfolders.emplace_back(name);
        else if (isTempFileName(name) && removeIfStale(::dirfd(dir), entry->d_name, now))
            ++removed;
    }
    ::closedir(dir);
    // Links to folders are not followed, so no loop can form; the depth is a guard all the same.
    if (depth < 8)
        for (const std::string& sub : subfolders)
            removed += removeStaleIn(folder + "/" + sub, true, now, depth + 1);
    return removed;
}

} // namespace

int removeStaleTempFiles(const std::string& folder, bool recursive, std::time_t now) {
    return removeStaleIn(folder.empty() ? std::string(".") : folder, recursive, now, 0);
}
