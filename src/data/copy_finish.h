#pragma once

#include <QString>

class BulkInserter;
class Database;
class QSqlQuery;

// Ends a copy from a shop query into a work table: false with *error set when the query
// stopped on an error while being read, or when the last rows cannot be written.
bool finishCopy(const QSqlQuery &query, BulkInserter &rows, Database &work, QString *error);
