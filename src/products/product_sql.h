#pragma once

#include "products/product_record.h"

#include <QList>
#include <QString>
#include <QVariantList>

class Database;

// Pieces of the statements that read and write product fields.
namespace ProductSql {

// Every field of ProductFields, in field order.
QList<ProductField> allFields();
// The fields' quoted column names, each followed by suffix (" = ?" for an update), joined by commas.
QString columnList(Database &db, const QList<ProductField> &fields, const QString &suffix = {});
// The record's values of the fields, as they are bound.
QVariantList boundValues(const ProductRecord &record, const QList<ProductField> &fields);

} // namespace ProductSql
