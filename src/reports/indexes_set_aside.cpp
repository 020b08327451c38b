/*
 * Drops the written indexes of the given tables and replays their CREATE statements later. drop
 * gathers the statements into m_definitions, and restore runs them in that order and then empties
 * the list, so a second restore does nothing. Any failure stores the database's message for
 * error().
 */
#include "reports/indexes_set_aside.h"

#include "data/database.h"

using namespace Qt::StringLiterals;

IndexesSetAside::IndexesSetAside(Database &db)
    : m_db(db)
{
}

bool IndexesSetAside::fail()
{
    m_error = m_db.lastError();
    return false;
}

bool IndexesSetAside::drop(const QStringList &tables)
{
    for (const QString &table : tables) {
        // automatic indexes (of a primary key or unique column) have no statement and stay
        auto indexes = m_db.query(u"SELECT name, sql FROM sqlite_master WHERE type = 'index' AND tbl_name = ? "
                                  "AND sql IS NOT NULL ORDER BY name"_s,
                                  {table});
        if (!indexes)
            return fail();
        // All names are read before any DROP runs, so the schema is not changed while the
        // sqlite_master query is still open.
        QStringList names;
        while (indexes->next()) {
            names << indexes->value(0).toString();
            m_definitions << indexes->value(1).toString();
        }
        for (const QString &name : std::as_const(names)) {
            // The name is quoted so that index names holding odd characters still parse.
            if (!m_db.exec(u"DROP INDEX \"%1\""_s.arg(name)))
                return fail();
        }
    }
    return true;
}

bool IndexesSetAside::restore()
{
    for (const QString &definition : std::as_const(m_definitions)) {
        if (!m_db.exec(definition))
            return fail();
    }
    m_definitions.clear();
    return true;
}
