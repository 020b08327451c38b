#pragma once

#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QVariant>

#include <memory>

class Database;
class Money;
class SqliteConnection;
struct sqlite3;
struct sqlite3_stmt;

// A statement on a SQLite connection run through SQLite's own interface, for copying many
// rows without a QVariant per value: values are bound by position (from 1) and stay bound
// between runs, so a value the same for every row is bound once. Values bind as the Qt
// driver binds them: a null string or an invalid date as NULL, a date as yyyy-MM-dd.
class SqliteStatement
{
public:
    // nullptr with *error when db is not a SQLite connection or the statement does not parse.
    static std::unique_ptr<SqliteStatement> prepare(Database &db, const QString &sql, QString *error);
    // The same on a connection of its own; nullptr with *error when the statement does not parse.
    static std::unique_ptr<SqliteStatement> prepare(const SqliteConnection &connection, const QString &sql,
                                                    QString *error);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;

    void bindText(int position, QByteArrayView utf8);
    void bindText(int position, const QString &text);
    void bindInteger(int position, qint64 value);
    void bindNull(int position);
    // An amount as a number: what a Currency (numeric) column keeps of Money::toSqlValue()'s
    // four-decimal text, without the text being made and read back for every row.
    void bindMoney(int position, Money amount);
    // A date as yyyy-MM-dd, NULL when invalid.
    void bindDate(int position, QDate date);
    void bindValue(int position, const QVariant &value);
    // Binds the values from position 1 on, in order.
    void bindValues(const QVariantList &values);

    // Runs a writing statement once and readies it for the next run; false with error().
    bool run();
    // Steps a reading statement: true on a row; false at its end or on a failure (error() not empty).
    bool next();
    bool isNull(int column) const;
    qint64 integer(int column) const;
    double real(int column) const;
    // The column's text, valid until the next step.
    QByteArrayView text(int column) const;
    QString string(int column) const;
    // An amount as Money::fromVariant() reads the Qt driver's value of the column.
    Money money(int column) const;

    QString error() const { return m_error; }

private:
    SqliteStatement(sqlite3 *connection, sqlite3_stmt *statement);
    static std::unique_ptr<SqliteStatement> prepareOn(sqlite3 *connection, const QString &sql, QString *error);
    bool failed();

    sqlite3 *m_connection;
    sqlite3_stmt *m_statement;
    QString m_error;
};
