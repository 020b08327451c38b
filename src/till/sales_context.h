#pragma once

#include "core/system_config.h"

#include <QString>

class Database;

// What the sales screen works with for the whole of its run: the two databases,
// the shop's options and the logged-in employee.
struct SalesContext
{
    Database &shopDb;
    Database &workDb;        // holds the lines of the bill on screen
    SystemConfig config;
    qint64 employeeId = 0;
    QString employeeName;
    int right = 0;           // access level; 1 = supervisor
    int posRight1 = 0;       // right to sell on the sales screen
    int branch = 0;          // branch of the login, written on new bills
};
