#include "cmd_duplicates.h"

#include <iostream>

#include "BookLoading.h"
#include "CliCommand.h"
#include "Duplicates.h"
#include "UnitUserInfo.h"
#include "sjis.h"

int runDuplicatesCommand(int argc, char** argv) {
    // 1 is the answer "some pairs", so a run that searched nothing ends with 2.
    constexpr int kCannotSearch = 2;
    CommandArgs args;
    std::string error;
    if (!parseCommandArgs(argc, argv, withPassword({}), args, error) || !readPasswordFromStdin(args, error)) {
        printError(error);
        return kCannotSearch;
    }
    if (args.positional.size() != 1) {
        printError(CommandUsage("duplicates"));
        return kCannotSearch;
    }
    TUserInfoList book;
    TUserInfoList view(TUserInfoList::Ownership::Reference);
    if (const int code = OpenShownBook(args.positional[0], args, book, view); code != ExitOk)
        return code == ExitWrongPassword ? code : kCannotSearch;

    const std::vector<DuplicatePair> pairs = FindDuplicates(view);
    for (const DuplicatePair& p : pairs)
        std::cout << sjis::toUtf8(sjis::trim(view.Items(p.first)->PersonalFullNameKana())) << '\t'
                  << sjis::toUtf8(sjis::trim(view.Items(p.second)->PersonalFullNameKana())) << '\t'
                  << sjis::toUtf8(DuplicateReasonText(p.reasons)) << '\n';
    std::cout.flush();
    if (!std::cout) {
        printError("標準出力に書き込めませんでした");
        return kCannotSearch;
    }
    return pairs.empty() ? ExitOk : ExitFailure;
}
