/*
 * Names, lists, prunes and logs the back-ups in one folder. fileFor and takenFromName share the
 * prefix and stamp format, so a name that fileFor builds with a .db or .dump suffix parses back to
 * its time. goodBackups keeps only the files whose names parse. rotate hands those times to
 * BackupRotation and deletes the files whose time is not kept.
 */
#include "backup/backup_folder.h"

#include "backup/backup_rotation.h"
#include "core/failure_log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString Prefix = u"ombrapos-"_s;
const QString StampFormat = u"yyyyMMdd-HHmmss"_s;

} // namespace

BackupFolder::BackupFolder(QString path)
    : m_path(std::move(path))
{
}

bool BackupFolder::exists() const
{
    return !m_path.isEmpty() && QFileInfo(m_path).isDir();
}

QString BackupFolder::fileFor(const QDateTime &taken, const QString &suffix) const
{
    return QDir(m_path).filePath(Prefix + taken.toString(StampFormat) + suffix);
}

QDateTime BackupFolder::takenFromName(const QString &fileName)
{
    // The pattern is anchored, so names ending in .partial or .damaged do not match. A stamp that
    // matches but is no real time, such as month 13, still yields an invalid QDateTime.
    static const QRegularExpression name(u"^ombrapos-(\\d{8}-\\d{6})(\\.db|\\.dump)$"_s);
    const QRegularExpressionMatch match = name.match(fileName);
    if (!match.hasMatch())
        return {};
    return QDateTime::fromString(match.captured(1), StampFormat);
}

QList<BackupFile> BackupFolder::goodBackups() const
{
    QList<BackupFile> found;
    const QDir dir(m_path);
    for (const QString &name : dir.entryList({Prefix + u'*'}, QDir::Files)) {
        const QDateTime taken = takenFromName(name);
        if (taken.isValid())
            found << BackupFile{dir.filePath(name), taken};
    }
    // Sorted newest first by the time in the name, not by the file's modification time.
    std::sort(found.begin(), found.end(), [](const BackupFile &a, const BackupFile &b) { return a.taken > b.taken; });
    return found;
}

QStringList BackupFolder::rotate(const BackupPolicy &policy) const
{
    const QList<BackupFile> backups = goodBackups();
    QList<QDateTime> taken;
    for (const BackupFile &backup : backups)
        taken << backup.taken;
    const QList<QDateTime> keep = BackupRotation::kept(taken, policy);
    QStringList removed;
    for (const BackupFile &backup : backups) {
        // Files are matched by time alone, so a .db and a .dump with the same stamp are kept or
        // removed together.
        if (keep.contains(backup.taken))
            continue;
        // A failed removal is recorded in the failure log and left out of the returned list.
        if (QFile::remove(backup.path))
            removed << backup.path;
        else
            FailureLog::record(u"Removing an old back-up"_s, backup.path);
    }
    return removed;
}

QString BackupFolder::logPath() const
{
    return QDir(m_path).filePath(u"backup.log"_s);
}

void BackupFolder::log(const QDateTime &when, const QString &line) const
{
    QFile file(logPath());
    // If the log cannot be opened, the line itself goes to the failure log so it is not lost.
    if (!file.open(QIODevice::Append | QIODevice::Text)) {
        FailureLog::record(u"Writing the back-up log"_s, file.errorString() + u": "_s + line);
        return;
    }
    file.write((when.toString(Qt::ISODate) + u' ' + line + u'\n').toUtf8());
}
