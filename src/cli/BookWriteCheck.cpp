#include "BookWriteCheck.h"

#include "CliCommon.h"

#include <sys/stat.h>

namespace {

constexpr char kForceHint[] = "--force を付けると、そのまま書き込みます。";

} // namespace

int BookWriteCheck::Begin(const std::string& path, bool force) {
    FPath = path;
    FForce = force;
    struct stat st {};
    FExisted = ::stat(path.c_str(), &st) == 0;
    if (!FExisted)
        return ExitOk;
    if (const std::string refusal = BookAccess::WriteRefusal(path); !refusal.empty()) {
        printError(refusal + "書き込めません。");
        return ExitBookInUse;
    }
    BookOpenPrompts prompts;
    // Nobody to ask: a lock of another PC stays, however old.
    prompts.removeOldLock = [](const std::string&) { return false; };
    prompts.heldByOther = [force](const std::string& message) {
        if (force)
            return HeldBookChoice::OpenAnyway;
        printError(message + "\n" + kForceHint);
        return HeldBookChoice::Cancel;
    };
    switch (FAccess.Open(path, prompts)) {
    case BookAccess::Mode::Writable:
        return ExitOk;
    case BookAccess::Mode::ReadOnly:
        printError(FAccess.ReadOnlyReason() + "書き込めません。");
        return ExitBookInUse;
    case BookAccess::Mode::Cancelled:
        break;
    }
    return ExitBookInUse;
}

int BookWriteCheck::BeforeWrite() const {
    if (!FExisted || FForce)
        return ExitOk;
    if (const std::string changed = FAccess.ChangedOnDiskMessage(FPath); !changed.empty()) {
        printError(changed + "\n" + kForceHint);
        return ExitBookInUse;
    }
    return ExitOk;
}

int BookWriteCheck::Save(TUserInfoList& book) const {
    if (const int code = BeforeWrite(); code != ExitOk)
        return code;
    return saveBookChecked(FPath, book);
}
