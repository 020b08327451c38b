/*
 * Checks the source query's error before flushing, so a copy cut short by a failed read is never
 * taken as complete.
 */
#include "data/copy_finish.h"

#include "data/bulk_inserter.h"
#include "data/database.h"

#include <QSqlError>
#include <QSqlQuery>

bool finishCopy(const QSqlQuery &query, BulkInserter &rows, Database &work, QString *error)
{
    if (query.lastError().isValid()) {
        *error = query.lastError().text();
        return false;
    }
    if (rows.finish())
        return true;
    *error = work.lastError();
    return false;
}
