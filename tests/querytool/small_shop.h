#pragma once

#include "data/database.h"
#include "tests/testutil/test_database.h"

#include <QStringList>

#include <memory>

// A small shop of five products, two categories and a table whose names hold spaces,
// the same on every engine, for tests of typed statements.
namespace SmallShop {

// false with the engine's message in db.lastError().
bool fill(Database &db);
// A fresh database on the engine holding the small shop; nullptr with the reason in *error.
std::unique_ptr<TestDatabase> open(const QString &engine, QString *error);

// The rows of a query, each row's values joined by "|", numbers written alike on every
// engine (12.0000, 12.0 and 12 all read "12"), Null as "NULL" and booleans as 1 and 0.
QStringList rows(QSqlQuery &query);

} // namespace SmallShop
