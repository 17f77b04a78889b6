#pragma once
// The environment of the program started as its own process by a test: offscreen, messages on
// stderr, its own runtime folder (made here, the owner's alone, as Qt wants it) and data folder.
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QString>

inline QProcessEnvironment ProgramEnvironment(const QString& runtimeDir, const QString& dataDir) {
    QDir().mkpath(runtimeDir);
    QFile::setPermissions(runtimeDir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_RUNTIME_DIR", runtimeDir);
    env.insert("ZORVANE_DATA_DIR", dataDir);
    env.insert("ZORVANE_MESSAGES", "stderr");
    return env;
}
