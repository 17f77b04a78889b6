#pragma once
// "BOOK.ZVN.lock" beside a book: who has it open. Made with O_CREAT|O_EXCL, which SMB and NFS
// shares honour alike (flock does not reach the other PCs on every share). The file holds, in
// UTF-8, one "key=value" line each for the user, the host, the process and the time.
#include <ctime>
#include <string>

// What a lock file says. A file that cannot be read as a lock (empty, binary, larger than 4 KB, a
// folder or a named pipe in its place) still means somebody has the book open: known is false.
struct BookLockOwner {
    bool known = false;
    bool regularFile = true; // a folder or a pipe in its place is never removed
    std::string user, host;  // UTF-8
    long pid = 0;
    std::time_t since = 0; // when the book was opened; the file's time for an unknown owner
    std::string bytes;     // what the file held, so that only the lock judged is removed

    enum class State {
        Live,
        ProcessGone, // this host, and no process with its id: left by a crash
        Old,         // more than a day old, wherever it comes from
    };
    State Judge(std::time_t now = std::time(nullptr)) const;
};

// The text of a lock file, and the owner it reads as.
std::string FormatBookLock(const std::string& user, const std::string& host, long pid, std::time_t time);
BookLockOwner ParseBookLock(const std::string& bytes);

// The user's name as the others should see it (the full name of the account when it has one) and
// this machine's host name.
std::string ThisUserName();
std::string ThisHostName();

class BookLock {
public:
    BookLock() = default;
    ~BookLock() { Release(); }
    BookLock(BookLock&& other) noexcept;
    BookLock& operator=(BookLock&& other) noexcept;
    BookLock(const BookLock&) = delete;
    BookLock& operator=(const BookLock&) = delete;

    // Beside the book's own file: a link to a book is followed, so that every way to it meets one
    // lock.
    static std::string PathFor(const std::string& bookPath);

    enum class Result {
        Taken,
        HeldByOther, // `other` says by whom
        Failed,      // the lock file cannot be made; `err` says why
    };
    Result Take(const std::string& bookPath, BookLockOwner& other, int& err);
    bool Held() const { return !FPath.empty(); }
    const std::string& Path() const { return FPath; }
    // Removes the lock file, and only while it still is the one this lock made.
    void Release();

    // Reads the lock at `lockPath` (at most 4 KB). False when there is none.
    static bool Read(const std::string& lockPath, BookLockOwner& owner);
    // Removes a lock that was judged stale, unless it has been replaced since it was read.
    static bool Remove(const std::string& lockPath, const BookLockOwner& seen);

private:
    std::string FPath;
    std::string FBytes;
};
