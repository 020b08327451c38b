/*
 * Small look-ups by key. A failing query is logged to FailureLog under a purpose label, and the
 * caller gets an empty value. A zero or empty key returns a fixed placeholder without touching the
 * database.
 */
#include "data/shop_lookups.h"

#include "core/failure_log.h"
#include "data/database.h"

using namespace Qt::StringLiterals;

namespace {

// The first column of the first row as text; empty when there is none or the query failed.
QString firstText(Database &db, const QString &sql, const QVariantList &values, const QString &purpose)
{
    // Only a nullopt from scalar is logged; any value it does return is handed back as text.
    const auto value = db.scalar(sql, values);
    if (!value) {
        FailureLog::record(purpose, db.lastError());
        return {};
    }
    return value->toString();
}

} // namespace

namespace ShopLookups {

QString employeeNameOf(Database &db, qint64 employeeId)
{
    // Employee 0 gets one blank and no query is run.
    if (employeeId == 0)
        return u" "_s;
    return firstText(db, u"SELECT EmployeeName FROM Employees WHERE EmployeeId = ?"_s, {employeeId},
                     u"employee name look-up"_s);
}

QString customerNameOf(Database &db, const QString &customerId)
{
    if (customerId.isEmpty())
        return u"ไม่ระบุ"_s;
    return firstText(db, u"SELECT CustomerName FROM Customers WHERE CustomerId = ?"_s, {customerId},
                     u"customer name look-up"_s);
}

QString categoryNameOf(Database &db, int categoryId)
{
    const QString unspecified = u"ไม่ระบุประเภท"_s;
    if (categoryId == 0)
        return unspecified;
    const QString name = firstText(db, u"SELECT CategoryName FROM ProductCategory WHERE CategoryId = ?"_s,
                                   {categoryId}, u"category name look-up"_s);
    // An empty name falls back to the placeholder, whether it came from a missing row, a NULL name
    // or a failed query.
    return name.isEmpty() ? unspecified : name;
}

std::optional<ProductLookup> lookupProduct(Database &db, const QString &productCode)
{
    auto query = db.query(u"SELECT ProductCode, ProductName, Units, CategoryId, ImageFile, UnitCost, UnitPrice "
                          "FROM Products WHERE ProductCode = ?"_s,
                          {productCode});
    if (!query) {
        FailureLog::record(u"product look-up"_s, db.lastError());
        return std::nullopt;
    }
    // A missing product is not logged, unlike a failed query, but the caller sees nullopt in both
    // cases.
    if (!query->next())
        return std::nullopt;
    // Columns are read by position, so this order must follow the SELECT list above. Cost and
    // price go through Money::fromVariant.
    return ProductLookup{query->value(0).toString(),
                         query->value(1).toString().trimmed(),
                         query->value(2).toString().trimmed(),
                         query->value(3).toInt(),
                         query->value(4).toString(),
                         Money::fromVariant(query->value(5)),
                         Money::fromVariant(query->value(6))};
}

} // namespace ShopLookups
