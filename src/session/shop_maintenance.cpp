/*
 * Compacts and backs up the shop database. A SQLite file is compacted into a ".compacting" copy
 * beside it, and that copy passes a series of checks (it opens and passes quick_check, is flushed,
 * and the original has no journal files) before one rename puts it in place. A server database is
 * compacted through the open connection. Back-ups use vacuumInto for SQLite, or run pg_dump with
 * the password in its environment for PostgreSQL. compact closes and reopens the caller's
 * Database, so any handle held elsewhere must not be used across the call.
 */
#include "session/shop_maintenance.h"

#include "data/database_maintenance.h"
#include "session/shop_connection.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// Makes sure the compacted copy is on the disk before it takes the original's place.
bool flushToDisk(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
#ifdef Q_OS_UNIX
    // Only Unix syncs the data explicitly. Elsewhere, being able to open the file is taken as
    // enough.
    if (::fsync(file.handle()) != 0) {
        *error = u"Cannot write %1 to the disk."_s.arg(path);
        return false;
    }
#endif
    return true;
}

// Another program holding the file open keeps SQLite's journal files beside it; replacing the
// file under it would lose that program's writes or mix them into the new file.
bool sqliteFileIsIdle(const QString &path, QString *error)
{
    // Any one of these files next to the original counts as use by another program.
    for (const QString &suffix : {u"-wal"_s, u"-shm"_s, u"-journal"_s}) {
        if (QFileInfo::exists(path + suffix)) {
            *error = u"%1 is still in use by another program."_s.arg(path);
            return false;
        }
    }
    return true;
}

bool copyOpens(const QString &path, QString *error)
{
    auto copy = Database::open(path, error);
    if (!copy)
        return false;
    // A sound file gives the single row "ok". Otherwise the first problem it reports, or the
    // query's own error, becomes the reason.
    const std::optional<QVariant> check = copy->scalar(u"PRAGMA quick_check"_s);
    if (!check || check->toString() != u"ok") {
        *error = check ? check->toString() : copy->lastError();
        return false;
    }
    return true;
}

bool replaceFile(const QString &replacement, const QString &original, QString *error)
{
    std::error_code code;
    // std::filesystem::rename replaces an existing target. The UTF-16 conversion keeps non-ASCII
    // paths intact.
    std::filesystem::rename(std::filesystem::path(replacement.toStdU16String()),
                            std::filesystem::path(original.toStdU16String()), code);
    if (code) {
        *error = QString::fromStdString(code.message());
        return false;
    }
    return true;
}

bool compactFile(const QString &path, QString *error)
{
    // For example, "shop.db" is compacted into "shop.db.compacting". A copy left over from an
    // earlier run is removed first.
    const QString copy = path + u".compacting"_s;
    if (!Database::removeSqliteFile(copy, error))
        return false;
    // Each step runs only after the previous one succeeds. The idle check comes last before the
    // rename, so it is as close to the replacement as possible.
    const bool compacted = DatabaseMaintenance::compactInto(path, copy, error) && copyOpens(copy, error)
                           && flushToDisk(copy, error) && sqliteFileIsIdle(path, error)
                           && replaceFile(copy, path, error);
    if (!compacted) {
        // Removal errors are ignored so that *error keeps the reason the compaction failed.
        QString ignored;
        Database::removeSqliteFile(copy, &ignored);
    }
    return compacted;
}

bool dumpServer(Database &shop, const QString &target, const QString &serverPassword, QString *error)
{
    const QString pgDump = QStandardPaths::findExecutable(u"pg_dump"_s);
    if (pgDump.isEmpty()) {
        *error = u"pg_dump is not installed: install the PostgreSQL client programs "
                 "(package postgresql-client) to back up a shop kept on a server."_s;
        return false;
    }
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The password goes through the environment, and the address is passed without a password, so
    // it does not appear in pg_dump's arguments.
    if (!serverPassword.isEmpty())
        environment.insert(u"PGPASSWORD"_s, serverPassword);
    process.setProcessEnvironment(environment);
    process.start(pgDump, {u"--format=custom"_s, u"--file"_s, target, u"--dbname"_s,
                           ShopConnection::withoutPassword(shop.connectionText())});
    // There is no time limit. A crash or a non-zero exit counts as failure, and pg_dump's own
    // error text is preferred over QProcess's.
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        *error = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
        if (error->isEmpty())
            *error = process.errorString();
        // A partial archive is removed, so a later back-up to the same name is not refused as
        // existing.
        QFile::remove(target);
        return false;
    }
    return true;
}

} // namespace

namespace ShopMaintenance {

QString backUpTitle()
{
    return u"สำรองแฟ้มข้อมูล"_s;
}

QString backUpExistsText()
{
    return u"แฟ้มข้อมูลนี้มีอยู่แล้ว...!\nระบบจะไม่ดำเนินการตามคำสั่งของท่าน\nโปรดระบุแฟ้มสำรองใหม่อีกครั้ง..."_s;
}

QString doneText()
{
    return u"ระบบได้ดำเนินการเสร็จเรียบร้อยแล้ว"_s;
}

QString compactTitle()
{
    return u"กระชับแฟ้มข้อมูล"_s;
}

QString backUpFilter(Database::Engine engine)
{
    return engine == Database::Engine::Sqlite ? u"Shop Database Files (*.db)"_s
                                              : u"PostgreSQL Archive Files (*.dump)"_s;
}

bool compact(std::unique_ptr<Database> &shop, const QString &connection, QString *error)
{
    if (Database::isServerConnection(connection)) {
        // A null shop and a failed compaction both end here. A server shop is not reopened.
        if (shop && shop->compact())
            return true;
        *error = shop ? shop->lastError() : u"The shop database is not open."_s;
        return false;
    }
    // The file must be closed before it can be replaced.
    shop.reset();
    const bool compacted = compactFile(connection, error);
    QString reopenError;
    // The file is reopened whether compacting worked or not.
    shop = Database::open(connection, &reopenError);
    // The reopen error replaces *error only after a successful compaction. Otherwise the
    // compaction's reason is kept.
    if (!shop && compacted) {
        *error = reopenError;
        return false;
    }
    return compacted;
}

bool backUp(Database &shop, const QString &target, const QString &serverPassword, QString *error)
{
    // An existing target is refused and never overwritten.
    if (QFileInfo::exists(target)) {
        *error = backUpExistsText();
        return false;
    }
    if (shop.engine() == Database::Engine::Postgres)
        return dumpServer(shop, target, serverPassword, error);
    if (!shop.vacuumInto(target)) {
        *error = shop.lastError();
        return false;
    }
    return true;
}

} // namespace ShopMaintenance
