/*
 * Keeps one log path behind a mutex and defaults it on first use to a file in the application's
 * local data folder. Each failure is appended as one timestamped, tab-separated line.
 */
#include "core/failure_log.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

QMutex &logMutex()
{
    static QMutex mutex;
    return mutex;
}

QString &configuredPath()
{
    static QString path;
    return path;
}

QString singleLine(QString text)
{
    return text.replace(u'\n', u' ').replace(u'\r', u' ').trimmed();
}

} // namespace

QString FailureLog::path()
{
    QMutexLocker lock(&logMutex());
    if (configuredPath().isEmpty()) {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
        configuredPath() = QDir(folder).filePath(u"ombrapos.log"_s);
    }
    return configuredPath();
}

void FailureLog::setPath(const QString &path)
{
    QMutexLocker lock(&logMutex());
    configuredPath() = path;
}

void FailureLog::record(const QString &what, const QString &reason)
{
    // The path is fetched before locking because path() takes the same non-recursive mutex, so
    // calling it while holding the lock would block forever.
    const QString file = path();
    QMutexLocker lock(&logMutex());
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile log(file);
    if (!log.open(QIODevice::Append | QIODevice::Text)) {
        qWarning("Cannot write the failure log %s: %s", qUtf8Printable(file), qUtf8Printable(log.errorString()));
        return;
    }
    // Line breaks in either text become blanks, so each entry stays on one line of the file.
    const QString line = QDateTime::currentDateTime().toString(Qt::ISODate) + u'\t' + singleLine(what)
                         + u'\t' + singleLine(reason) + u'\n';
    log.write(line.toUtf8());
}
