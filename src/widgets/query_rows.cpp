/*
 * Prepares and runs a query on the database's handle, binding values in order, then moves it into
 * the model and reads all its rows.
 */
#include "widgets/query_rows.h"

#include "data/database.h"

#include <QSqlError>
#include <QSqlQuery>

namespace QueryRows {

bool load(QSqlQueryModel &model, Database &db, const QString &sql, const QVariantList &values, QString *error)
{
    QSqlQuery query(db.handle());
    if (!query.prepare(sql)) {
        *error = query.lastError().text();
        return false;
    }
    // Values bind positionally, in list order, to the query's placeholders.
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec()) {
        *error = query.lastError().text();
        return false;
    }
    model.setQuery(std::move(query));
    // Fetches until none are left, so rowCount covers every row.
    while (model.canFetchMore())
        model.fetchMore();
    return true;
}

} // namespace QueryRows
