#pragma once

#include "data/table_def.h"

#include <QList>

// The tables of a shop database as this program creates them for a new shop.
namespace ShopSchema {

// The schema version a new shop database is created at.
constexpr int CurrentVersion = 4;

// Every table of the shop database in creation order.
const QList<TableDef> &tables();

// One table by name (letter case ignored); nullptr when it is not a shop table.
const TableDef *table(const QString &name);

} // namespace ShopSchema
