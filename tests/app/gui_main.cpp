// Window tests need a QApplication; each test program keeps its settings, keys and lock files in
// a folder of its own.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "ZorvaneApplication.h"

int main(int argc, char** argv) {
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", (home.path() + "/runtime").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toLocal8Bit());
    QDir().mkpath(home.path() + "/runtime");
    QFile::setPermissions(home.path() + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ZorvaneApplication app(argc, argv);
    QApplication::setApplicationName("Hakumo");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
