#pragma once

#include <QLockFile>
#include <QString>

// Lets only one copy of the program run in one user's session: the first copy holds
// a lock file, a second copy finds it held. A lock left by a crashed copy is taken over.
class SingleInstance
{
public:
    // The lock file "ombrapos.lock" in the user's data folder.
    static QString defaultLockPath();
    static QString alreadyRunningMessage();

    explicit SingleInstance(const QString &lockPath);

    // True when this copy now holds the lock; false when another copy is running
    // or the lock file cannot be written (see error()).
    bool acquire();
    QString error() const { return m_error; }

private:
    QLockFile m_lock;
    QString m_error;
};
