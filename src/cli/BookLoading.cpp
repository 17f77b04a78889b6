#include "BookLoading.h"

#include "AddressListColumns.h"
#include "AddressListFilter.h"
#include "AddressListSorter.h"
#include "MessageTexts.h"
#include "PasswordVerifier.h"
#include "UnitUserInfo.h"
#include "sjis.h"

int OpenBookForCommand(const std::string& path, const CommandArgs& args, TUserInfoList& book) {
    try {
        const std::string stored = book.ReadPassword(path);
        if (!stored.empty()) {
            // A password the code page cannot hold cannot be the book's password either.
            std::string entered;
            if (!args.hasPassword || !sjis::fromUtf8(args.password, entered) ||
                !VerifyPassword(entered, stored)) {
                printError(MessageTexts::WrongPassword);
                return ExitWrongPassword;
            }
        }
        if (!book.LoadFromFile(path)) {
            printError(MessageTexts::LoadFailed);
            return ExitBadData;
        }
    } catch (const EFileError& e) {
        printError(e.what());
        return ExitFailure;
    }
    return ExitOk;
}

int OpenShownBook(const std::string& path, const CommandArgs& args, TUserInfoList& book, TUserInfoList& view,
                  const AddressListFilter& filter) {
    if (const int code = OpenBookForCommand(path, args, book); code != ExitOk)
        return code;
    RebuildViewList(book, view, filter);
    SortViewList(view, AddressListColumns::IndexOf(RecordItemId::PersonalFullNameKana), true);
    return ExitOk;
}
