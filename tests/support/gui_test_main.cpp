// The main of every window test. The program keeps its settings, keys, lock files and data in a
// folder of its own, so a test never touches the user's; the locale is fixed, so texts, dates and
// file names read the same on every machine.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <cstdlib>

#include "ZorvaneApplication.h"

int main(int argc, char** argv) {
    setenv("LC_ALL", "C.UTF-8", 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QTemporaryDir home;
    unsetenv("ZORVANE_DATA_DIR");
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", (home.path() + "/runtime").toLocal8Bit());
    QDir().mkpath(home.path() + "/runtime");
    QFile::setPermissions(home.path() + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ZorvaneApplication app(argc, argv);
    QApplication::setApplicationName("Hakumo");
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
