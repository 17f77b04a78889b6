// Hakumo (Zorvane): program start. One instance at a time; the main window opens the book named
// on the command line and then the one set for automatic opening.
#include <QFileInfo>
#include <QIcon>
#include <QTimer>
#include <cstdio>

#include "CommonSettings.h"
#include "DataFolder.h"
#include "Messages.h"
#include "QtText.h"
#include "SingleInstance.h"
#include "StderrMessages.h"
#include "UnitFormMain.h"
#include "ZorvaneApplication.h"
#include "fileio.h"

namespace {

struct Options {
    QString file;       // first argument: an address book to open
    QString screenshot; // --screenshot FILE: save a picture of the window and end
    int selectRow = -1; // --select-row N: show the record of list row N (for the screenshot)
};

Options parseOptions(const QStringList& arguments) {
    Options options;
    for (int i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--screenshot") && i + 1 < arguments.size())
            options.screenshot = arguments[++i];
        else if (arguments[i] == QLatin1String("--select-row") && i + 1 < arguments.size())
            options.selectRow = arguments[++i].toInt();
        else if (options.file.isEmpty())
            options.file = arguments[i];
    }
    return options;
}

// A book is saved through a temporary file beside it: what a save killed more than a day ago left
// there goes at the start that opens the book again.
void removeStaleTempFilesBeside(const QString& book) {
    const QFileInfo info(book);
    if (!book.isEmpty() && info.isFile())
        removeStaleTempFiles(info.absolutePath().toLocal8Bit().toStdString(), false);
}

} // namespace

int main(int argc, char** argv) {
    ZorvaneApplication app(argc, argv);
    StderrMessages stderrMessages;
    if (qEnvironmentVariable("ZORVANE_MESSAGES") == QLatin1String("stderr"))
        Messages::install(&stderrMessages);

    // The lock is taken while the application still has its executable's name: the lock file
    // records it, and a later start compares it with the running process.
    SingleInstance instance;
    switch (instance.TryAcquire()) {
    case SingleInstance::Result::Acquired:
        break;
    case SingleInstance::Result::HeldByOther: {
        const QString text = QStringLiteral("既に起動しています");
        std::fprintf(stderr, "%s\n", text.toUtf8().constData());
        Messages::instance().information(nullptr, text);
        return 1;
    }
    case SingleInstance::Result::Unavailable:
        // Without a usable runtime folder there is nothing to guard with; refusing to start would
        // lock the user out for good.
        std::fprintf(stderr, "zorvane: cannot create %s; a second instance will not be detected\n",
                     instance.LockFileName().toLocal8Bit().constData());
        break;
    }
    // The title of every message box. Set as the application name rather than the display name,
    // which the window system would append to every window caption a second time.
    QCoreApplication::setApplicationName(QStringLiteral("Hakumo"));
    // The desktop file's name, so that the window system finds the program's icon and entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("zorvane"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/zorvane.png")));

    const DataFolder folder = DataFolder::Prepare();

    const Options options = parseOptions(app.arguments());
    removeStaleTempFilesBeside(options.file);
    removeStaleTempFilesBeside(toQString(ReadAutoOpen(folder.ConfigFileName()).fileName));
    TFormMain form(folder);
    QObject::connect(&form, &TFormMain::programEndRequested, &app, [] { QCoreApplication::exit(0); });
    if (!form.OpenFromCommandLine(options.file))
        return 0;
    if (!form.RunFirstShowSteps())
        return 0;
    form.show();
    if (options.selectRow >= 0)
        form.SelectRow(options.selectRow);

    if (!options.screenshot.isEmpty()) {
        QTimer::singleShot(500, &form, [&form, &options] {
            const bool saved = form.grab().save(options.screenshot);
            if (!saved)
                std::fprintf(stderr, "cannot write %s\n", options.screenshot.toUtf8().constData());
            QCoreApplication::exit(saved ? 0 : 1);
        });
    }
    return app.exec();
}
