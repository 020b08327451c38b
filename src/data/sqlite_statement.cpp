/*
 * Wraps a prepared sqlite3 statement. prepare takes the raw handle either from a Database's Qt
 * driver or from a SqliteConnection; the bind methods set parameters by position, and run or next
 * steps the statement. Once a run ends, in success or failure, the statement is reset, so it can
 * run again with its bindings kept; failure text is kept for error(). The column readers only mean
 * something after next() has returned true.
 */
#include "data/sqlite_statement.h"

#include "core/money.h"
#include "data/database.h"
#include "data/sqlite_connection.h"

#include <QSqlDriver>

#include <sqlite3.h>

#include <array>

using namespace Qt::StringLiterals;

namespace {

// The Qt SQLite driver exposes its sqlite3 pointer in a QVariant whose type name is sqlite3*; any
// other engine or type gives nullptr rather than a wrong cast.
sqlite3 *connectionOf(Database &db)
{
    if (db.engine() != Database::Engine::Sqlite)
        return nullptr;
    const QVariant handle = db.handle().driver()->handle();
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.data());
}

} // namespace

std::unique_ptr<SqliteStatement> SqliteStatement::prepare(Database &db, const QString &sql, QString *error)
{
    sqlite3 *connection = connectionOf(db);
    if (!connection) {
        *error = u"Not a SQLite connection: "_s + db.connectionText();
        return nullptr;
    }
    return prepareOn(connection, sql, error);
}

std::unique_ptr<SqliteStatement> SqliteStatement::prepare(const SqliteConnection &connection, const QString &sql,
                                                          QString *error)
{
    return prepareOn(connection.handle(), sql, error);
}

std::unique_ptr<SqliteStatement> SqliteStatement::prepareOn(sqlite3 *connection, const QString &sql, QString *error)
{
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt *statement = nullptr;
    // The byte length is passed so the text needs no terminator; statement may be set even on
    // failure, and finalizing a null statement does nothing.
    if (sqlite3_prepare_v2(connection, text.constData(), int(text.size()), &statement, nullptr) != SQLITE_OK) {
        *error = QString::fromUtf8(sqlite3_errmsg(connection));
        sqlite3_finalize(statement);
        return nullptr;
    }
    return std::unique_ptr<SqliteStatement>(new SqliteStatement(connection, statement));
}

SqliteStatement::SqliteStatement(sqlite3 *connection, sqlite3_stmt *statement)
    : m_connection(connection)
    , m_statement(statement)
{
}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(m_statement);
}

void SqliteStatement::bindText(int position, QByteArrayView utf8)
{
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the view may point at a temporary that dies
    // after the call, as the QString overload's does.
    sqlite3_bind_text(m_statement, position, utf8.data(), int(utf8.size()), SQLITE_TRANSIENT);
}

void SqliteStatement::bindText(int position, const QString &text)
{
    // A null QString binds NULL while an empty one binds empty text.
    if (text.isNull())
        bindNull(position);
    else
        bindText(position, QByteArrayView(text.toUtf8()));
}

void SqliteStatement::bindInteger(int position, qint64 value)
{
    sqlite3_bind_int64(m_statement, position, value);
}

void SqliteStatement::bindNull(int position)
{
    sqlite3_bind_null(m_statement, position);
}

void SqliteStatement::bindMoney(int position, Money amount)
{
    // An overflowed amount binds a fixed text marker in place of a number.
    if (amount.overflowed())
        bindText(position, QByteArrayView("########"));
    else
        sqlite3_bind_double(m_statement, position, amount.toDouble());
}

void SqliteStatement::bindDate(int position, QDate date)
{
    int year = 0;
    int month = 0;
    int day = 0;
    date.getDate(&year, &month, &day);
    if (!date.isValid()) {
        bindNull(position);
    } else if (year < 0 || year > 9999) {
        bindText(position, date.toString(Qt::ISODate));
    } else {
        // The ten characters are built by hand so no QString is made per row; year 987 gives 0987
        // and month 3 gives 03.
        const std::array<char, 10> text{char('0' + year / 1000),      char('0' + year / 100 % 10),
                                        char('0' + year / 10 % 10),   char('0' + year % 10),
                                        '-',                          char('0' + month / 10),
                                        char('0' + month % 10),       '-',
                                        char('0' + day / 10),         char('0' + day % 10)};
        bindText(position, QByteArrayView(text.data(), qsizetype(text.size())));
    }
}

void SqliteStatement::bindValue(int position, const QVariant &value)
{
    // Integer types and bool bind as 64-bit integers; every type not listed binds as its
    // toString() text, so a null QString variant still binds NULL.
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        bindNull(position);
        break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::UChar:
    case QMetaType::Bool:
        bindInteger(position, value.toLongLong());
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        sqlite3_bind_double(m_statement, position, value.toDouble());
        break;
    case QMetaType::QDate:
        bindDate(position, value.toDate());
        break;
    default:
        bindText(position, value.toString());
        break;
    }
}

void SqliteStatement::bindValues(const QVariantList &values)
{
    // Positions past values.size() keep whatever was bound before.
    for (qsizetype i = 0; i < values.size(); ++i)
        bindValue(int(i) + 1, values.at(i));
}

bool SqliteStatement::failed()
{
    // The message is read before the reset so it describes the failed step.
    m_error = QString::fromUtf8(sqlite3_errmsg(m_connection));
    sqlite3_reset(m_statement);
    return false;
}

bool SqliteStatement::run()
{
    // Only SQLITE_DONE counts as success.
    if (sqlite3_step(m_statement) != SQLITE_DONE)
        return failed();
    sqlite3_reset(m_statement);
    return true;
}

bool SqliteStatement::next()
{
    const int step = sqlite3_step(m_statement);
    if (step == SQLITE_ROW)
        return true;
    if (step != SQLITE_DONE)
        return failed();
    // Resetting at the end makes the next call start a new run over the same bindings.
    sqlite3_reset(m_statement);
    return false;
}

bool SqliteStatement::isNull(int column) const
{
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

qint64 SqliteStatement::integer(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}

double SqliteStatement::real(int column) const
{
    return sqlite3_column_double(m_statement, column);
}

QByteArrayView SqliteStatement::text(int column) const
{
    const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
    // sqlite3_column_text is called before sqlite3_column_bytes so that the count is of the UTF-8
    // text.
    return QByteArrayView(bytes, sqlite3_column_bytes(m_statement, column));
}

QString SqliteStatement::string(int column) const
{
    // A NULL column gives a null QString, not an empty one.
    return isNull(column) ? QString() : QString::fromUtf8(text(column));
}

Money SqliteStatement::money(int column) const
{
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        // An integer column is read as whole baht.
        return Money::fromBaht(integer(column));
    case SQLITE_FLOAT:
        return Money::fromDouble(real(column));
    default:
        // Text that Money::fromString cannot read gives an empty Money, as NULL does.
        return Money::fromString(string(column)).value_or(Money());
    }
}
