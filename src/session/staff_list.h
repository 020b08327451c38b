#pragma once

#include <QList>
#include <QString>

#include <optional>

class Database;

// The employee register as the pick windows and the login's staff list read it.
namespace StaffList {

struct Entry
{
    qint64 id = 0;
    QString name;
};

// The statement of the employee pick windows: EmployeeId and EmployeeName in number order.
QString pickStatement();
// Every employee in number order; nullopt with db.lastError() when the register cannot be read.
std::optional<QList<Entry>> all(Database &db);

} // namespace StaffList
