#include "ReportCommand.h"

#include <iostream>
#include <sstream>

#include "CliCommand.h"
#include "PageCommand.h"
#include "PageOutput.h"
#include "PrintFonts.h"
#include "Report.h"
#include "ReportPages.h"
#include "UnitUserInfo.h"

namespace {

constexpr int kPdfDpi = 600;

// The job titles the report dialogs give their jobs.
std::string jobTitleOf(std::string_view command) {
    if (command == "print-list")
        return "-住所録一覧印刷-";
    if (command == "print-karute")
        return "-カルテ印刷-";
    return "-FAX送付状印刷-";
}

} // namespace

bool ParseReportArgs(int argc, char** argv, std::string_view command, std::vector<CommandOption> options,
                     ReportCommandArgs& args, std::string& error) {
    args.jobTitle = jobTitleOf(command);
    options.push_back({"--out", 1});
    options.push_back({"--printer", 1});
    if (!parseCommandArgs(argc, argv, withPassword(std::move(options)), args.common, error) ||
        !readPasswordFromStdin(args.common, error))
        return false;
    args.out = args.common.value("--out");
    args.printer = args.common.value("--printer");
    if (args.common.positional.size() != 1 || (args.out.empty() && args.printer.empty())) {
        error = CommandUsage(command);
        return false;
    }
    if (!args.out.empty() && !args.printer.empty()) {
        error = "--out と --printer はどちらか一方だけを指定してください";
        return false;
    }
    return checkOutputFile(args.out, error);
}

bool ParseNumberList(const std::string& list, int max, std::vector<bool>& numbers) {
    numbers.assign(static_cast<std::size_t>(max), false);
    std::stringstream in(list);
    std::string item;
    bool any = false;
    while (std::getline(in, item, ',')) {
        if (item.empty() || item.find_first_not_of("0123456789") != std::string::npos || item.size() > 4)
            return false;
        const int n = std::stoi(item);
        if (n < 1 || n > max)
            return false;
        numbers[static_cast<std::size_t>(n - 1)] = true;
        any = true;
    }
    return any;
}

int RunReportCommand(const ReportCommandArgs& args, const ReportBuilder& build) {
    TUserInfoList book;
    TUserInfoList view(TUserInfoList::Ownership::Reference);
    if (const int code = OpenMarkedBook(args.common.positional[0], args.common, book, view); code != ExitOk)
        return code;
    const std::unique_ptr<QGuiApplication> app = StartPageDrawing();

    PrintFonts fonts; // released before the application
    std::unique_ptr<Report> report = build(view, kPdfDpi);
    const QSizeF sheetMm = ReportSheetMm(*report);
    if (!args.printer.empty() && !CheckQueuePaper(args.printer, sheetMm))
        return ExitFailure;
    QString error;
    const std::unique_ptr<PrintJob> job =
        args.printer.empty()
            ? OpenPdfOutput(QString::fromUtf8(args.out.c_str()), sheetMm, kPdfDpi, &error, &fonts)
            : OpenCupsOutput({args.printer, args.jobTitle, 1, {}}, sheetMm, kPdfDpi, &error, &fonts);
    if (!job || !OutputReport(*report, *job, &error, &fonts)) {
        printError(error.toStdString());
        return ExitFailure;
    }
    std::cout << report->PageCount() << '\n';
    return ExitOk;
}
