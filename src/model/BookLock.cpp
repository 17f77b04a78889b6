#include "BookLock.h"

#include "textencoding.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

constexpr std::size_t kMaxLockBytes = 4096;
constexpr std::time_t kOldAfter = 24 * 60 * 60;

// "2025-01-05T10:20:30+0900": readable, and the same moment on every PC whatever its time zone.
std::string formatTime(std::time_t time) {
    std::tm local{};
    ::localtime_r(&time, &local);
    char text[40];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S%z", &local);
    return text;
}

bool parseTime(const std::string& text, std::time_t& time) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, oh = 0, om = 0;
    char sign = 0;
    int used = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c%2d%2d%n", &y, &mo, &d, &h, &mi, &s, &sign, &oh,
                    &om, &used) != 9 ||
        static_cast<std::size_t>(used) != text.size() || (sign != '+' && sign != '-') || mo < 1 || mo > 12 ||
        d < 1 || d > 31 || h > 23 || mi > 59 || s > 60)
        return false;
    std::tm utc{};
    utc.tm_year = y - 1900;
    utc.tm_mon = mo - 1;
    utc.tm_mday = d;
    utc.tm_hour = h;
    utc.tm_min = mi;
    utc.tm_sec = s;
    const long offset = (oh * 60L + om) * 60L;
    time = ::timegm(&utc) - (sign == '+' ? offset : -offset);
    return true;
}

bool readable(const std::string& text) {
    if (FindInvalidUtf8(text) != std::string::npos)
        return false;
    for (const unsigned char c : text)
        if (c < 0x20 && c != '\n' && c != '\r' && c != '\t')
            return false;
    return true;
}

// Reads what an open lock file holds, up to one byte more than a lock may have.
bool readLimited(int fd, std::string& bytes) {
    bytes.clear();
    char buffer[kMaxLockBytes + 1];
    std::size_t got = 0;
    while (got < sizeof buffer) {
        const ssize_t n = ::read(fd, buffer + got, sizeof buffer - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    bytes.assign(buffer, got);
    return true;
}

bool processGone(long pid) {
    return pid > 0 && pid <= INT_MAX && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

} // namespace

BookLockOwner::State BookLockOwner::Judge(std::time_t now) const {
    if (known && host == ThisHostName() && processGone(pid))
        return State::ProcessGone;
    if (since > 0 && now - since > kOldAfter)
        return State::Old;
    return State::Live;
}

std::string FormatBookLock(const std::string& user, const std::string& host, long pid, std::time_t time) {
    return "user=" + user + "\nhost=" + host + "\npid=" + std::to_string(pid) + "\ntime=" + formatTime(time) +
           "\n";
}

BookLockOwner ParseBookLock(const std::string& bytes) {
    BookLockOwner owner;
    owner.bytes = bytes;
    if (bytes.empty() || bytes.size() > kMaxLockBytes || !readable(bytes))
        return owner;
    bool hasPid = false;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::size_t eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        const std::string key = line.substr(0, eq), value = line.substr(eq + 1);
        if (key == "user") {
            owner.user = value;
        } else if (key == "host") {
            owner.host = value;
        } else if (key == "pid") {
            char* rest = nullptr;
            errno = 0;
            const long pid = std::strtol(value.c_str(), &rest, 10);
            hasPid = !value.empty() && *rest == '\0' && errno == 0 && pid > 0;
            owner.pid = hasPid ? pid : 0;
        } else if (key == "time") {
            std::time_t time = 0;
            if (parseTime(value, time))
                owner.since = time;
        }
    }
    owner.known = !owner.user.empty() && !owner.host.empty();
    if (!owner.known)
        owner.pid = 0;
    return owner;
}

std::string ThisUserName() {
    if (const passwd* pw = ::getpwuid(::geteuid())) {
        std::string full = pw->pw_gecos ? pw->pw_gecos : "";
        full = full.substr(0, full.find(','));
        if (!full.empty() && readable(full))
            return full;
        if (pw->pw_name && *pw->pw_name)
            return pw->pw_name;
    }
    if (const char* user = std::getenv("USER"); user && *user)
        return user;
    return std::to_string(::geteuid());
}

std::string ThisHostName() {
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0 || !*name)
        return "localhost";
    return name;
}

