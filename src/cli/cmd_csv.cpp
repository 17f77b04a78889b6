#include "cmd_csv.h"

#include <charconv>
#include <filesystem>
#include <iostream>
#include <optional>
#include <unordered_set>

#include "BookLoading.h"
#include "BookWriteCheck.h"
#include "CliCommand.h"
#include "CliCommon.h"
#include "CsvExport.h"
#include "CsvImport.h"
#include "MessageTexts.h"
#include "SearchPredicate.h"
#include "UnitUserInfo.h"
#include "UseTypeOption.h"
#include "VCardExport.h"
#include "datetime.h"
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

// The assignments of --map, each checked; false with a message naming the first bad one. Each item
// seen is remembered, so a long list is checked in one pass.
bool readMap(const std::string& map, std::vector<std::string>& assignments, std::string& error) {
    std::unordered_set<const ImportItem*> seen;
    for (const std::string& utf8 : splitCommas(map)) {
        std::string name;
        if (!sjis::fromUtf8(utf8, name) || (!name.empty() && !ImportItems::Find(name))) {
            error = "不明な項目です: " + utf8;
            return false;
        }
        if (const ImportItem* item = ImportItems::Find(name); item && !seen.insert(item).second) {
            error = "同じ項目が二度指定されています: " + utf8;
            return false;
        }
        assignments.push_back(name);
    }
    return true;
}

} // namespace

int runImportCsvCommand(int argc, char** argv) {
    const std::vector<CommandOption> options = withPassword(
        {{"--map", 1}, {"--skip-first-line", 0}, {"--use-type", 1}, {"--encoding", 1}, {"--force", 0}});
    CommandArgs args;
    std::string error;
    if (!parseCommandArgs(argc, argv, options, args, error) || !readPasswordFromStdin(args, error)) {
        printError(error);
        return ExitFailure;
    }
    if (args.positional.size() != 2 || !args.has("--map")) {
        printError(CommandUsage("import-csv"));
        return ExitFailure;
    }
    const std::string& bookPath = args.positional[0];
    const std::string& csvPath = args.positional[1];

    ImportOptions import;
    if (!readMap(args.value("--map"), import.assignments, error)) {
        printError(error);
        return ExitFailure;
    }
    import.skipFirstLine = args.has("--skip-first-line");
    if (!readUseType(args, import.useType, error)) {
        printError(error);
        return ExitFailure;
    }
    TextEncoding encoding = TextEncoding::Auto;
    if (args.has("--encoding")) {
        const std::string name = args.value("--encoding");
        if (name == "sjis") {
            encoding = TextEncoding::ShiftJis;
        } else if (name == "utf8") {
            encoding = TextEncoding::Utf8;
        } else if (name != "auto") {
            printError("--encoding は auto、sjis、utf8 のいずれかです: " + name);
            return ExitFailure;
        }
    }

    BookWriteCheck check;
    TUserInfoList book;
    if (const int code = OpenBookToImport(bookPath, args, check, book); code != ExitOk)
        return code;

    std::string bytes;
    if (const ReadResult read = readWholeFile(csvPath, bytes); !read) {
        printError(read.Text());
        return ExitFailure;
    }
    CsvTable table;
    const ReadResult decoded = ReadCsvBytes(bytes, encoding, table);
    if (!decoded.ok()) {
        printError(MessageTexts::WithArgument(DecodeFailureText(decoded), std::to_string(decoded.line)));
        return ExitBadData;
    }

    const int added = ImportRecords(table, import, book);
    if (const int code = check.Save(book); code != ExitOk)
        return code;
    std::cout << MessageTexts::WithArgument(MessageTexts::ImportDone, std::to_string(added)) << '\n';
    return ExitOk;
}

namespace {

constexpr int kMaxConditions = 5;

// The search of --cond and --kana as the search dialog would hold it; false with a message naming
// what is wrong.
bool readConditions(const TakenOptions& taken, SearchConditions& search, std::string& error) {
    if (const auto kana = taken.find("--kana"); kana != taken.end()) {
        static const char* const rows[] = {"ア", "カ", "サ", "タ", "ナ", "ハ",
                                           "マ", "ヤ", "ラ", "ワ", "AB", "他"};
        const std::string& row = kana->second[0][0];
        for (int i = 0; i < 12; ++i)
            if (row == rows[i])
                search.range = i + 1;
        if (search.range == 0) {
            error = "--kana は ア カ サ タ ナ ハ マ ヤ ラ ワ AB 他 のいずれかです: " + row;
            return false;
        }
    }
    const auto conds = taken.find("--cond");
    if (conds == taken.end())
        return true;
    if (conds->second.size() > kMaxConditions) {
        error = "条件は5つまでです: " + conds->second[kMaxConditions][0];
        return false;
    }
    for (const std::vector<std::string>& c : conds->second) {
        std::string caption, opText, value;
        const int item = sjis::fromUtf8(c[0], caption) ? SearchItems::IndexOf(caption) : -1;
        if (item < 0) {
            error = "検索できない項目です: " + c[0];
            return false;
        }
        const std::optional<SearchOperator> op =
            sjis::fromUtf8(c[1], opText) ? OperatorFromText(opText) : std::nullopt;
        if (!op || !SearchItems::At(item).Offers(*op)) {
            error = "項目「" + c[0] + "」では使えない条件です: " + c[1];
            return false;
        }
        if (!sjis::fromUtf8(c[2], value)) {
            error = "Shift-JIS で表せない文字がある値です: " + c[2];
            return false;
        }
        search.conditions.push_back({item, value, opText});
    }
    return true;
}

// "1,5,44" into ticks; false with a message for anything but column numbers 1–46.
bool readColumns(const std::string& list, ExportTicks& ticks, std::string& error) {
    ticks = {};
    for (const std::string& part : splitCommas(list)) {
        int column = 0;
        const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), column);
        if (part.empty() || ec != std::errc() || end != part.data() + part.size() || column < 1 ||
            column > kExportColumnCount) {
            error = "--columns は 1〜46 の列番号を , で区切って指定します: " + part;
            return false;
        }
        ticks[column - 1] = true;
    }
    return true;
}

