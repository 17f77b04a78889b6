#include "cmd_print_karute.h"

#include "KaruteReport.h"
#include "ReportCommand.h"
#include "ReportPages.h"

int runPrintKaruteCommand(int argc, char** argv) {
    ReportCommandArgs args;
    std::string error;
    if (!ParseReportArgs(argc, argv, "print-karute", {}, args, error)) {
        printError(error);
        return ExitFailure;
    }
    return RunReportCommand(args, [](const TUserInfoList& view, int dpi) {
        return std::make_unique<KaruteReport>(view, true, ReportDevice::A4(dpi, dpi, false),
                                              QtPictureSizes());
    });
}
