/*
 * Reads Employees rows for the pick windows and the login. Each reader returns nullopt when the
 * query fails, and find and badge also return nullopt when no row matches.
 */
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
    // all() runs the pick windows' own statement, so its order matches theirs.
    auto query = db.query(pickStatement());
    if (!query)
        return std::nullopt;
    QList<Entry> staff;
    while (query->next())
        staff.append({query->value(0).toLongLong(), query->value(1).toString()});
    return staff;
}

std::optional<Entry> find(Database &db, qint64 id)
{
    auto row = db.query(u"SELECT EmployeeId, EmployeeName FROM Employees WHERE EmployeeId = ?"_s, {id});
    // A missing employee and a failed query give the same nullopt. Only db.lastError() tells them
    // apart.
    if (!row || !row->next())
        return std::nullopt;
    return Entry{row->value(0).toLongLong(), row->value(1).toString()};
}

std::optional<Badge> badge(Database &db, qint64 id)
{
    auto row = db.query(u"SELECT EmployeeName, Branch, Photo FROM Employees WHERE EmployeeId = ?"_s, {id});
    if (!row || !row->next())
        return std::nullopt;
    // Only the photo's file name is trimmed. The name and branch are returned as stored.
    return Badge{row->value(0).toString(), row->value(1).toString(), row->value(2).toString().trimmed()};
}

} // namespace StaffList
