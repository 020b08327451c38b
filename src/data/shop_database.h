#pragma once

#include <QString>

#include <memory>
#include <optional>

class Database;

// The employee a new shop starts with: a supervisor holding every right.
struct FirstAdministrator
{
    qint64 id = 1;
    QString name;
    QString password; // clear text; only its hash is stored
};

// Creating a new shop database and bringing an existing one up to this program's tables.
namespace ShopDatabase {

// Creates every table in an empty database and seeds what a new shop needs: the walk-in
// customer, the document numbering rows, the system options, the shop row and the
// administrator, and Thailand's provinces and districts. One transaction: on failure nothing
// is left and *error says why.
bool create(Database &db, const FirstAdministrator &admin, QString *error);

// Makes a new SQLite shop file; an existing file is refused and a half-made one removed.
std::unique_ptr<Database> createShopFile(const QString &path, const FirstAdministrator &admin, QString *error);

// The version the database records; 0 for a database made elsewhere, nullopt on failure.
std::optional<int> schemaVersion(Database &db);

// Adds the tables and columns this program needs that a database made elsewhere lacks,
// then records the current version. Safe to run again; existing data is kept.
bool upgrade(Database &db, QString *error);

} // namespace ShopDatabase
