#pragma once
// How this program holds the book it has open when others may open it too (a shared folder in an
// office): the lock that tells the others, read-only opening, and the check before a save that
// nobody has saved the file since it was read. The questions are asked through the prompts, so the
// window and zorvane-cli decide alike and tests answer them from a script.
#include <functional>
#include <string>

#include "BookFileState.h"
#include "BookLock.h"

// The answers to "somebody has it open"; the first is the default.
enum class HeldBookChoice { ReadOnly, OpenAnyway, Cancel };
// The answers to "somebody has saved it since"; the first is the default.
enum class ChangedBookChoice { SaveAs, Overwrite, Cancel };

struct BookOpenPrompts {
    // 「○○さん（ホスト）が … から開いています。」
    std::function<HeldBookChoice(const std::string& message)> heldByOther;
    // A lock more than a day old: true to remove it and open the book as one's own.
    std::function<bool(const std::string& message)> removeOldLock;
};

class BookAccess {
public:
    enum class Mode { Writable, ReadOnly, Cancelled };

    // Decides how `path` is opened, before it is read: a crash-left lock of this host is removed
    // without asking; a lock of somebody else asks; a read-only file or folder opens read-only
    // (ReadOnlyReason says why). `previous` is the access of the book open until now: when it is
    // the same file, its lock is taken over. The file's state is remembered for the first save.
    Mode Open(const std::string& path, const BookOpenPrompts& prompts, BookAccess* previous = nullptr);

    bool ReadOnly() const { return FReadOnly; }
    // Why the file itself cannot be written (empty when the user chose read-only).
    const std::string& ReadOnlyReason() const { return FReadOnlyReason; }
    bool HoldsLock() const { return FLock.Held(); }
    const std::string& Path() const { return FPath; }
    // The same file as the open book, through whatever link or name.
    bool IsThisBook(const std::string& path) const;

    // Before the book is written to `target`: the message when the file there is the open book
    // and somebody has saved it since it was read or last saved here; empty otherwise.
    std::string ChangedOnDiskMessage(const std::string& target) const;
    // After the book was written to `target`: its state from now on; a save under another name
    // makes that file the open book, with its lock.
    void Saved(const std::string& target);

    // The lock of another book than the open one, when `path` has one that is not stale: its
    // message for the question whether to write it all the same. Empty when nobody holds it.
    static std::string HeldByOtherMessage(const std::string& path);

    // The fixed texts.
    static std::string HeldMessage(const BookLockOwner& owner);
    static std::string OldLockMessage(const BookLockOwner& owner);
    static std::string ChangedMessage(const BookFileState& now);
    // Why a book cannot be written in place, empty when it can: the file or its folder is read-only.
    static std::string WriteRefusal(const std::string& path);

private:
    std::string FPath;
    std::string FTarget; // the file itself, links resolved
    bool FReadOnly = false;
    std::string FReadOnlyReason;
    BookLock FLock;
    BookFileState FState;
};
