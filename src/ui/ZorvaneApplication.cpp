#include "ZorvaneApplication.h"

#include <QLibraryInfo>
#include <QLocale>
#include <exception>

#include "Messages.h"

ZorvaneApplication::ZorvaneApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // Without the translations Qt's dialogs stay English; the program works either way.
    if (FQtTexts.load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                      QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&FQtTexts);
}

bool ZorvaneApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        Messages::instance().error(activeWindow(), QString::fromLocal8Bit(e.what()));
    } catch (...) {
        Messages::instance().error(activeWindow(), QStringLiteral("予期しないエラーが発生しました"));
    }
    return false;
}
