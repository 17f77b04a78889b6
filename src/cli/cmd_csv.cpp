#include "cmd_csv.h"

#include <filesystem>
#include <iostream>

#include "BookLoading.h"
#include "CliCommand.h"
#include "CliCommon.h"
#include "CsvImport.h"
#include "MessageTexts.h"
#include "UnitUserInfo.h"
#include "fileio.h"
#include "sjis.h"

namespace {

// "a,,b" → {"a", "", "b"}.
std::vector<std::string> splitCommas(std::string_view text) {
    std::vector<std::string> parts;
    for (;;) {
        const std::size_t comma = text.find(',');
        parts.emplace_back(text.substr(0, comma));
        if (comma == std::string_view::npos)
            return parts;
        text.remove_prefix(comma + 1);
    }
}

// The assignments of --map, each checked; false with a message naming the first bad one.
bool readMap(const std::string& map, std::vector<std::string>& assignments, std::string& error) {
    for (const std::string& utf8 : splitCommas(map)) {
        std::string name;
        if (!sjis::fromUtf8(utf8, name) || (!name.empty() && !ImportItems::Find(name))) {
            error = "不明な項目です: " + utf8;
            return false;
        }
        const ImportItem* item = ImportItems::Find(name);
        for (const std::string& earlier : assignments)
            if (item && ImportItems::Find(earlier) == item) {
                error = "同じ項目が二度指定されています: " + utf8;
                return false;
            }
        assignments.push_back(name);
    }
    return true;
}

} // namespace

int runImportCsvCommand(int argc, char** argv) {
    const std::vector<CommandOption> options = {
        {"--map", 1}, {"--skip-first-line", 0}, {"--use-type", 1}, {"--encoding", 1}};
    TakenOptions taken;
    CommandArgs args;
    std::string error;
    if (!parseCommandArgs(argc, argv, options, taken, args, error) || !readPasswordFromStdin(args, error)) {
        printError(error);
        return ExitFailure;
    }
    if (args.positional.size() != 2 || !taken.contains("--map")) {
        printError(CommandUsage("import-csv"));
        return ExitFailure;
    }
    const std::string& bookPath = args.positional[0];
    const std::string& csvPath = args.positional[1];

    ImportOptions import;
    if (!readMap(taken["--map"][0][0], import.assignments, error)) {
        printError(error);
        return ExitFailure;
    }
    import.skipFirstLine = taken.contains("--skip-first-line");
    if (taken.contains("--use-type")) {
        const std::string& useType = taken["--use-type"][0][0];
        if (useType == "個人用") {
            import.useType = ImportUseType::Personal;
        } else if (useType == "会社用") {
            import.useType = ImportUseType::Office;
        } else {
            printError("--use-type は 個人用 か 会社用 です: " + useType);
            return ExitFailure;
        }
    }
    TextEncoding encoding = TextEncoding::Auto;
    if (taken.contains("--encoding")) {
        const std::string& name = taken["--encoding"][0][0];
        if (name == "sjis") {
            encoding = TextEncoding::ShiftJis;
        } else if (name == "utf8") {
            encoding = TextEncoding::Utf8;
        } else if (name != "auto") {
            printError("--encoding は auto、sjis、utf8 のいずれかです: " + name);
            return ExitFailure;
        }
    }

    // A book that does not exist yet is created.
    TUserInfoList book;
    std::error_code missing;
    if (std::filesystem::exists(bookPath, missing))
        if (const int code = OpenBookForCommand(bookPath, args, book); code != ExitOk)
            return code;

    std::string bytes;
    if (!readWholeFile(csvPath, bytes, &error)) {
        printError(error);
        return ExitFailure;
    }
    CsvTable table;
    const TextDecodeResult decoded = ReadCsvBytes(bytes, encoding, table);
    if (!decoded.ok()) {
        const char* text = decoded.status == TextDecodeResult::Status::NotUtf8 ? MessageTexts::TextNotUtf8
                                                                               : MessageTexts::TextNotInCp932;
        printError(MessageTexts::WithArgument(text, std::to_string(decoded.line)));
        return ExitBadData;
    }

    const int added = ImportRecords(table, import, book);
    if (const int code = saveBookChecked(bookPath, book); code != ExitOk)
        return code;
    std::cout << MessageTexts::WithArgument(MessageTexts::ImportDone, std::to_string(added)) << '\n';
    return ExitOk;
}
