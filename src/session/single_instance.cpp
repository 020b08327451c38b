/*
 * Keeps one copy of the program per user session by holding a QLockFile. acquire must be called
 * and succeed before the copy carries on. On failure, error() gives the message to show.
 */
#include "session/single_instance.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

QString SingleInstance::defaultLockPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + u"/ombrapos.lock"_s;
}

QString SingleInstance::alreadyRunningMessage()
{
    return u"โปรแกรมเปิดแล้ว ห้ามเปิดซ้ำ"_s;
}

SingleInstance::SingleInstance(const QString &lockPath)
    : m_lock(lockPath)
{
    // a lock is only stale when its process is gone, however old it is
    m_lock.setStaleLockTime(0);
}

bool SingleInstance::acquire()
{
    // The lock file cannot be created unless its folder exists.
    QDir().mkpath(QFileInfo(m_lock.fileName()).absolutePath());
    // A timeout of 0 tries once and does not wait for another copy to finish.
    if (m_lock.tryLock(0))
        return true;
    switch (m_lock.error()) {
    // The lock is held by a live process, so another copy is running.
    case QLockFile::LockFailedError:
        m_error = alreadyRunningMessage();
        break;
    case QLockFile::PermissionError:
        m_error = u"Cannot write the lock file %1."_s.arg(m_lock.fileName());
        break;
    default:
        m_error = u"Cannot take the lock file %1."_s.arg(m_lock.fileName());
        break;
    }
    return false;
}
