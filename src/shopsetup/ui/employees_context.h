#pragma once

#include "session/logged_in_employee.h"
#include "session/search_setup.h"

#include <QString>

class Database;

// What the employee register window works with.
struct EmployeesContext
{
    Database &shopDb;
    LoggedInEmployee employee; // the row shown first, and what this login may change
    QString shopName;          // in the caption
    QString appPath;           // the program folder: photographs lie in its "Picture" folder
    QString appTitle;
    SearchSetup search;        // for the register's search window
};
