#pragma once

#include "session/logged_in_employee.h"
#include "session/menu_command.h"

#include <QString>

// How a menu item appears for the logged-in employee.
struct MenuItemAccess
{
    bool visible = true;
    bool enabled = true;
};

// Which main-menu commands the logged-in employee's level and flags allow.
namespace MenuRights {

// Visibility and enabling set at main-menu load: administration closed below the
// supervisor level, the query tool only after a fixed maintenance code.
MenuItemAccess access(MenuCommand command, const LoggedInEmployee &employee);

// The check made when the command is chosen (sales, tax invoice, sales report, the old sales item).
bool mayRun(MenuCommand command, const LoggedInEmployee &employee);

// The message shown when mayRun() refuses.
QString notPermittedText(const QString &employeeName);

} // namespace MenuRights
