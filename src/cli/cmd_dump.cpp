#include "cmd_dump.h"

#include "CliCommand.h"
#include "CliCommon.h"
#include "MessageTexts.h"
#include "PasswordVerifier.h"
#include "RecordJson.h"
#include "UnitUserInfo.h"
#include "sjis.h"

#include <iostream>

int runDumpCommand(int argc, char** argv) {
    CommandArgs args;
    std::string error;
    if (!parseCommandArgs(argc, argv, args, error) || !readPasswordFromStdin(args, error)) {
        printError(error);
        return ExitFailure;
    }
    if (args.positional.size() != 1) {
        printError(CommandUsage("dump"));
        return ExitFailure;
    }
    const std::string& path = args.positional[0];

    TUserInfoList book;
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

    nlohmann::ordered_json out;
    out["version"] = "1.00";
    out["hasPassword"] = book.UseFilePassword;
    out["records"] = nlohmann::ordered_json::array();
    for (int i = 0; i < book.Count(); ++i)
        out["records"].push_back(RecordToJson(*book.Items(i)));
    std::cout << out.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    std::cout.flush();
    if (!std::cout) {
        printError("標準出力に書き込めません");
        return ExitFailure;
    }
    return ExitOk;
}