BookLock::BookLock(BookLock&& other) noexcept
    : FPath(std::move(other.FPath)), FBytes(std::move(other.FBytes)) {
    other.FPath.clear();
}

BookLock& BookLock::operator=(BookLock&& other) noexcept {
    if (this != &other) {
        Release();
        FPath = std::move(other.FPath);
        FBytes = std::move(other.FBytes);
        other.FPath.clear();
    }
    return *this;
}

std::string BookLock::PathFor(const std::string& bookPath) {
    const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(bookPath.c_str(), nullptr),
                                                               &std::free);
    return (resolved ? std::string(resolved.get()) : bookPath) + ".lock";
}

BookLock::Result BookLock::Take(const std::string& bookPath, BookLockOwner& other, int& err) {
    Release();
    err = 0;
    const std::string path = PathFor(bookPath);
    const std::string bytes = FormatBookLock(ThisUserName(), ThisHostName(), ::getpid(), std::time(nullptr));
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        err = errno;
        if (err == EEXIST && Read(path, other))
            return Result::HeldByOther;
        // Gone again between the two looks: the caller tries once more.
        if (err == EEXIST) {
            other = BookLockOwner{};
            return Result::HeldByOther;
        }
        return Result::Failed;
    }
    bool written = true;
    std::size_t done = 0;
    while (written && done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        written = n > 0;
        if (written)
            done += static_cast<std::size_t>(n);
    }
    if (!written)
        err = errno ? errno : EIO;
    if (::close(fd) != 0 && written) {
        written = false;
        err = errno;
    }
    if (!written) {
        ::unlink(path.c_str());
        return Result::Failed;
    }
    FPath = path;
    FBytes = bytes;
    return Result::Taken;
}

void BookLock::Release() {
    if (FPath.empty())
        return;
    BookLockOwner now;
    if (Read(FPath, now) && now.bytes == FBytes)
        ::unlink(FPath.c_str());
    FPath.clear();
    FBytes.clear();
}

bool BookLock::Read(const std::string& lockPath, BookLockOwner& owner) {
    owner = BookLockOwner{};
    struct stat st {};
    if (::lstat(lockPath.c_str(), &st) != 0)
        return errno != ENOENT; // there, but not to be looked at: somebody's all the same
    owner.since = st.st_mtime;
    if (!S_ISREG(st.st_mode)) {
        owner.regularFile = false;
        return true;
    }
    // Non-blocking, so that a pipe put there in between cannot make the reader wait.
    const int fd = ::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY);
    if (fd < 0)
        return errno != ENOENT;
    std::string bytes;
    const bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && readLimited(fd, bytes);
    ::close(fd);
    if (!ok) {
        owner.regularFile = S_ISREG(st.st_mode);
        return true;
    }
    const std::time_t fileTime = st.st_mtime;
    owner = ParseBookLock(bytes);
    if (owner.since == 0)
        owner.since = fileTime;
    return true;
}

bool BookLock::Remove(const std::string& lockPath, const BookLockOwner& seen) {
    if (!seen.regularFile)
        return false;
    // Taken aside in one step, so that a lock somebody makes meanwhile is not removed unseen: what
    // was taken aside is looked at, and put back when it is not the lock that was judged.
    static std::atomic<unsigned> counter{0};
    const std::string aside = lockPath + ".stale-" + ThisHostName() + "-" + std::to_string(::getpid()) + "-" +
                              std::to_string(++counter);
    if (::rename(lockPath.c_str(), aside.c_str()) != 0)
        return errno == ENOENT;
    BookLockOwner taken;
    if (Read(aside, taken) && taken.regularFile && taken.bytes == seen.bytes) {
        ::unlink(aside.c_str());
        return true;
    }
    if (::link(aside.c_str(), lockPath.c_str()) == 0 || errno == EEXIST)
        ::unlink(aside.c_str());
    else
        ::rename(aside.c_str(), lockPath.c_str()); // a share without hard links
    return false;
}
