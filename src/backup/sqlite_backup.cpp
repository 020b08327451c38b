#include "backup/sqlite_backup.h"

#include <QFile>
#include <QStringList>
#include <QThread>

#include <sqlite3.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// 200 tries of 50 ms, about 10 s, serve both as each connection's busy timeout and as the retry
// loop in copyPages.
constexpr int BusyWaitMs = 50;
constexpr int BusyTries = 200;

struct CloseConnection
{
    void operator()(sqlite3 *connection) const { sqlite3_close(connection); }
};
using Connection = std::unique_ptr<sqlite3, CloseConnection>;

Connection openFile(const QString &path, int flags, QString *error)
{
    sqlite3 *raw = nullptr;
    const int opened = sqlite3_open_v2(QFile::encodeName(path).constData(), &raw, flags, nullptr);
    // The handle is owned before the error check: SQLite may hand back a connection even when the
    // open fails, and it must still be closed.
    Connection connection(raw);
    if (opened != SQLITE_OK) {
        *error = raw ? QString::fromUtf8(sqlite3_errmsg(raw)) : QString::fromUtf8(sqlite3_errstr(opened));
        return nullptr;
    }
    sqlite3_busy_timeout(raw, BusyWaitMs * BusyTries);
    return connection;
}

// Copies every page in one step: one read snapshot, so a writer's commit meanwhile neither
// restarts the copy nor gets into it halfway.
bool copyPages(sqlite3 *source, sqlite3 *target, QString *error)
{
    sqlite3_backup *backup = sqlite3_backup_init(target, "main", source, "main");
    if (!backup) {
        *error = QString::fromUtf8(sqlite3_errmsg(target));
        return false;
    }
    int stepped = SQLITE_OK;
    for (int attempt = 0; attempt < BusyTries; ++attempt) {
        // A page count of -1 copies all remaining pages in one step; a busy or locked result
        // sleeps and retries up to BusyTries times, and any other result ends the loop.
        stepped = sqlite3_backup_step(backup, -1);
        if (stepped != SQLITE_BUSY && stepped != SQLITE_LOCKED)
            break;
        QThread::msleep(BusyWaitMs);
    }
    // Finish is called whatever the step gave, to free the back-up object; success is judged by
    // the step's own code.
    sqlite3_backup_finish(backup);
    if (stepped != SQLITE_DONE) {
        *error = QString::fromUtf8(sqlite3_errstr(stepped));
        return false;
    }
    return true;
}

bool execute(sqlite3 *connection, const char *sql, QString *error)
{
    if (sqlite3_exec(connection, sql, nullptr, nullptr, nullptr) == SQLITE_OK)
        return true;
    *error = QString::fromUtf8(sqlite3_errmsg(connection));
    return false;
}

} // namespace

namespace SqliteBackup {

bool copy(const QString &sourcePath, const QString &targetPath, QString *error)
{
    if (!QFile::exists(sourcePath)) {
        *error = u"The shop file %1 does not exist."_s.arg(sourcePath);
        return false;
    }
    // An existing target is refused, so nothing is overwritten and the removal on failure below
    // only deletes a file this call created.
    if (QFile::exists(targetPath)) {
        *error = u"The file %1 already exists."_s.arg(targetPath);
        return false;
    }
    bool copied = false;
    {
        const Connection source = openFile(sourcePath, SQLITE_OPEN_READONLY, error);
        const Connection target
            = source ? openFile(targetPath, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, error) : nullptr;
        // a back-up is a single file: no write-ahead log may be left beside it
        copied = target && copyPages(source.get(), target.get(), error)
                 && execute(target.get(), "PRAGMA journal_mode=DELETE", error);
    }
    // A failed copy's target is removed only after both connections closed at the end of the block
    // above.
    if (!copied)
        QFile::remove(targetPath);
    return copied;
}

bool check(const QString &path, QString *problem)
{
    const Connection connection = openFile(path, SQLITE_OPEN_READONLY, problem);
    if (!connection)
        return false;
    sqlite3_stmt *raw = nullptr;
    if (sqlite3_prepare_v2(connection.get(), "PRAGMA integrity_check", -1, &raw, nullptr) != SQLITE_OK) {
        *problem = QString::fromUtf8(sqlite3_errmsg(connection.get()));
        return false;
    }
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt *)> statement(raw, sqlite3_finalize);
    QStringList found;
    int stepped = SQLITE_ROW;
    while ((stepped = sqlite3_step(statement.get())) == SQLITE_ROW)
        found << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement.get(), 0)));
    if (stepped != SQLITE_DONE) {
        *problem = QString::fromUtf8(sqlite3_errmsg(connection.get()));
        return false;
    }
    // A clean file gives exactly one row, "ok"; any other rows describe problems and become the
    // reason, joined by "; ".
    if (found == QStringList{u"ok"_s})
        return true;
    *problem = found.join(u"; "_s);
    return false;
}

} // namespace SqliteBackup
