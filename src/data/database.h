#pragma once

#include "data/sql_dialect.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>

// One open connection to a shop or work database: a SQLite file or a PostgreSQL
// server. Statements take their values as bound parameters; every failure leaves
// the engine's text in lastError().
class Database
{
public:
    enum class Engine { Sqlite, Postgres };
    // Inspect opens an existing SQLite file as it is, its journal untouched, to look at it
    // before anything in it is changed.
    enum class OpenMode { Existing, CreateNew, Inspect };
    // What the last failure came from, for a message that names its cause.
    enum class Failure {
        None,
        DiskFull,        // the disk or the database's space is full
        ConnectionLost,  // the server went away or cannot be reached
        Other,
    };

    // connection: a file path (SQLite) or a "postgresql://user@host:port/db?host=/socket" URI.
    // CreateNew makes a SQLite file that must not exist yet; a server database must exist.
    // Returns nullptr and the reason in *error when the database cannot be opened.
    static std::unique_ptr<Database> open(const QString &connection, QString *error,
                                          OpenMode mode = OpenMode::Existing);
    static bool isServerConnection(const QString &connection);
    // Deletes a closed SQLite file with the journal files SQLite keeps beside it, so
    // that a stale journal is never replayed into a new file of the same name.
    static bool removeSqliteFile(const QString &path, QString *error);

    // Another connection to the same database for the calling thread, since a connection serves
    // only the thread that opened it. connectionName is handle().connectionName() of the
    // original, read on its own thread. nullptr with the reason in *error.
    static std::unique_ptr<Database> openCopy(const QString &connectionName, const QString &connectionText,
                                              QString *error);

    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    Engine engine() const { return m_engine; }
    const SqlDialect &dialect() const { return *m_dialect; }
    // The path or URI it was opened with, without a password.
    QString connectionText() const { return m_connectionText; }
    QSqlDatabase handle() const { return m_db; }

    // Runs one statement; the values replace its "?" placeholders in order.
    bool exec(const QString &sql, const QVariantList &values = {});
    // Runs one statement and returns how many rows it changed; nullopt on failure.
    std::optional<int> execCounted(const QString &sql, const QVariantList &values = {});
    // Runs a query and returns it positioned before its first row.
    std::optional<QSqlQuery> query(const QString &sql, const QVariantList &values = {});
    // First column of the first row; an invalid QVariant when there is no row, nullopt on failure.
    std::optional<QVariant> scalar(const QString &sql, const QVariantList &values = {});
    // A statement a user typed, run as it stands without preparing it, so that statements a
    // server will not prepare (ALTER TABLE, CREATE INDEX...) run too; nullopt on failure.
    std::optional<QSqlQuery> runTyped(const QString &sql);
    // A statement to run many times with execPrepared(), parsed once; nullopt on failure.
    std::optional<QSqlQuery> prepare(const QString &sql);
    // Runs a prepared statement with the values for its "?" placeholders, in order.
    bool execPrepared(QSqlQuery &query, const QVariantList &values);
    // For steps that may fail without stopping the work: a failure is logged with its purpose.
    bool execOrLog(const QString &sql, const QVariantList &values, const QString &purpose);

    QString lastError() const { return m_lastError; }
    void setLastError(const QString &text) { m_lastError = text; m_lastFailure = Failure::Other; }
    Failure lastFailure() const { return m_lastFailure; }

    // A server connection lost is opened again before the next statement, which is then
    // run; a statement outside a transaction that fails because the connection was lost
    // is run once more on the new connection. Statements prepared before a reconnection
    // are void: connectionGeneration() changes with each one.
    int connectionGeneration() const { return m_generation; }
    // The last statement failed because the connection was lost, outside a transaction:
    // nothing of it was kept, and it may be run again.
    bool mayRetry() const;
    // Opens a lost server connection again, unless inside a transaction; false when the
    // server cannot be reached. Statements run through this class do it themselves.
    bool ensureConnected();

    bool beginTransaction();
    bool commit();
    bool rollback();
    bool inTransaction() const { return m_inTransaction; }

    QStringList tableNames() const;
    bool hasTable(const QString &table) const;
    bool hasField(const QString &table, const QString &field);
    std::optional<qint64> rowCount(const QString &table);
    std::optional<QList<FieldInfo>> fields(const QString &table);

    // Creates a table and its indexes; false at the first failing statement.
    bool createTable(const TableDef &table);
    // Adds a column unless the table already has it (whatever its letter case).
    bool addColumnIfMissing(const QString &table, const FieldDef &field);

    // For scratch files rebuilt at every start: writes stop waiting for the disk, and no
    // write-ahead log checkpoint stalls a scan now and then. A SQLite setting; a server keeps its own durability.
    bool relaxDurability();
    // Reclaims free space in place (SQLite VACUUM, PostgreSQL VACUUM).
    bool compact();
    // Writes a compacted, consistent copy to a new SQLite file; SQLite only.
    bool vacuumInto(const QString &targetPath);

private:
    Database(Engine engine, std::unique_ptr<SqlDialect> dialect, QSqlDatabase db, QString connectionText);
    bool fail(const QString &text);
    bool fail(const QSqlError &error);
    std::optional<QSqlQuery> run(const QString &sql, const QVariantList &values);
    std::optional<QSqlQuery> runOnce(const QString &sql, const QVariantList &values);
    bool execUnprepared(const QString &sql);
    // Opens the lost connection again; false with the reason when the server cannot be reached.
    bool reconnect();
    bool succeeded();

    Engine m_engine;
    std::unique_ptr<SqlDialect> m_dialect;
    QSqlDatabase m_db;
    QString m_connectionText;
    QString m_lastError;
    Failure m_lastFailure = Failure::None;
    bool m_inTransaction = false;
    bool m_connectionLost = false;
    bool m_unreachable = false;     // the last attempt to connect again failed: no retry on it
    int m_generation = 0;
};
