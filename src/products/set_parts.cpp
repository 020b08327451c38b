/*
 * Keeps the components of a set product as ProductPack rows under the set's code, each copying the
 * component's name, units and unit price from Products when it is added. add checks the component
 * first and then replaces any earlier row for it, so one component appears once per set with the
 * latest quantity.
 */
#include "products/set_parts.h"

#include "data/database.h"
#include "data/transaction.h"

using namespace Qt::StringLiterals;

namespace SetParts {

bool add(Database &shopDb, const QString &setCode, const QString &componentCode, double perSet, QString *error)
{
    // A set may not list itself, and a quantity of zero or less is refused before any query runs.
    if (componentCode == setCode || perSet <= 0) {
        *error = u"ส่วนประกอบหรือจำนวนไม่ถูกต้อง (a set cannot hold itself; the quantity must be above 0)"_s;
        return false;
    }
    auto product = shopDb.query(u"SELECT ProductName, Units, UnitPrice FROM Products WHERE ProductCode = ?"_s,
                                {componentCode});
    if (!product) {
        *error = shopDb.lastError();
        return false;
    }
    if (!product->next()) {
        *error = u"ไม่มีสินค้ารหัส [%1] ในทะเบียนสินค้า"_s.arg(componentCode);
        return false;
    }
    // Deleting first and inserting in one transaction turns adding an existing component into
    // changing its quantity and name without leaving the set briefly without it.
    Transaction transaction(shopDb);
    if (!transaction.isActive()
        || !shopDb.exec(u"DELETE FROM ProductPack WHERE LinkCode = ? AND ProductCode = ?"_s, {setCode, componentCode})
        || !shopDb.exec(u"INSERT INTO ProductPack (LinkCode, ProductCode, ProductName, QuanRate, Units, UnitPrice) "
                        "VALUES (?, ?, ?, ?, ?, ?)"_s,
                        {setCode, componentCode, product->value(0), perSet, product->value(1), product->value(2)})
        || !transaction.commit()) {
        *error = transaction.error().isEmpty() ? shopDb.lastError() : transaction.error();
        return false;
    }
    return true;
}

bool remove(Database &shopDb, const QString &setCode, const QString &componentCode, QString *error)
{
    // Removing a component that is not in the set still succeeds, since a DELETE matching no rows
    // is not an error.
    if (shopDb.exec(u"DELETE FROM ProductPack WHERE LinkCode = ? AND ProductCode = ?"_s, {setCode, componentCode}))
        return true;
    *error = shopDb.lastError();
    return false;
}

QString listSql()
{
    return u"SELECT ProductCode, ProductName, QuanRate, Units FROM ProductPack WHERE LinkCode = ? ORDER BY ProductCode"_s;
}

} // namespace SetParts
