/*
 * Reads the summary of a SQLite back-up for the restore list and puts a back-up in place of a shop
 * file. A restore checks the back-up, refuses while journal files lie beside the shop, copies the
 * back-up beside the target as ".restoring", moves the current file and its journals aside under a
 * timestamped name, then renames the copy into place.
 */
#include "backup/shop_restore.h"

#include "backup/backup_folder.h"
#include "backup/sqlite_backup.h"
#include "data/database.h"

#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

const QStringList JournalSuffixes = {u"-wal"_s, u"-shm"_s, u"-journal"_s};

std::optional<qint64> billCount(const QString &path, QString *error)
{
    auto db = Database::open(path, error, Database::OpenMode::Inspect);
    if (!db)
        return std::nullopt;
    // Counts SaleOrder rows on an inspect-mode connection; a failed count takes its reason from
    // the connection's last error.
    const std::optional<qint64> count = db->rowCount(u"SaleOrder"_s);
    if (!count)
        *error = db->lastError();
    return count;
}

// A journal file left beside a closed shop still holds its last writes: it moves with the file.
bool moveAside(const QString &target, const QString &aside, QString *error)
{
    if (!QFile::rename(target, aside)) {
        *error = u"The shop file %1 could not be moved aside."_s.arg(target);
        return false;
    }
    for (const QString &suffix : JournalSuffixes) {
        if (QFileInfo::exists(target + suffix) && !QFile::rename(target + suffix, aside + suffix)) {
            *error = u"The shop's journal %1 could not be moved aside."_s.arg(target + suffix);
            return false;
        }
    }
    return true;
}

bool inUse(const QString &target)
{
    for (const QString &suffix : JournalSuffixes) {
        if (QFileInfo::exists(target + suffix))
            return true;
    }
    return false;
}

} // namespace

namespace ShopRestore {

BackupSummary summary(const QString &backupPath)
{
    // bills starts at -1 and stays so when the check or the count fails; the date comes from the
    // file name, or from the file's modification time when the name gives none.
    BackupSummary read{backupPath, BackupFolder::takenFromName(QFileInfo(backupPath).fileName()), -1, {}};
    if (!read.taken.isValid())
        read.taken = QFileInfo(backupPath).lastModified();
    if (!SqliteBackup::check(backupPath, &read.problem))
        return read;
    read.bills = billCount(backupPath, &read.problem).value_or(-1);
    return read;
}

RestoreOutcome restore(const QString &backupPath, const QString &target, const QDateTime &now)
{
    RestoreOutcome outcome;
    QString problem;
    if (!SqliteBackup::check(backupPath, &problem)) {
        outcome.error = u"The back-up %1 is damaged: %2"_s.arg(backupPath, problem);
        return outcome;
    }
    const bool present = QFileInfo::exists(target);
    if (present && inUse(target)) {
        outcome.error = u"%1 is still in use by another program: close it first."_s.arg(target);
        return outcome;
    }
    const QString incoming = target + u".restoring"_s;
    QFile::remove(incoming);
    // The copy is made before anything is moved, so a failed copy leaves the shop as it was.
    if (!SqliteBackup::copy(backupPath, incoming, &outcome.error))
        return outcome;
    if (present) {
        const QString aside = target + u".before-restore-"_s + now.toString(u"yyyyMMdd-HHmmss"_s);
        if (!moveAside(target, aside, &outcome.error)) {
            QFile::remove(incoming);
            return outcome;
        }
        outcome.keptAside = aside;
    }
    // A failure here leaves the old file already aside and the copy under ".restoring", as the
    // message says.
    if (!QFile::rename(incoming, target)) {
        outcome.error = u"The back-up could not be put in place of %1; it is in %2."_s.arg(target, incoming);
        return outcome;
    }
    outcome.restored = true;
    return outcome;
}

} // namespace ShopRestore
