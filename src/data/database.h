#pragma once

#include "sql_dialect.h"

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
    enum class OpenMode { Existing, CreateNew };

    // connection: a file path (SQLite) or a "postgresql://user@host:port/db?host=/socket" URI.
    // CreateNew makes a SQLite file that must not exist yet; a server database must exist.
    // Returns nullptr and the reason in *error when the database cannot be opened.
    static std::unique_ptr<Database> open(const QString &connection, QString *error,
                                          OpenMode mode = OpenMode::Existing);
    static bool isServerConnection(const QString &connection);
    // Deletes a closed SQLite file with the journal files SQLite keeps beside it, so
    // that a stale journal is never replayed into a new file of the same name.
    static bool removeSqliteFile(const QString &path, QString *error);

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
    void setLastError(const QString &text) { m_lastError = text; }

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
    std::optional<QSqlQuery> run(const QString &sql, const QVariantList &values);

    Engine m_engine;
    std::unique_ptr<SqlDialect> m_dialect;
    QSqlDatabase m_db;
    QString m_connectionText;
    QString m_lastError;
    bool m_inTransaction = false;
};
