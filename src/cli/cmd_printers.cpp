#include "cmd_printers.h"

#include <iomanip>
#include <iostream>

#include "CliCommand.h"
#include "CliCommon.h"
#include "CupsQueues.h"

namespace {

void printQueue(const CupsQueue& queue) {
    std::cout << queue.name << (queue.isDefault ? " (既定)" : "") << '\n';
    if (!queue.mediaKnown) {
        std::cout << "  (用紙の一覧を得られません)\n";
        return;
    }
    for (const QueueMedia& media : queue.media)
        std::cout << "  " << std::left << std::setw(28) << media.name
                  << SizeText(media.widthMm, media.heightMm) << '\n';
    if (queue.customSizes)
        std::cout << "  ユーザー定義サイズ: " << SizeText(queue.customMinWidthMm, queue.customMinHeightMm)
                  << " 〜 " << SizeText(queue.customMaxWidthMm, queue.customMaxHeightMm) << '\n';
}

} // namespace

int runPrintersCommand(int argc, char** argv) {
    CommandArgs args;
    std::string error;
    if (!parseCommandArgs(argc, argv, {}, args, error) || args.positional.size() > 1) {
        printError(error.empty() ? CommandUsage("printers") : error);
        return ExitFailure;
    }
    if (args.positional.size() == 1) {
        const std::optional<CupsQueue> queue = CupsQueueNamed(args.positional[0]);
        if (!queue) {
            printError("プリンタが見つかりません: " + args.positional[0]);
            return ExitFailure;
        }
        printQueue(*queue);
        return ExitOk;
    }
    const std::vector<CupsQueue> queues = CupsQueues();
    if (queues.empty()) {
        printError("CUPS のプリンタがありません (CUPS が動いていないか、プリンタが登録されていません)");
        return ExitFailure;
    }
    for (const CupsQueue& queue : queues)
        printQueue(queue);
    return ExitOk;
}
