#include "cmd_print_fax.h"

#include "DataFolder.h"
#include "FaxCoverReport.h"
#include "ReportCommand.h"
#include "SenderFile.h"
#include "sjis.h"

namespace {

// A text given on the command line (UTF-8) as the sheet holds it: a line break, or the two
// characters \n, starts a new line.
bool sheetText(const std::string& utf8, const char* option, std::string& out) {
    std::string text;
    if (!sjis::fromUtf8(utf8, text)) {
        printError(std::string(option) + " に Shift-JIS で表せない文字があります");
        return false;
    }
    text = sjis::replaceAll(text, "\\n", "\n");
    out = sjis::replaceAll(sjis::replaceAll(text, "\r\n", "\n"), "\n", "\r\n");
    return true;
}

} // namespace

int runPrintFaxCommand(int argc, char** argv) {
    ReportCommandArgs args;
    std::string error;
    if (!ParseReportArgs(argc, argv, "print-fax",
                         {{"--sender", 1}, {"--title", 1}, {"--pages", 1}, {"--message", 1}, {"--tick", 1}},
                         args, error)) {
        printError(error);
        return ExitFailure;
    }
    const std::string sender = args.common.value("--sender");
    if (sender.size() != 1 || sender[0] < '1' || sender[0] > '5') {
        printError("--sender は 1 から 5 で指定してください");
        return ExitFailure;
    }
    FaxCoverOptions options;
    options.senderIndex = sender[0] - '1';
    options.date = today();
    if (args.common.has("--pages")) {
        const std::string v = args.common.value("--pages");
        const bool digits =
            !v.empty() && v.size() <= 4 && v.find_first_not_of("0123456789") == std::string::npos;
        options.pages = digits ? std::stoi(v) : 0;
        if (options.pages < FaxCoverOptions::MinPages || options.pages > FaxCoverOptions::MaxPages) {
            printError("--pages は 1 から 1000 で指定してください");
            return ExitFailure;
        }
    }
    if (args.common.has("--tick")) {
        std::vector<bool> ticks;
        if (!ParseNumberList(args.common.value("--tick"), 4, ticks)) {
            printError("--tick は 1 から 4 の番号をカンマで区切って指定してください");
            return ExitFailure;
        }
        for (std::size_t i = 0; i < 4; ++i)
            options.ticks[i] = ticks[i];
    }
    if (!sheetText(args.common.value("--title"), "--title", options.title) ||
        !sheetText(args.common.value("--message"), "--message", options.message))
        return ExitFailure;

    TSenderInfoList senders;
    const ReadResult loaded = LoadSenderFile(DataFolder(DataFolder::DefaultDir()).SenderFileName(), senders);
    if (loaded.status == ReadResult::Status::Damaged) {
        printError(loaded.Text());
        return ExitBadData;
    }
    if (loaded.status == ReadResult::Status::IoError || loaded.status == ReadResult::Status::NotAFile) {
        printError(loaded.Text());
        return ExitFailure;
    }
    senders.FillToDefaultCount(); // a data folder without senders prints an empty sender block
    return RunReportCommand(args, [&](const TUserInfoList& view, int dpi) {
        return std::make_unique<FaxCoverReport>(view, FaxSenderAt(senders, options.senderIndex), options,
                                                ReportDevice::A4(dpi, dpi, false));
    });
}
