#pragma once

#include "data/database.h"
#include "data/table_def.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

// The work database: a private SQLite file of this till, rebuilt empty at every
// start, into which documents and reports are written before they are printed.
namespace WorkDatabase {

// "Kelt23N.db" in the user's data folder.
QString defaultPath();

// Every table in the order it is created, with its fields and indexes; the first table
// takes firstTableName. Returns nullopt with the reason in *error when a definition cannot be read.
std::optional<QList<TableDef>> tables(const QString &firstTableName, QString *error);

// Creates the folder when missing, deletes the file at path with its journal companions,
// creates it anew with every table and index and puts today into the one TempDate row.
// Returns the open database, or nullptr with the reason in *error. An old file that cannot
// be deleted is left as it is and nothing is built on it, so last run's rows never reappear.
std::unique_ptr<Database> rebuild(const QString &path, const QString &firstTableName, QString *error);

} // namespace WorkDatabase
