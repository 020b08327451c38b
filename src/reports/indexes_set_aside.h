#pragma once

#include <QString>
#include <QStringList>

class Database;

// The indexes of some tables of a SQLite database dropped while the tables are emptied and
// filled again, and made again afterwards: building an index over the filled rows at once
// costs less than keeping it up to date row by row. Used inside a transaction, so a
// rollback brings the indexes back with the rows.
class IndexesSetAside
{
public:
    explicit IndexesSetAside(Database &db);

    // Drops the indexes of the tables, remembering how to make them; false with error().
    bool drop(const QStringList &tables);
    // Makes the dropped indexes again; false with error().
    bool restore();
    QString error() const { return m_error; }

private:
    bool fail();

    Database &m_db;
    QStringList m_definitions;
    QString m_error;
};
