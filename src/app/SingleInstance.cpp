#include "SingleInstance.h"

#include <QDir>
#include <QStandardPaths>

QString SingleInstance::DefaultLockFileName() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder + QStringLiteral("/BRIMLOW_ZORVANE_Running");
}

SingleInstance::SingleInstance() : SingleInstance(DefaultLockFileName()) {}

SingleInstance::SingleInstance(const QString& lockFileName) : FLock(lockFileName) {
    // 0: never stale by age, only when its process is gone.
    FLock.setStaleLockTime(0);
}

bool SingleInstance::TryAcquire() { return FLock.tryLock(0); }
