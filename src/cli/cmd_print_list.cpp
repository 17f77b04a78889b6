#include "cmd_print_list.h"

#include "CustomPrintItems.h"
#include "DataFolder.h"
#include "ListReport.h"
#include "ReportCommand.h"
#include "sjis.h"

int runPrintListCommand(int argc, char** argv) {
    ReportCommandArgs args;
    std::string error;
    if (!ParseReportArgs(argc, argv, "print-list",
                         {{"--layout", 1}, {"--portrait", 0}, {"--no-lines", 0}, {"--no-page-numbers", 0}},
                         args, error)) {
        printError(error);
        return ExitFailure;
    }
    int layout = 1;
    if (args.common.has("--layout")) {
        const std::string v = args.common.value("--layout");
        layout = v.size() <= 2 && !v.empty() && v.find_first_not_of("0123456789") == std::string::npos
                     ? std::stoi(v)
                     : 0;
        if (layout < 1 || layout > kFixedLayoutCount + kCustomLayoutCount) {
            printError("--layout は 1 から 10 で指定してください (1〜5 タイプ１〜５、6〜10 自由印刷１〜５)");
            return ExitFailure;
        }
    }
    ListPrintOptions options;
    options.portrait = args.common.has("--portrait");
    options.printLines = !args.common.has("--no-lines");
    options.printPageNumber = !args.common.has("--no-page-numbers");
    if (layout <= kFixedLayoutCount) {
        options.layout = FixedListLayout(layout);
    } else {
        // Seeded first as the program does at start: an item file created empty here would
        // otherwise keep the shipped layout out of the folder for good.
        const std::string path = DataFolder::Prepare().CustomItemFileName(layout - kFixedLayoutCount);
        std::string line;
        if (const ReadResult read = ReadPrintItemFile(path, line);
            read.status == ReadResult::Status::Missing) {
            CreatePrintItemFile(path);
        } else if (!read) {
            printError(read.Text());
            return ExitFailure;
        }
        options.layout = CustomListLayout(ParsePrintItemLine(line));
        if (options.layout.columns.empty()) {
            printError("印刷する項目が設定されていません: " + path);
            return ExitFailure;
        }
    }
    return RunReportCommand(args, [&](const TUserInfoList& view, int dpi) {
        return std::make_unique<ListReport>(view, options, ReportDevice::A4(dpi, dpi, !options.portrait));
    });
}
