#pragma once

#include <QString>

#include <optional>

class Database;

// A table's numbers (a key or its stored order) from the first to the last, split at the
// middle, for reading the table in two halves at once.
struct NumberHalves
{
    qint64 first = 0;
    qint64 middle = 0;
    qint64 last = 0;
    bool empty = true;   // the table has no rows

    // column and table are the program's own names; nullopt with *error on a failure.
    static std::optional<NumberHalves> of(Database &db, const QString &column, const QString &table,
                                          QString *error);
};
