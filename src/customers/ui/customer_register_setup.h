#pragma once

#include "session/logged_in_employee.h"

#include <QDate>
#include <QString>

class Database;
class SettingsStore;

// What the customer register window, its credit commands and its reports work with, lent by
// the shell for the window's life.
struct CustomerRegisterSetup
{
    Database &shop;
    Database *work = nullptr;   // the purchase history and the customer list; without it they show nothing
    LoggedInEmployee employee;  // the credit commands' password and rights
    SettingsStore &settings;    // the maintenance codes and the customer list's template
    QString appPath;            // where the templates lie and chosen ones are copied to
    int dateStyle = 0;          // the credit runs' date texts
    QDate workingDate;          // the date frame's range ends there
};
