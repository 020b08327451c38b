#include "database.h"

#include "failure_log.h"

#include <QAtomicInt>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QUrl>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace {

QString nextConnectionName()
{
    static QAtomicInt counter;
    return u"ombrapos-%1"_s.arg(counter.fetchAndAddRelaxed(1));
}

QString engineText(const QSqlError &error)
{
    const QString database = error.databaseText().trimmed();
    return database.isEmpty() ? error.text().trimmed() : database;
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
    db.setHostName(host);
    if (url.port() > 0)
        db.setPort(url.port());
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
    return connection.startsWith(u"postgresql://") || connection.startsWith(u"postgres://");
}

std::unique_ptr<Database> Database::open(const QString &connection, QString *error, OpenMode mode)
{
    const bool server = isServerConnection(connection);
    const QString driver = server ? u"QPSQL"_s : u"QSQLITE"_s;
    if (!QSqlDatabase::isDriverAvailable(driver)) {
        *error = u"The Qt Sql driver %1 is not installed."_s.arg(driver);
        return nullptr;
    }

    const QString name = nextConnectionName();
    QSqlDatabase db = QSqlDatabase::addDatabase(driver, name);
    QString shownText = connection;
    if (server) {
        if (!configureServer(db, connection, &shownText)) {
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
            *error = u"Not a valid server address: %1"_s.arg(connection);
            return nullptr;
        }
    } else {
        const bool exists = QFileInfo::exists(connection);
        if (mode == OpenMode::Existing && !exists)
            *error = u"The database file %1 does not exist."_s.arg(connection);
        else if (mode == OpenMode::CreateNew && exists)
            *error = u"The file %1 already exists."_s.arg(connection);
        if (!error->isEmpty()) {
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
            return nullptr;
        }
        db.setDatabaseName(connection);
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
    if (engine == Engine::Sqlite) {
        // a sale committed is a sale kept, even if the power fails right after
        if (!result->exec(u"PRAGMA journal_mode=WAL"_s) || !result->exec(u"PRAGMA synchronous=FULL"_s)) {
            *error = result->lastError();
            return nullptr;
        }
    }
    return result;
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
    if (m_inTransaction)
        rollback();
    const QString name = m_db.connectionName();
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
}

bool Database::fail(const QString &text)
{
    m_lastError = text;
    return false;
}

std::optional<QSqlQuery> Database::run(const QString &sql, const QVariantList &values)
{
    auto query = prepare(sql);
    if (!query || !execPrepared(*query, values))
        return std::nullopt;
    return query;
}

std::optional<QSqlQuery> Database::prepare(const QString &sql)
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!query.prepare(sql)) {
        fail(engineText(query.lastError()));
        return std::nullopt;
    }
    return query;
}

bool Database::execPrepared(QSqlQuery &query, const QVariantList &values)
{
    for (qsizetype i = 0; i < values.size(); ++i)
        query.bindValue(int(i), values.at(i));
    if (!query.exec())
        return fail(engineText(query.lastError()));
    m_lastError.clear();
    return true;
}

bool Database::exec(const QString &sql, const QVariantList &values)
{
    if (values.isEmpty()) {
        // statements without values (PRAGMA, VACUUM, DDL) need no preparing
        QSqlQuery query(m_db);
        if (!query.exec(sql))
            return fail(engineText(query.lastError()));
        m_lastError.clear();
        return true;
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
    return query->next() ? query->value(0) : QVariant();
}

bool Database::execOrLog(const QString &sql, const QVariantList &values, const QString &purpose)
{
    if (exec(sql, values))
        return true;
    FailureLog::record(purpose, m_lastError);
    return false;
}

bool Database::beginTransaction()
{
    if (m_inTransaction)
        return fail(u"A transaction is already open on this connection."_s);
    if (!exec(m_dialect->beginTransactionSql()))
        return false;
    m_inTransaction = true;
    return true;
}

bool Database::commit()
{
    if (!m_inTransaction)
        return fail(u"No transaction is open on this connection."_s);
    if (!exec(u"COMMIT"_s)) {
        const QString reason = m_lastError;
        rollback();
        return fail(reason);
    }
    m_inTransaction = false;
    return true;
}

bool Database::rollback()
{
    if (!m_inTransaction)
        return fail(u"No transaction is open on this connection."_s);
    m_inTransaction = false;
    return exec(u"ROLLBACK"_s);
}

QStringList Database::tableNames() const
{
    return m_db.tables(QSql::Tables);
}

bool Database::hasTable(const QString &table) const
{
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
    if (hasField(table, field.name))
        return true;
    return exec(m_dialect->addColumnSql(table, field));
}

bool Database::relaxDurability()
{
    return m_engine != Engine::Sqlite
           || (exec(u"PRAGMA journal_mode=MEMORY"_s) && exec(u"PRAGMA synchronous=OFF"_s));
}

bool Database::compact()
{
    if (m_inTransaction)
        return fail(u"Cannot compact inside a transaction."_s);
    return m_dialect->compact(*this);
}

bool Database::vacuumInto(const QString &targetPath)
{
    if (m_engine != Engine::Sqlite)
        return fail(u"Copying into a file works only on a SQLite database."_s);
    if (QFileInfo::exists(targetPath))
        return fail(u"The file %1 already exists."_s.arg(targetPath));
    return run(u"VACUUM INTO ?"_s, {targetPath}).has_value();
}
