#include "session/staff_list.h"

#include "data/database.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace StaffList {

QString pickStatement()
{
    return u"SELECT EmployeeId, EmployeeName FROM Employees ORDER BY EmployeeId"_s;
}

std::optional<QList<Entry>> all(Database &db)
{
    auto query = db.query(pickStatement());
    if (!query)
        return std::nullopt;
    QList<Entry> staff;
    while (query->next())
        staff.append({query->value(0).toLongLong(), query->value(1).toString()});
    return staff;
}

} // namespace StaffList
