#pragma once

#include <QString>

#include <memory>

class Database;
struct sqlite3;

// A read-only connection of its own to a SQLite shop's file, for reading part of a table on
// another thread; used by one thread at a time, it takes no lock on each call.
class SqliteConnection
{
public:
    // nullptr with *error when db is not a SQLite file or the file does not open.
    static std::unique_ptr<SqliteConnection> openReadOnly(const Database &db, QString *error);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection &) = delete;
    SqliteConnection &operator=(const SqliteConnection &) = delete;

    sqlite3 *handle() const { return m_connection; }

private:
    explicit SqliteConnection(sqlite3 *connection);

    sqlite3 *m_connection;
};