// Opens the book and lists what the main window shows, narrowed by the conditions when any.
int openSelection(const std::string& bookPath, const CommandArgs& args, const SearchConditions& search,
                  TUserInfoList& book, TUserInfoList& view) {
    AddressListFilter filter;
    if (search.range != 0 || !search.conditions.empty()) {
        filter.tab = AddressListFilter::TabSearch;
        filter.search = [predicate = SearchPredicate(search)](const TUserInfo& record, int kanaRow) {
            return predicate.Matches(record, kanaRow);
        };
    }
    return OpenShownBook(bookPath, args, book, view, filter);
}

// Writes what `produce` gives to the file (replacing it whole) or, for "-", to standard output. The
// message of the windows goes to standard output, or to standard error when the data went there.
int writeOutput(const std::string& path, const PieceProducer& produce, int count) {
    const std::string done = MessageTexts::WithArgument(MessageTexts::ExportDone, std::to_string(count));
    if (path == "-") {
        const bool written = produce([](std::string_view piece) {
            return static_cast<bool>(
                std::cout.write(piece.data(), static_cast<std::streamsize>(piece.size())));
        });
        std::cout.flush();
        if (!written || !std::cout) {
            printError(StdoutFailedMessage);
            return ExitFailure;
        }
        std::cerr << done << '\n';
        return ExitOk;
    }
    if (const WriteResult written = writeFileAtomic(path, produce); !written) {
        printError(written.Text());
        return ExitFailure;
    }
    std::cout << done << '\n';
    return ExitOk;
}

const std::vector<CommandOption> kSelectionOptions = withPassword({{"--cond", 3, true}, {"--kana", 1}});

} // namespace

namespace {

// What both exports read alike: the options, the password and the conditions. Says what is wrong
// itself.
bool readExportArgs(const char* command, int argc, char** argv, const std::vector<CommandOption>& options,
                    CommandArgs& args, SearchConditions& search) {
    std::string error;
    if (!parseCommandArgs(argc, argv, options, args, error) || !readPasswordFromStdin(args, error)) {
        printError(error);
        return false;
    }
    if (args.positional.size() != 2) {
        printError(CommandUsage(command));
        return false;
    }
    std::string target = args.positional[1]; // the writer resolves the link itself
    if ((target != "-" && !checkOutputFile(target, error)) || !readConditions(args.taken, search, error)) {
        printError(error);
        return false;
    }
    return true;
}

} // namespace

int runExportCsvCommand(int argc, char** argv) {
    std::vector<CommandOption> options = kSelectionOptions;
    options.push_back({"--columns", 1});
    options.push_back({"--no-header", 0});
    CommandArgs args;
    SearchConditions search;
    if (!readExportArgs("export-csv", argc, argv, options, args, search))
        return ExitFailure;
    ExportOptions exportOptions;
    exportOptions.header = !args.has("--no-header");
    std::string error;
    if (args.has("--columns") && !readColumns(args.value("--columns"), exportOptions.ticks, error)) {
        printError(error);
        return ExitFailure;
    }
    TUserInfoList book;
    TUserInfoList view(TUserInfoList::Ownership::Reference);
    if (const int code = openSelection(args.positional[0], args, search, book, view); code != ExitOk)
        return code;
    const auto produce = [&](const PieceSink& sink) {
        return WriteExport(view, exportOptions, today(), sink);
    };
    return writeOutput(args.positional[1], produce, view.Count());
}

int runExportVCardCommand(int argc, char** argv) {
    CommandArgs args;
    SearchConditions search;
    if (!readExportArgs("export-vcard", argc, argv, kSelectionOptions, args, search))
        return ExitFailure;
    TUserInfoList book;
    TUserInfoList view(TUserInfoList::Ownership::Reference);
    if (const int code = openSelection(args.positional[0], args, search, book, view); code != ExitOk)
        return code;
    const auto produce = [&](const PieceSink& sink) { return sink(BuildVCardText(view)); };
    return writeOutput(args.positional[1], produce, view.Count());
}
