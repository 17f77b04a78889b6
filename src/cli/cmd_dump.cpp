#include "cmd_dump.h"

#include "BookLoading.h"
#include "CliCommand.h"
#include "CliCommon.h"
#include "RecordJson.h"
#include "UnitUserInfo.h"

#include <iostream>

int runDumpCommand(int argc, char** argv) {
    CommandArgs args;
    std::string error;
    if (!parseCommandArgs(argc, argv, withPassword({}), args, error) || !readPasswordFromStdin(args, error)) {
        printError(error);
        return ExitFailure;
    }
    if (args.positional.size() != 1) {
        printError(CommandUsage("dump"));
        return ExitFailure;
    }
    const std::string& path = args.positional[0];

    TUserInfoList book;
    if (const int code = OpenBookForCommand(path, args, book); code != ExitOk)
        return code;

    nlohmann::ordered_json out;
    out["version"] = "1.00";
    out["hasPassword"] = book.UseFilePassword;
    out["records"] = nlohmann::ordered_json::array();
    for (int i = 0; i < book.Count(); ++i)
        out["records"].push_back(RecordToJson(*book.Items(i)));
    std::cout << out.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    std::cout.flush();
    if (!std::cout) {
        printError(StdoutFailedMessage);
        return ExitFailure;
    }
    return ExitOk;
}
