#pragma once
// Only one instance of the program runs at a time: a lock file in the user's runtime folder.
#include <QLockFile>
#include <QString>

class SingleInstance {
public:
    // "BRIMLOW_ZORVANE_Running" in the runtime folder.
    SingleInstance();
    explicit SingleInstance(const QString& lockFileName);

    enum class Result {
        Acquired,    // this instance now holds the lock
        HeldByOther, // another running instance holds it
        Unavailable, // the lock file cannot be made (runtime folder missing or not writable)
    };
    // A lock left by an instance that ended without releasing it is taken over; a lock held by a
    // running instance is never treated as stale.
    Result TryAcquire();
    QString LockFileName() const { return FLockFileName; }

    static QString DefaultLockFileName();

private:
    QString FLockFileName;
    QLockFile FLock;
};
