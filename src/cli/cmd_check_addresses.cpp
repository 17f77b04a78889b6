#include "cmd_check_addresses.h"

#include <iostream>

#include "BookLoading.h"
#include "CliCommand.h"
#include "CustomerAddressCheck.h"
#include "DataFolder.h"
#include "UnitUserInfo.h"
#include "sjis.h"

int runCheckAddressesCommand(int argc, char** argv) {
    // 1 is the answer "some disagree", so a run that checked nothing ends with 2.
    constexpr int kCannotCheck = 2;
    const std::vector<CommandOption> options = withPassword({{"--marked", 0}, {"--dict", 1}});
    CommandArgs args;
    std::string error;
    if (!parseCommandArgs(argc, argv, options, args, error) || !readPasswordFromStdin(args, error)) {
        printError(error);
        return kCannotCheck;
    }
    if (args.positional.size() != 1) {
        printError(CommandUsage("check-addresses"));
        return kCannotCheck;
    }
    TUserInfoList book;
    TUserInfoList view(TUserInfoList::Ownership::Reference);
    if (const int code = OpenShownBook(args.positional[0], args, book, view); code != ExitOk)
        return code == ExitWrongPassword ? code : kCannotCheck;

    const std::string dictFile =
        args.has("--dict") ? args.value("--dict") : DataFolder::Prepare().ZipFileName();
    AddressChecker checker;
    if (const ReadResult read = checker.Load(dictFile); !read) {
        printError(read.Text());
        return kCannotCheck;
    }
    const std::vector<CustomerAddressProblem> problems =
        CheckCustomerAddresses(checker, view, args.has("--marked"));
    for (const CustomerAddressProblem& p : problems)
        std::cout << sjis::toUtf8(sjis::trim(p.record->PersonalFullNameKana())) << '\t'
                  << sjis::toUtf8(BlockZipText(*p.record, p.block)) << '\t'
                  << sjis::toUtf8(BlockAddress1(*p.record, p.block)) << '\t'
                  << sjis::toUtf8(CandidatesText(p.result.candidates)) << '\n';
    std::cout.flush();
    if (!std::cout) {
        printError("標準出力に書き込めませんでした");
        return kCannotCheck;
    }
    return problems.empty() ? ExitOk : ExitFailure;
}
