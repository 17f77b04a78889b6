#pragma once
// Opening a book for a command: the password check and the load, with the window's messages.
#include "AddressListFilter.h"
#include "BookWriteCheck.h"
#include "CliCommon.h"

class TUserInfoList;

// Loads `path` into `book`, asking for the password given with the command when the book has
// one. Returns ExitOk, or the exit code after printing the reason.
int OpenBookForCommand(const std::string& path, const CommandArgs& args, TUserInfoList& book);

// The same for the imports, which create a book that does not exist yet: such a book stays empty
// and the save makes it. The book is first held by `check` (with the command's --force), so the
// import's save goes through check.Save.
int OpenBookToImport(const std::string& path, const CommandArgs& args, BookWriteCheck& check,
                     TUserInfoList& book);

// The same, then fills `view` with the records the main window lists after opening the book
// (tab 全, no display filter, unless `filter` says otherwise) in its order.
int OpenShownBook(const std::string& path, const CommandArgs& args, TUserInfoList& book, TUserInfoList& view,
                  const AddressListFilter& filter = {});
