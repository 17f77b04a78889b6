#include "BookLoading.h"

#include <filesystem>

#include "AddressListColumns.h"
#include "AddressListFilter.h"
#include "AddressListSorter.h"
#include "MessageTexts.h"
#include "PasswordVerifier.h"
#include "UnitUserInfo.h"
#include "sjis.h"

namespace {

// A damaged book: the window's message, then where it broke. A file that cannot be read: the
// system's reason.
int reportFailure(const ReadResult& result) {
    if (result.status != ReadResult::Status::Damaged) {
        printError(result.Text());
        return ExitFailure;
    }
    printError(std::string(MessageTexts::LoadFailed) + "\n" + result.Text());
    return ExitBadData;
}

} // namespace

int OpenBookForCommand(const std::string& path, const CommandArgs& args, TUserInfoList& book) {
    std::string stored;
    if (const ReadResult header = book.ReadPassword(path, stored); !header)
        return reportFailure(header);
    if (!stored.empty()) {
        // A password the code page cannot hold cannot be the book's password either.
        std::string entered;
        if (!args.hasPassword || !sjis::fromUtf8(args.password, entered) ||
            !VerifyPassword(entered, stored)) {
            printError(MessageTexts::WrongPassword);
            return ExitWrongPassword;
        }
    }
    if (const ReadResult loaded = book.LoadFromFile(path); !loaded)
        return reportFailure(loaded);
    return ExitOk;
}

int OpenBookToImport(const std::string& path, const CommandArgs& args, BookWriteCheck& check,
                     TUserInfoList& book) {
    if (const int code = check.Begin(path, args.has("--force")); code != ExitOk)
        return code;
    std::error_code missing;
    if (!std::filesystem::exists(path, missing))
        return ExitOk;
    return OpenBookForCommand(path, args, book);
}

int OpenShownBook(const std::string& path, const CommandArgs& args, TUserInfoList& book, TUserInfoList& view,
                  const AddressListFilter& filter) {
    if (const int code = OpenBookForCommand(path, args, book); code != ExitOk)
        return code;
    RebuildViewList(book, view, filter);
    SortViewList(view, AddressListColumns::IndexOf(RecordItemId::PersonalFullNameKana), true);
    return ExitOk;
}
