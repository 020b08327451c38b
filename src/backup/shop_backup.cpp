/*
 * Takes one back-up of a shop. The copy is written under a ".partial" name, checked, then renamed
 * to its final name, after which the folder is rotated and each step logged in the folder's log. A
 * copy that fails its check is kept as ".damaged" for a look. Every failure goes to the program's
 * failure log, and to the folder's log when the folder exists.
 */
#include "backup/shop_backup.h"

#include "backup/sqlite_backup.h"
#include "core/failure_log.h"
#include "data/database.h"
#include "session/shop_connection.h"
#include "session/shop_maintenance.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

const QString PartialSuffix = u".partial"_s;
const QString DamagedSuffix = u".damaged"_s;

bool dumpServer(const BackupJob &job, const QString &target, QString *error)
{
    // Opens a new connection from the job's address and password for the dump; a failed open
    // returns false with its reason in *error.
    auto shop = Database::open(ShopConnection::withPassword(job.connection, job.password), error);
    return shop && ShopMaintenance::backUp(*shop, target, job.password, error);
}

bool archiveReads(const QString &path, QString *problem)
{
    const QString pgRestore = QStandardPaths::findExecutable(u"pg_restore"_s);
    if (pgRestore.isEmpty()) {
        *problem = u"pg_restore is not installed: the archive cannot be checked."_s;
        return false;
    }
    QProcess process;
    process.start(pgRestore, {u"--list"_s, path});
    // pg_restore --list only reads the archive's table of contents; a normal finish with exit code
    // 0 counts as readable. Otherwise its error output is the reason, or the process error text
    // when that output was empty, as when the program could not start.
    if (process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return true;
    *problem = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    if (problem->isEmpty())
        *problem = process.errorString();
    return false;
}

BackupOutcome failed(const BackupFolder &folder, const QDateTime &when, const QString &file, const QString &message)
{
    FailureLog::record(u"Backing up the shop"_s, message);
    // The folder's log is skipped when the folder is missing, as when its disk is disconnected.
    if (folder.exists())
        folder.log(when, u"FAILED "_s + file + u": "_s + message);
    return {false, file, message, {}};
}

} // namespace

namespace ShopBackup {

bool check(const QString &path, QString *problem)
{
    if (path.endsWith(BackupFolder::ServerSuffix) || path.endsWith(BackupFolder::ServerSuffix + PartialSuffix))
        return archiveReads(path, problem);
    return SqliteBackup::check(path, problem);
}

BackupOutcome take(const BackupJob &job)
{
    const BackupFolder folder(job.folder);
    if (!folder.exists())
        return failed(folder, job.now, job.folder, u"The back-up folder %1 is missing."_s.arg(job.folder));
    const bool server = Database::isServerConnection(job.connection);
    const QString target = folder.fileFor(job.now, server ? BackupFolder::ServerSuffix : BackupFolder::SqliteSuffix);
    const QString partial = target + PartialSuffix;
    QString error;
    // A partial file left by an earlier failed run is cleared first, since SqliteBackup::copy
    // refuses an existing target.
    QFile::remove(partial);
    const bool written = server ? dumpServer(job, partial, &error) : SqliteBackup::copy(job.connection, partial, &error);
    if (!written)
        return failed(folder, job.now, target, error);
    return settle(folder, partial, job.now, job.policy);
}

BackupOutcome settle(const BackupFolder &folder, const QString &partial, const QDateTime &taken,
                     const BackupPolicy &policy)
{
    // The final name is the partial path without its ".partial" suffix, so callers must pass a
    // path ending in it.
    const QString target = partial.chopped(PartialSuffix.size());
    QString problem;
    if (!check(partial, &problem)) {
        const QString damaged = target + DamagedSuffix;
        // An older ".damaged" file of the same name is removed first, because QFile::rename does
        // not overwrite.
        QFile::remove(damaged);
        QFile::rename(partial, damaged);
        return failed(folder, taken, damaged, u"The back-up is damaged: "_s + problem);
    }
    if (!QFile::rename(partial, target))
        return failed(folder, taken, target, u"The back-up could not be given its name."_s);
    // Rotation runs only after a good back-up has its final name; a failed one leaves the folder
    // unrotated.
    BackupOutcome outcome{true, target, {}, folder.rotate(policy)};
    folder.log(taken, u"ok "_s + target);
    for (const QString &removed : std::as_const(outcome.removed))
        folder.log(taken, u"removed "_s + removed);
    return outcome;
}

} // namespace ShopBackup
