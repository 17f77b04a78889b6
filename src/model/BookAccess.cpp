#include "BookAccess.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>

namespace {

constexpr char kFileReadOnly[] = "このファイルは読み取り専用です。";
constexpr char kFolderReadOnly[] = "このファイルのあるフォルダには書き込めません。";

std::string resolved(const std::string& path) {
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
    return real ? std::string(real.get()) : path;
}

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Read-only as the user set it: no write permission for this user, or none for anybody (so that an
// administrator's account, which may write anything, still keeps a file somebody made read-only).
bool notWritable(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return false;
    return (st.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0;
}

} // namespace

std::string BookAccess::WriteRefusal(const std::string& path) {
    const std::string target = resolved(path);
    if (notWritable(target))
        return kFileReadOnly;
    if (notWritable(folderOf(target)))
        return kFolderReadOnly;
    return {};
}

std::string BookAccess::HeldMessage(const BookLockOwner& owner) {
    if (!owner.known)
        return "他の人（または他のプログラム）がこのファイルを開いています（誰が開いているかは分かりません）"
               "。";
    return owner.user + "さん（" + owner.host + "）が " + FormatLocalMinute(owner.since) +
           " から開いています。";
}

std::string BookAccess::OldLockMessage(const BookLockOwner& owner) {
    return HeldMessage(owner) + "\n24 時間以上前からのため、閉じ忘れか異常終了で残った印と思われます。"
                                "印を消して、このファイルを開きますか？";
}

std::string BookAccess::ChangedMessage(const BookFileState& now) {
    return "このファイルは開いた後に他の人（または他のプログラム）が保存しています（" +
           FormatLocalMinute(now.ModifiedAt()) + "）。";
}

BookAccess::Mode BookAccess::Open(const std::string& path, const BookOpenPrompts& prompts,
                                  BookAccess* previous) {
    FPath = path;
    FTarget = resolved(path);
    FReadOnly = false;
    FReadOnlyReason = WriteRefusal(path);
    FLock.Release();
    // Taken before the book is read: a save in between makes the first save ask, never the reverse.
    auto remember = [&](Mode mode) {
        BookFileState::Take(FTarget, FState);
        FReadOnly = mode == Mode::ReadOnly;
        return mode;
    };
    if (!FReadOnlyReason.empty())
        return remember(Mode::ReadOnly);
    if (previous && previous->FLock.Held() && previous->FLock.Path() == BookLock::PathFor(FTarget)) {
        FLock = std::move(previous->FLock);
        return remember(Mode::Writable);
    }
    bool askedOld = false;
    // A stale lock removed, somebody else may make one at once: a few rounds, then it counts.
    for (int round = 0; round < 4; ++round) {
        BookLockOwner other;
        int err = 0;
        switch (FLock.Take(FTarget, other, err)) {
        case BookLock::Result::Taken:
            return remember(Mode::Writable);
        case BookLock::Result::Failed:
            if (err == EACCES || err == EPERM || err == EROFS) {
                FReadOnlyReason = kFolderReadOnly;
                return remember(Mode::ReadOnly);
            }
            // No lock to be had for another reason (a full disk): the check before saving still holds.
            return remember(Mode::Writable);
        case BookLock::Result::HeldByOther:
            break;
        }
        if (other.bytes.empty() && other.known == false && other.regularFile && round < 3 && other.since == 0)
            continue; // gone between the two looks
        const BookLockOwner::State state = other.Judge();
        if (state == BookLockOwner::State::ProcessGone) {
            BookLock::Remove(BookLock::PathFor(FTarget), other);
            continue;
        }
        if (state == BookLockOwner::State::Old && other.regularFile && !askedOld && prompts.removeOldLock) {
            askedOld = true;
            if (prompts.removeOldLock(OldLockMessage(other))) {
                BookLock::Remove(BookLock::PathFor(FTarget), other);
                continue;
            }
        }
        switch (prompts.heldByOther(HeldMessage(other))) {
        case HeldBookChoice::ReadOnly:
            return remember(Mode::ReadOnly);
        case HeldBookChoice::OpenAnyway:
            return remember(Mode::Writable);
        case HeldBookChoice::Cancel:
            return Mode::Cancelled;
        }
    }
    BookLockOwner unknown;
    switch (prompts.heldByOther(HeldMessage(unknown))) {
    case HeldBookChoice::ReadOnly:
        return remember(Mode::ReadOnly);
    case HeldBookChoice::OpenAnyway:
        return remember(Mode::Writable);
    case HeldBookChoice::Cancel:
        break;
    }
    return Mode::Cancelled;
}

bool BookAccess::IsThisBook(const std::string& path) const {
    if (FTarget.empty())
        return false;
    if (resolved(path) == FTarget)
        return true;
    struct stat a {
    }, b{};
    return ::stat(path.c_str(), &a) == 0 && ::stat(FTarget.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

std::string BookAccess::ChangedOnDiskMessage(const std::string& target) const {
    if (!IsThisBook(target))
        return {};
    BookFileState now;
    if (!BookFileState::Take(FTarget, now) || !now.ChangedSince(FState))
        return {};
    return ChangedMessage(now);
}

void BookAccess::Saved(const std::string& target) {
    if (!IsThisBook(target)) {
        FLock.Release();
        FPath = target;
        FTarget = resolved(target);
        FReadOnlyReason.clear();
    }
    FReadOnly = false;
    // Opened all the same while somebody held it, and that somebody has closed it since: now it is ours.
    if (!FLock.Held()) {
        BookLockOwner other;
        int err = 0;
        FLock.Take(FTarget, other, err);
    }
    BookFileState::Take(FTarget, FState);
}

std::string BookAccess::HeldByOtherMessage(const std::string& path) {
    BookLockOwner owner;
    if (!BookLock::Read(BookLock::PathFor(path), owner))
        return {};
    if (owner.Judge() == BookLockOwner::State::ProcessGone) {
        BookLock::Remove(BookLock::PathFor(path), owner);
        return {};
    }
    return HeldMessage(owner);
}
