#pragma once

#include <QString>

#include <memory>

class Database;

// Opening a database for a command that only reads it: a SQLite file is taken as it is,
// never switched to another journal and never written, so that whatever the file turns out
// to be (a shop, another program's database, an empty file) it stays byte for byte as it was.
namespace ReadOnlyDatabase {

// nullptr with the reason in *error when it cannot be opened.
std::unique_ptr<Database> open(const QString &connection, QString *error);

} // namespace ReadOnlyDatabase
