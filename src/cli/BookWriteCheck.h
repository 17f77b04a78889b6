#pragma once
// What every command that writes a book calls, so that a book somebody has open in the window, or
// has saved since the command read it, is never overwritten unasked: exit code 4 with the
// window's message, unless --force was given. The book stays locked while the command works.
#include <string>

#include "BookAccess.h"

class TUserInfoList;

class BookWriteCheck {
public:
    // Before the book is read or replaced. A book that does not exist yet passes; a read-only one
    // is refused even with --force (its owner made it so). ExitOk, or the exit code after the
    // message.
    int Begin(const std::string& path, bool force);
    // The write: refused when the file has changed since Begin (unless --force), else the book
    // replaces the file Begin was given.
    int Save(TUserInfoList& book) const;

private:
    int BeforeWrite() const;
    std::string FPath;
    bool FExisted = false;
    bool FForce = false;
    BookAccess FAccess;
};
