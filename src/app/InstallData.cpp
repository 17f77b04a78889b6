#include "InstallData.h"

#include <QCoreApplication>
#include <QDir>

QString InstallDataDir() {
    const QString programDir = QDir(QCoreApplication::applicationDirPath()).canonicalPath();
    const QString buildDir = QDir(QStringLiteral(ZORVANE_BUILD_DIR)).canonicalPath();
    if (!buildDir.isEmpty() && (programDir == buildDir || programDir.startsWith(buildDir + QLatin1Char('/'))))
        return QStringLiteral(ZORVANE_SOURCE_DATA_DIR);
    const QString besideProgram = QDir(programDir).filePath(QStringLiteral("../share/zorvane"));
    if (QDir(besideProgram).exists())
        return QDir(besideProgram).canonicalPath();
    return QStringLiteral(ZORVANE_INSTALL_DATA_DIR);
}
