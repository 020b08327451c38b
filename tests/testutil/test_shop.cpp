/*
 * Seeds test shops: create builds the shop tables with the fixed administrator, and addEmployee
 * inserts one employee row with its three flags stored as 0 or 1.
 */
#include "tests/testutil/test_shop.h"

#include "data/shop_database.h"

using namespace Qt::StringLiterals;

namespace TestShop {

bool create(Database &db, QString *error)
{
    return ShopDatabase::create(db, {AdminId, u"นางสุขใจ รักงาน"_s, AdminPassword}, error);
}

bool addEmployee(Database &db, const TestEmployee &employee)
{
    // The Right column name goes through the dialect's quoting so the same insert works on each
    // engine.
    return db.exec(u"INSERT INTO Employees (EmployeeId, EmployeeName, Password, %1, POSRight1, POSRight2, POSRight3) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?)"_s.arg(db.dialect().quoteName(u"Right"_s)),
                   {employee.id, employee.name, employee.password, employee.right, int(employee.posRight1),
                    int(employee.posRight2), int(employee.posRight3)});
}

} // namespace TestShop
