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

SingleInstance::SingleInstance(const QString& lockFileName)
    : FLockFileName(lockFileName), FLock(lockFileName) {
    // 0: never stale by age, only when its process is gone.
    FLock.setStaleLockTime(0);
}

SingleInstance::Result SingleInstance::TryAcquire() {
    if (FLock.tryLock(0))
        return Result::Acquired;
    return FLock.error() == QLockFile::LockFailedError ? Result::HeldByOther : Result::Unavailable;
}
