/*
 * Wraps a named QSqlDatabase connection to a SQLite file or a PostgreSQL server and keeps the last
 * error text and its kind after each step. Statements go through prepare and execPrepared; run
 * retries once when the failure was a lost connection outside a transaction, and ensureConnected
 * reopens the connection before the next step. Transactions are tracked in m_inTransaction, so a
 * lost connection inside one is never silently replaced. Each connection gets a unique name and is
 * removed from Qt's registry when opening fails or the object is destroyed.
 */
#include "data/database.h"

#include "core/failure_log.h"

#include <QAtomicInt>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QUrl>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace {

constexpr int ServerConnectSeconds = 10;

// Qt keys connections by name, so each Database needs its own; the atomic counter keeps names
// distinct across threads.
QString nextConnectionName()
{
    static QAtomicInt counter;
    return u"ombrapos-%1"_s.arg(counter.fetchAndAddRelaxed(1));
}

QString engineText(const QSqlError &error)
{
    // Prefers the engine's own message over Qt's combined text.
    const QString database = error.databaseText().trimmed();
    return database.isEmpty() ? error.text().trimmed() : database;
}

// What the driver says when the server has gone or cannot be reached (libpq texts, no SQLSTATE).
bool saysConnectionLost(const QString &text)
{
    static const QStringList signs = {
        u"server closed the connection"_s, u"no connection to the server"_s, u"terminating connection"_s,
        u"could not send data to server"_s, u"could not receive data from server"_s,
        u"connection to server"_s, u"could not connect to server"_s, u"Connection refused"_s,
        u"the database system is shutting down"_s, u"the database system is starting up"_s,
        u"connection pointer is NULL"_s,
    };
    for (const QString &sign : signs) {
        if (text.contains(sign, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

Database::Failure failureOf(const QSqlError &error, Database::Engine engine)
{
    // Classifies by native code first and by message text where the driver gives no code.
    const QString code = error.nativeErrorCode();
    const QString text = error.text();
    // SQLITE_FULL; PostgreSQL disk_full and out-of-space texts
    if ((engine == Database::Engine::Sqlite && code == u"13") || code == u"53100"
        || text.contains(u"database or disk is full"_s, Qt::CaseInsensitive)
        || text.contains(u"No space left on device"_s, Qt::CaseInsensitive))
        return Database::Failure::DiskFull;
    // connection exceptions (class 08) and the server shutting down or starting (57P01..57P03)
    if (engine == Database::Engine::Postgres
        && (error.type() == QSqlError::ConnectionError || code.startsWith(u"08"_s) || code == u"57P01"
            || code == u"57P02" || code == u"57P03" || saysConnectionLost(text)))
        return Database::Failure::ConnectionLost;
    return Database::Failure::Other;
}

// Applies a postgresql:// URI to a QPSQL connection; false when it is not one.
bool configureServer(QSqlDatabase &db, const QString &connection, QString *shownText)
{
    const QUrl url(connection);
    if (!url.isValid() || (url.scheme() != u"postgresql" && url.scheme() != u"postgres"))
        return false;
    QString host = url.host();
    QStringList options;
    const QUrlQuery query(url);
    for (const auto &[key, value] : query.queryItems(QUrl::FullyDecoded)) {
        if (key == u"host")
            host = value;
        else
            options << key + u'=' + value;
    }
    // a server out of reach is told within seconds, not after the system's long wait
    if (!query.hasQueryItem(u"connect_timeout"_s))
        options << u"connect_timeout=%1"_s.arg(ServerConnectSeconds);
    db.setHostName(host);
    if (url.port() > 0)
        db.setPort(url.port());
    // The URL path starts with a slash, which mid(1) drops to leave the database name.
    db.setDatabaseName(url.path().mid(1));
    db.setUserName(url.userName());
    db.setPassword(url.password());
    db.setConnectOptions(options.join(u';'));
    *shownText = url.toString(QUrl::RemovePassword);
    return true;
}

} // namespace

bool Database::isServerConnection(const QString &connection)
{
    // A prefix test only; whether the address is well formed is checked later by configureServer.
    return connection.startsWith(u"postgresql://") || connection.startsWith(u"postgres://");
}

std::unique_ptr<Database> Database::open(const QString &connection, QString *error, OpenMode mode)
{
    const bool server = isServerConnection(connection);
    const QString driver = server ? u"QPSQL"_s : u"QSQLITE"_s;
    // Checked before registering a connection, so a missing driver leaves nothing to remove.
    if (!QSqlDatabase::isDriverAvailable(driver)) {
        *error = u"The Qt Sql driver %1 is not installed."_s.arg(driver);
        return nullptr;
    }

    const QString name = nextConnectionName();
    QSqlDatabase db = QSqlDatabase::addDatabase(driver, name);
    QString shownText = connection;
    if (server) {
        if (!configureServer(db, connection, &shownText)) {
            // Qt requires that no copy of the QSqlDatabase be alive when removeDatabase runs,
            // hence the reset first.
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
            *error = u"Not a valid server address: %1"_s.arg(connection);
            return nullptr;
        }
    } else {
        const bool exists = QFileInfo::exists(connection);
        QString refusal;
        // Existing needs the path to exist, Inspect needs a regular file, and CreateNew refuses a
        // path that exists.
        if ((mode == OpenMode::Existing && !exists) || (mode == OpenMode::Inspect && !QFileInfo(connection).isFile()))
            refusal = u"The database file %1 does not exist."_s.arg(connection);
        else if (mode == OpenMode::CreateNew && exists)
            refusal = u"The file %1 already exists."_s.arg(connection);
        if (!refusal.isEmpty()) {
            *error = refusal;
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
            return nullptr;
        }
        db.setDatabaseName(connection);
        // A locked SQLite file is waited on for up to 5000 ms before a statement fails.
        db.setConnectOptions(u"QSQLITE_BUSY_TIMEOUT=5000"_s);
    }

    if (!db.open()) {
        *error = engineText(db.lastError());
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        return nullptr;
    }

    const Engine engine = server ? Engine::Postgres : Engine::Sqlite;
    std::unique_ptr<Database> result(new Database(engine, SqlDialect::forDriver(driver), db, shownText));
    if (engine == Engine::Sqlite && mode != OpenMode::Inspect) {
        // a sale committed is a sale kept, even if the power fails right after
        if (!result->exec(u"PRAGMA journal_mode=WAL"_s) || !result->exec(u"PRAGMA synchronous=FULL"_s)) {
            *error = result->lastError();
            // Returning here destroys result, whose destructor closes and unregisters the
            // connection.
            return nullptr;
        }
    }
    return result;
}

std::unique_ptr<Database> Database::openCopy(const QString &connectionName, const QString &connectionText,
                                             QString *error)
{
    const QString name = nextConnectionName();
    // cloneDatabase copies an existing connection's settings, so the copy opens a second session
    // to the same database.
    QSqlDatabase db = QSqlDatabase::cloneDatabase(connectionName, name);
    if (!db.open()) {
        *error = engineText(db.lastError());
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        return nullptr;
    }
    const QString driver = db.driverName();
    // Only QPSQL counts as a server; every other driver is treated as SQLite.
    const Engine engine = driver == u"QPSQL" ? Engine::Postgres : Engine::Sqlite;
    return std::unique_ptr<Database>(new Database(engine, SqlDialect::forDriver(driver), db, connectionText));
}

Database::Database(Engine engine, std::unique_ptr<SqlDialect> dialect, QSqlDatabase db, QString connectionText)
    : m_engine(engine)
    , m_dialect(std::move(dialect))
    , m_db(std::move(db))
    , m_connectionText(std::move(connectionText))
{
}

Database::~Database()
{
    // An open transaction is rolled back before the connection closes.
    if (m_inTransaction)
        rollback();
    const QString name = m_db.connectionName();
    m_db.close();
    // The handle is released before removeDatabase for the same reason as in open.
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
}

bool Database::fail(const QString &text)
{
    m_lastError = text;
    // Failures worded by this class are never a lost connection or a full disk.
    m_lastFailure = Failure::Other;
    return false;
}

bool Database::fail(const QSqlError &error)
{
    m_lastError = engineText(error);
    m_lastFailure = failureOf(error, m_engine);
    // a driver that found its connection broken, even while freeing a statement, fails every later step without a word
    if (!m_db.isOpen())
        m_lastFailure = Failure::ConnectionLost;
    // An empty driver message is replaced so callers always have text to show.
    if (m_lastError.isEmpty())
        m_lastError = m_lastFailure == Failure::ConnectionLost ? u"The connection to the database was lost."_s
                                                               : u"The database refused the step without a reason."_s;
    // The flag makes the next ensureConnected reconnect before any further step.
    if (m_lastFailure == Failure::ConnectionLost)
        m_connectionLost = true;
    return false;
}

bool Database::succeeded()
{
    m_lastError.clear();
    m_lastFailure = Failure::None;
    return true;
}

bool Database::mayRetry() const
{
    // Outside a transaction only: work done earlier in one went with the lost session. A reconnect
    // that already failed stops further retries.
    return m_lastFailure == Failure::ConnectionLost && !m_inTransaction && !m_unreachable;
}

bool Database::reconnect()
{
    m_db.close();
    // A failed reopen stays a lost connection and sets m_unreachable, so mayRetry refuses a second
    // attempt while later steps still try one reconnect each.
    if (!m_db.open()) {
        fail(m_db.lastError());
        m_lastFailure = Failure::ConnectionLost;
        m_connectionLost = true;
        m_unreachable = true;
        return false;
    }
    m_connectionLost = false;
    m_unreachable = false;
    ++m_generation;
    FailureLog::record(u"The connection to %1 was lost"_s.arg(m_connectionText), u"connected again"_s);
    return true;
}

bool Database::ensureConnected()
{
    if (!m_db.isOpen())
        m_connectionLost = true;
    // Inside a transaction no reconnect is tried, so the step goes ahead on the broken session and
    // fails.
    return !m_connectionLost || m_inTransaction || reconnect();
}

std::optional<QSqlQuery> Database::run(const QString &sql, const QVariantList &values)
{
    // A second attempt reconnects first, because the failure left m_connectionLost set and runOnce
    // starts with ensureConnected.
    auto query = runOnce(sql, values);
    if (query || !mayRetry())
        return query;
    return runOnce(sql, values);
}

std::optional<QSqlQuery> Database::runOnce(const QString &sql, const QVariantList &values)
{
    auto query = prepare(sql);
    if (!query || !execPrepared(*query, values))
        return std::nullopt;
    return query;
}

std::optional<QSqlQuery> Database::prepare(const QString &sql)
{
    if (!ensureConnected())
        return std::nullopt;
    QSqlQuery query(m_db);
    // Forward-only reading lets the driver avoid caching every row.
    query.setForwardOnly(true);
    if (!query.prepare(sql)) {
        fail(query.lastError());
        return std::nullopt;
    }
    return query;
}

bool Database::execPrepared(QSqlQuery &query, const QVariantList &values)
{
    // Values bind by position, so their order must match the placeholders in sql.
    for (qsizetype i = 0; i < values.size(); ++i)
        query.bindValue(int(i), values.at(i));
    if (!query.exec())
        return fail(query.lastError());
    return succeeded();
}

bool Database::execUnprepared(const QString &sql)
{
    if (!ensureConnected())
        return false;
    QSqlQuery query(m_db);
    if (!query.exec(sql))
        return fail(query.lastError());
    return succeeded();
}

bool Database::exec(const QString &sql, const QVariantList &values)
{
    // Statements with no values run unprepared, with the same single retry as run.
    if (values.isEmpty()) {
        // statements without values (PRAGMA, VACUUM, DDL) need no preparing
        if (execUnprepared(sql) || !mayRetry())
            return m_lastFailure == Failure::None;
        return execUnprepared(sql);
    }
    return run(sql, values).has_value();
}

std::optional<QSqlQuery> Database::runTyped(const QString &sql)
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!query.exec(sql)) {
        fail(engineText(query.lastError()));
        return std::nullopt;
    }
    return query;
}

std::optional<int> Database::execCounted(const QString &sql, const QVariantList &values)
{
    auto query = run(sql, values);
    if (!query)
        return std::nullopt;
    // Returns the driver's affected-row count, which can be -1 when the driver cannot tell.
    return query->numRowsAffected();
}

std::optional<QSqlQuery> Database::query(const QString &sql, const QVariantList &values)
{
    return run(sql, values);
}

std::optional<QVariant> Database::scalar(const QString &sql, const QVariantList &values)
{
    auto query = run(sql, values);
    if (!query)
        return std::nullopt;
    // A statement with no rows yields an invalid QVariant; nullopt means the statement itself
    // failed.
    return query->next() ? query->value(0) : QVariant();
}

bool Database::execOrLog(const QString &sql, const QVariantList &values, const QString &purpose)
{
    if (exec(sql, values))
        return true;
    // The failure is logged under purpose as well as kept in m_lastError.
    FailureLog::record(purpose, m_lastError);
    return false;
}

bool Database::beginTransaction()
{
    // Nested transactions are refused, not counted.
    if (m_inTransaction)
        return fail(u"A transaction is already open on this connection."_s);
    // The dialect supplies the begin statement for its engine.
    if (!exec(m_dialect->beginTransactionSql()))
        return false;
    m_inTransaction = true;
    return true;
}

bool Database::commit()
{
    if (!m_inTransaction)
        return fail(u"No transaction is open on this connection."_s);
    // A failed COMMIT is rolled back so the flag and the server agree, and the commit's error
    // stays the one reported.
    if (!execUnprepared(u"COMMIT"_s)) {
        rollback();
        return false;
    }
    m_inTransaction = false;
    return true;
}

// Keeps the failure that made the work roll back as the one to report.
bool Database::rollback()
{
    if (!m_inTransaction)
        return fail(u"No transaction is open on this connection."_s);
    // Cleared first so a failing ROLLBACK cannot leave the object thinking a transaction is still
    // open.
    m_inTransaction = false;
    // execUnprepared overwrites the error on success or failure, so the cause is saved and
    // restored.
    const QString cause = m_lastError;
    const Failure causeKind = m_lastFailure;
    // a lost connection took its transaction with it
    const bool rolledBack = m_connectionLost || execUnprepared(u"ROLLBACK"_s);
    m_lastError = cause;
    m_lastFailure = causeKind;
    return rolledBack;
}

QStringList Database::tableNames() const
{
    return m_db.tables(QSql::Tables);
}

bool Database::hasTable(const QString &table) const
{
    // Matches case-insensitively, as hasField does for columns.
    return tableNames().contains(table, Qt::CaseInsensitive);
}

bool Database::hasField(const QString &table, const QString &field)
{
    const auto list = fields(table);
    if (!list)
        return false;
    for (const FieldInfo &info : *list) {
        if (info.name.compare(field, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

std::optional<qint64> Database::rowCount(const QString &table)
{
    // COUNT(*) reads the whole table; the name is quoted by the dialect.
    const auto count = scalar(u"SELECT COUNT(*) FROM "_s + m_dialect->quoteName(table));
    if (!count)
        return std::nullopt;
    return count->toLongLong();
}

std::optional<QList<FieldInfo>> Database::fields(const QString &table)
{
    return m_dialect->fields(*this, table);
}

bool Database::createTable(const TableDef &table)
{
    // Failures carry the table's name ahead of the driver's text.
    if (!exec(m_dialect->createTableSql(table)))
        return fail(u"%1: %2"_s.arg(table.name, m_lastError));
    for (const QString &statement : m_dialect->createIndexSql(table)) {
        if (!exec(statement))
            return fail(u"%1: %2"_s.arg(table.name, m_lastError));
    }
    return true;
}

bool Database::removeSqliteFile(const QString &path, QString *error)
{
    // Deletes the main file and the WAL, shared-memory and journal files SQLite may leave beside
    // it; a missing one is skipped.
    for (const QString &suffix : {u""_s, u"-wal"_s, u"-shm"_s, u"-journal"_s}) {
        QFile file(path + suffix);
        if (file.exists() && !file.remove()) {
            *error = u"Cannot delete the file %1: %2"_s.arg(file.fileName(), file.errorString());
            return false;
        }
    }
    return true;
}

bool Database::addColumnIfMissing(const QString &table, const FieldDef &field)
{
    if (!hasTable(table))
        return fail(u"no such table: %1"_s.arg(table));
    // A column already present counts as success, so the call can be repeated.
    if (hasField(table, field.name))
        return true;
    return exec(m_dialect->addColumnSql(table, field));
}

bool Database::relaxDurability()
{
    // On SQLite trades crash safety for speed: no on-disk journal, no syncs and a cache of 131072
    // KiB, as a negative cache_size is in KiB. Other engines are left unchanged and give true.
    return m_engine != Engine::Sqlite
           || (exec(u"PRAGMA journal_mode=MEMORY"_s) && exec(u"PRAGMA synchronous=OFF"_s)
               && exec(u"PRAGMA cache_size=-131072"_s));
}

bool Database::compact()
{
    if (m_inTransaction)
        return fail(u"Cannot compact inside a transaction."_s);
    // Compacting is left to the dialect for its engine.
    return m_dialect->compact(*this);
}

bool Database::vacuumInto(const QString &targetPath)
{
    if (m_engine != Engine::Sqlite)
        return fail(u"Copying into a file works only on a SQLite database."_s);
    // Refused here with a clear message, since VACUUM INTO will not write over an existing file.
    if (QFileInfo::exists(targetPath))
        return fail(u"The file %1 already exists."_s.arg(targetPath));
    return run(u"VACUUM INTO ?"_s, {targetPath}).has_value();
}
