#pragma once

#include "session/employee_rights.h"

#include <QString>

// Access levels of the Employees field Right.
enum AccessLevel { NoLevel = 0, SupervisorLevel = 1, UserLevel = 2, ExclusiveLevel = 3 };

// Who is logged in and what that login allows. The typed password itself is not kept:
// only the two things later windows decide by it.
struct LoggedInEmployee
{
    qint64 id = 0;
    QString name;
    int right = NoLevel;
    EmployeeRights rights;
    // Logged in with one of the fixed maintenance codes (not the day code): opens the query tool.
    bool usedMaintenanceCode = false;
    // The password is the record-delete access code: the search windows offer deleting a row.
    bool mayDeleteInSearch = false;

    bool isAdministrator() const { return right == SupervisorLevel || right == ExclusiveLevel; }
    // Supervisors receive the purchasing, sales-report and tax-invoice flags at main-menu set-up.
    void grantAdminRights();
};
