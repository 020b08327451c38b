#pragma once

#include "core/command_states.h"
#include "session/logged_in_employee.h"

#include <QSet>
#include <QString>

// Which main-menu items and big buttons the logged-in employee may use, and their check marks.
namespace MainMenuRules {

// The menu items, by their numbers in the captions, and the four big buttons.
enum class Command {
    Sales,           // 1.1
    TaxInvoice,      // 1.2
    SalesReport,     // 1.3
    ItemList,        // 1.4
    PosOriginal,     // 1.5
    Exit,            // X.
    Employees,       // 2.2
    Compact,         // 2.3
    BackUp,          // 2.4
    SystemDefaults,  // 2.5
    DefaultFont,     // 2.6
    AutoBill,        // 2.7
    Background,      // 2.8
    OpenDrawer,      // 2.9
    MyStore,         // 2.10
    SpecialMission,  // 2.11
    Products,        // 1.6
    Backups,         // 2.12
    Shift,           // 1.7: the till's shift, its cash and its readings
    SalesButton,
    TaxInvoiceButton,
    SalesReportButton,
    ExitButton,
};

// What the rules look at, built from the main menu's own values.
struct State
{
    int right = NoLevel; // the logged-in employee's level
    // Logged in with a fixed maintenance code: the query tool opens.
    bool usedMaintenanceCode = false;
    // The commands the shell gave a window; the others stay disabled.
    QSet<Command> withWindow;
    // The shop could be opened again at set-up; without it only the exit button works.
    bool shopOpen = true;
    // A big button's command is being carried out: the other buttons wait for it.
    bool buttonRunning = false;
    bool useDefaultFont = true; // check mark of 2.6
    bool autoNewBill = true;    // check mark of 2.7
};

// Administration closed below the supervisor level, the query tool only after a fixed
// maintenance code, a big button as its menu item while the shop is open.
CommandStates<Command> rules(const State &state);

// The menu item a big button carries out; the command itself for a menu item.
Command itemOf(Command button);

// The check made when the command is chosen (sales, tax invoice, sales report, the old sales item).
bool mayRun(Command command, const LoggedInEmployee &employee);

// The message shown when mayRun() refuses.
QString notPermittedText(const QString &employeeName);

} // namespace MainMenuRules
