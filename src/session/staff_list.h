#pragma once

#include <QList>
#include <QString>

#include <optional>

class Database;

// The employee register as the pick windows and the login read it.
namespace StaffList {

struct Entry
{
    qint64 id = 0;
    QString name;
};

// What the login shows beside the chosen employee.
struct Badge
{
    QString name;
    QString branch;
    QString photo; // the photograph's file name in the program's "Picture" folder
};

// The statement of the employee pick windows: EmployeeId and EmployeeName in number order.
QString pickStatement();
// Every employee in number order; nullopt with db.lastError() when the register cannot be read.
std::optional<QList<Entry>> all(Database &db);
// The employee with this number; nullopt when there is none or the register cannot be read.
std::optional<Entry> find(Database &db, qint64 id);
std::optional<Badge> badge(Database &db, qint64 id);

} // namespace StaffList
