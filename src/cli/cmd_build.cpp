#include "cmd_build.h"

#include "BookWriteCheck.h"
#include "CliCommand.h"
#include "CliCommon.h"
#include "MessageTexts.h"
#include "PasswordVerifier.h"
#include "RecordJson.h"
#include "UnitUserInfo.h"
#include "fileio.h"
#include "sjis.h"

#include <iostream>
#include <iterator>
#include <memory>
#include <vector>

namespace {

// Loading reverses the stored order of records and of each history, so the book is saved from the
// reversed lists: a dump of the result lists everything in the order of the input.
void reverseHistory(THistoryObjectList& history) {
    std::vector<std::unique_ptr<THistoryObject>> entries;
    for (int i = history.Count() - 1; i >= 0; --i)
        entries.push_back(std::make_unique<THistoryObject>(*history.Items(i)));
    history.Clear();
    for (auto& entry : entries)
        history.Add(std::move(entry));
}

bool readInput(const std::string& path, std::string& text, std::string& error) {
    if (path == "-") {
        text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
        if (std::cin.bad()) {
            error = "標準入力を読めません";
            return false;
        }
        return true;
    }
    const ReadResult read = readWholeFile(path, text);
    error = read.Text();
    return read.ok();
}

} // namespace

int runBuildCommand(int argc, char** argv) {
    CommandArgs args;
    std::string error;
    if (!parseCommandArgs(argc, argv, withPassword({{"--force", 0}}), args, error)) {
        printError(error);
        return ExitFailure;
    }
    if (args.positional.size() != 2) {
        printError(CommandUsage("build"));
        return ExitFailure;
    }
    const std::string& input = args.positional[0];
    const std::string& output = args.positional[1];
    if (input == "-" && args.passwordFromStdin) {
        printError("JSON とパスワードを両方とも標準入力から読むことはできません");
        return ExitFailure;
    }
    if (!readPasswordFromStdin(args, error)) {
        printError(error);
        return ExitFailure;
    }

    std::string password;
    if (!sjis::fromUtf8(args.password, password)) {
        printError("パスワードに Shift-JIS (CP932) で表せない文字があります");
        return ExitBadData;
    }
    if (!IsAllowedNewPassword(password)) {
        printError(
            MessageTexts::WithArgument(MessageTexts::PasswordBeginsWithMarker, PasswordVerifierMarker));
        return ExitBadData;
    }

    // Refused before anything is read, so that a book in use is not even half-built over.
    BookWriteCheck check;
    if (const int code = check.Begin(output, args.has("--force")); code != ExitOk)
        return code;

    std::string text;
    if (!readInput(input, text, error)) {
        printError(error);
        return ExitFailure;
    }
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        printError("JSON として読めません: " + std::string(e.what()));
        return ExitBadData;
    }
    if (!doc.is_object() || !doc.contains("records") || !doc["records"].is_array()) {
        printError("JSON は {\"records\": [...]} の形にしてください");
        return ExitBadData;
    }
    for (const auto& [key, value] : doc.items()) {
        if (key != "records" && key != "version" && key != "hasPassword") {
            printError("「" + key + "」は不明な項目です");
            return ExitBadData;
        }
    }

    const nlohmann::json& records = doc["records"];
    TUserInfoList book;
    for (std::size_t i = records.size(); i-- > 0;) {
        auto record = std::make_unique<TUserInfo>();
        if (!RecordFromJson(records[i], *record, error)) {
            printError("レコード " + std::to_string(i + 1) + ": " + error);
            return ExitBadData;
        }
        reverseHistory(record->CommonHistoryObjectList);
        book.Add(std::move(record));
    }
    book.SetFilePassword(password);

    return check.Save(book);
}
