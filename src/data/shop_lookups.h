#pragma once

#include "core/money.h"

#include <QString>

#include <optional>

class Database;

// The product fields that item entry takes over when a code is found.
struct ProductLookup
{
    QString code;       // as stored
    QString name;       // trimmed
    QString units;      // trimmed
    int categoryId = 0;
    QString imageFile;
    Money unitCost;
    Money unitPrice;
};

// Small look-ups in the shop database. A failing query gives the empty value and is logged.
namespace ShopLookups {

// One blank for employee 0, empty when there is no such employee.
QString employeeNameOf(Database &db, qint64 employeeId);
// "ไม่ระบุ" for an empty code; codes match exactly, trailing blanks included.
QString customerNameOf(Database &db, const QString &customerId);
// "ไม่ระบุประเภท" for category 0 and for a category without a row.
QString categoryNameOf(Database &db, int categoryId);
// The product with exactly this code; nullopt when there is none.
std::optional<ProductLookup> lookupProduct(Database &db, const QString &productCode);

} // namespace ShopLookups
