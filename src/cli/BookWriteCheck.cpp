#include "BookWriteCheck.h"

#include "CliCommon.h"

#include <sys/stat.h>

namespace {

constexpr char kForceHint[] = "--force を付けると、そのまま書き込みます。";

} // namespace

int BookWriteCheck::Begin(const std::string& path, bool force) {
    FPath = path;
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

int BookWriteCheck::BeforeWrite(bool force) const {
    if (!FExisted || force)
        return ExitOk;
    if (const std::string changed = FAccess.ChangedOnDiskMessage(FPath); !changed.empty()) {
        printError(changed + "\n" + kForceHint);
        return ExitBookInUse;
    }
    return ExitOk;
}
