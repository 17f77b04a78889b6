#pragma once
// Only one instance of the program runs at a time: a lock file in the user's runtime folder.
#include <QLockFile>
#include <QString>

class SingleInstance {
public:
    // "BRIMLOW_ZORVANE_Running" in the runtime folder.
    SingleInstance();
    explicit SingleInstance(const QString& lockFileName);

    // True when this instance now holds the lock. A lock left by an instance that ended without
    // releasing it is taken over; a lock held by a running instance is never treated as stale.
    bool TryAcquire();

    static QString DefaultLockFileName();

private:
    QLockFile FLock;
};
