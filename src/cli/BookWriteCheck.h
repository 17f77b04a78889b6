#pragma once
// What every command that writes a book calls, so that a book somebody has open in the window, or
// has saved since the command read it, is never overwritten unasked: exit code 4 with the
// window's message, unless --force was given. The book stays locked while the command works.
#include <string>

#include "BookAccess.h"

class BookWriteCheck {
public:
    // Before the book is read or replaced. A book that does not exist yet passes; a read-only one
    // is refused even with --force (its owner made it so). ExitOk, or the exit code after the
    // message.
    int Begin(const std::string& path, bool force);
    // Just before the write: refused when the file has changed since Begin.
    int BeforeWrite(bool force) const;

private:
    std::string FPath;
    bool FExisted = false;
    BookAccess FAccess;
};
