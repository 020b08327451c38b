/*
 * Opens a second, read-only SQLite handle on the file a Database uses and closes it when the
 * SqliteConnection is destroyed; openReadOnly is the only way to make one.
 */
#include "data/sqlite_connection.h"

#include "data/database.h"

#include <QFileInfo>

#include <sqlite3.h>

using namespace Qt::StringLiterals;

std::unique_ptr<SqliteConnection> SqliteConnection::openReadOnly(const Database &db, QString *error)
{
    const QString file = db.handle().databaseName();
    // A database with no file on disk has nothing to open a second handle on, so it is refused.
    if (db.engine() != Database::Engine::Sqlite || !QFileInfo(file).isFile()) {
        *error = u"Not a SQLite file: "_s + db.connectionText();
        return nullptr;
    }
    sqlite3 *connection = nullptr;
    const int opened = sqlite3_open_v2(QFile::encodeName(file).constData(), &connection,
                                       SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    // The message is taken from the handle before it is closed; sqlite3_close does nothing on a
    // null handle.
    if (opened != SQLITE_OK) {
        *error = connection ? QString::fromUtf8(sqlite3_errmsg(connection)) : QString::fromUtf8(sqlite3_errstr(opened));
        sqlite3_close(connection);
        return nullptr;
    }
    return std::unique_ptr<SqliteConnection>(new SqliteConnection(connection));
}

SqliteConnection::SqliteConnection(sqlite3 *connection)
    : m_connection(connection)
{
}

SqliteConnection::~SqliteConnection()
{
    sqlite3_close(m_connection);
}
