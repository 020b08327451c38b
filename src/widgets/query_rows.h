#pragma once

#include <QSqlQueryModel>
#include <QString>
#include <QVariantList>

class Database;

// Pick-window rows from the program's own queries.
namespace QueryRows {

// Runs `sql` with its bound values into `model` and reads every row; false with the reason in *error.
bool load(QSqlQueryModel &model, Database &db, const QString &sql, const QVariantList &values, QString *error);

} // namespace QueryRows
