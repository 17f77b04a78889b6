#include "PageCommand.h"

#include <cstdlib>
#include <iostream>

#include "BookLoading.h"
#include "CupsQueues.h"
#include "UnitUserInfo.h"

int OpenMarkedBook(const std::string& path, const CommandArgs& args, TUserInfoList& book,
                   TUserInfoList& view) {
    if (const int code = OpenShownBook(path, args, book, view); code != ExitOk)
        return code;
    if (!view.Marked().empty())
        return ExitOk;
    printError("印刷対象がありません");
    return ExitFailure;
}

std::unique_ptr<QGuiApplication> StartPageDrawing() {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::cerr << message.toStdString() << '\n';
    });
    static int qtArgc = 1;
    static char qtName[] = "zorvane-cli";
    static char* qtArgv[] = {qtName, nullptr};
    return std::make_unique<QGuiApplication>(qtArgc, qtArgv);
}

bool CheckQueuePaper(const std::string& queue, QSizeF sheetMm) {
    const std::optional<CupsQueue> found = CupsQueueNamed(queue);
    if (!found)
        return true;
    const std::string missing = MissingMediaText(*found, MediaForSheet(sheetMm.width(), sheetMm.height()));
    if (missing.empty())
        return true;
    printError(missing + "\n印刷しませんでした。プリンタの用紙は zorvane-cli printers で確かめられます。");
    return false;
}
