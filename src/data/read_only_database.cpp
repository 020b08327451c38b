#include "data/read_only_database.h"

#include "data/database.h"

using namespace Qt::StringLiterals;

namespace ReadOnlyDatabase {

std::unique_ptr<Database> open(const QString &connection, QString *error)
{
    if (Database::isServerConnection(connection))
        return Database::open(connection, error);
    auto db = Database::open(connection, error, Database::OpenMode::Inspect);
    // the engine itself then refuses every write, its own journal switches included
    if (db && !db->exec(u"PRAGMA query_only=ON"_s)) {
        *error = db->lastError();
        return nullptr;
    }
    return db;
}

} // namespace ReadOnlyDatabase
