#include "cmd_import_vcard.h"

#include <iostream>

#include "BookLoading.h"
#include "BookWriteCheck.h"
#include "CliCommand.h"
#include "Duplicates.h"
#include "MessageTexts.h"
#include "UnitUserInfo.h"
#include "UseTypeOption.h"
#include "VCardImport.h"
#include "fileio.h"
#include "sjis.h"

int runImportVCardCommand(int argc, char** argv) {
    const std::vector<CommandOption> options =
        withPassword({{"--use-type", 1}, {"--skip-duplicates", 0}, {"--force", 0}});
    CommandArgs args;
    std::string error;
    if (!parseCommandArgs(argc, argv, options, args, error) || !readPasswordFromStdin(args, error)) {
        printError(error);
        return ExitFailure;
    }
    if (args.positional.size() != 2) {
        printError(CommandUsage("import-vcard"));
        return ExitFailure;
    }
    const std::string& bookPath = args.positional[0];
    ImportUseType useType = ImportUseType::NoCheck;
    if (!readUseType(args, useType, error)) {
        printError(error);
        return ExitFailure;
    }

    BookWriteCheck check;
    TUserInfoList book;
    if (const int code = OpenBookToImport(bookPath, args, check, book); code != ExitOk)
        return code;

    std::string bytes;
    if (const ReadResult read = readWholeFile(args.positional[1], bytes); !read) {
        printError(read.Text());
        return ExitFailure;
    }
    VCardImportResult cards = ReadVCards(bytes, useType, nowDateTime());
    if (!cards.ok()) {
        for (const std::string& problem : cards.problems)
            printError(problem);
        return ExitBadData;
    }

    TUserInfoList incoming;
    for (auto& record : cards.records)
        incoming.Add(std::move(record));
    const std::vector<IncomingDuplicate> duplicates = FindIncomingDuplicates(book, incoming);
    const bool skip = args.has("--skip-duplicates");
    std::vector<TUserInfo*> adding;
    int skipped = 0;
    for (int i = 0; i < incoming.Count(); ++i) {
        const IncomingDuplicate& d = duplicates[static_cast<std::size_t>(i)];
        if (d.existing >= 0) {
            const TUserInfo& existing = *book.Items(d.existing);
            printError(std::to_string(i + 1) + "件目の連絡先「" +
                       sjis::toUtf8(sjis::trim(incoming.Items(i)->PersonalFullName())) + "」は登録済みの「" +
                       sjis::toUtf8(sjis::trim(existing.PersonalFullName())) + "」と重複しています (" +
                       sjis::toUtf8(DuplicateReasonText(d.reasons)) + ")");
            if (skip) {
                ++skipped;
                continue;
            }
        }
        adding.push_back(incoming.Items(i));
    }
    for (TUserInfo* record : adding)
        book.Add(incoming.Extract(record));
    if (const int code = check.Save(book); code != ExitOk)
        return code;
    if (skipped > 0)
        printError("重複する " + std::to_string(skipped) + " 件は追加しませんでした");
    std::cout << MessageTexts::WithArgument(MessageTexts::ImportDone, std::to_string(adding.size())) << '\n';
    return ExitOk;
}
