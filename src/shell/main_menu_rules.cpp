/*
 * Works out the main menu's visibility, enabled and check states from the employee's level, the
 * maintenance-code login, the commands that have windows, and the shop and button status. mayRun
 * is a second check made when an item is chosen, using the employee's rights. itemOf links each
 * big button to its menu item.
 */
#include "shell/main_menu_rules.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace MainMenuRules {

namespace {

constexpr Command FirstButton = Command::SalesButton;

// How a menu item appears for the logged-in employee.
struct Access
{
    bool visible = true;
    bool enabled = true;
};

Access accessOf(Command command, const State &state)
{
    // Only the supervisor and exclusive levels count as administrators here.
    const bool admin = state.right == SupervisorLevel || state.right == ExclusiveLevel;
    const bool maintenance = state.usedMaintenanceCode;
    switch (command) {
    case Command::Background:
    case Command::OpenDrawer:
        // These stay hidden, as well as disabled, for everyone else.
        return {admin, admin};
    case Command::Employees:
    case Command::Compact:
    case Command::BackUp:
    case Command::SystemDefaults:
    case Command::Products:
    case Command::Backups:
        // Shown to everyone, but usable only by administrators.
        return {true, admin};
    case Command::MyStore:
    case Command::ItemList:
        return {true, admin || maintenance};
    case Command::PosOriginal:
        // Hidden after a maintenance-code login, and otherwise always enabled.
        return {!maintenance, true};
    case Command::SpecialMission:
        return {true, maintenance};
    default:
        // Every other item, such as Sales, Exit or Shift, is shown and enabled.
        return {};
    }
}

// Commands the main menu carries out itself; the others wait for their windows.
bool isOwnCommand(Command command)
{
    switch (command) {
    case Command::PosOriginal:
    case Command::Exit:
    case Command::Compact:
    case Command::BackUp:
    case Command::DefaultFont:
    case Command::AutoBill:
    case Command::Background:
        return true;
    default:
        return false;
    }
}

} // namespace

CommandStates<Command> rules(const State &state)
{
    CommandStates<Command> states;
    // Only menu items are walked. This relies on every big button coming after SalesButton in the
    // enum.
    for (int value = 0; value < int(FirstButton); ++value) {
        const auto command = static_cast<Command>(value);
        const Access access = accessOf(command, state);
        states.show(command, access.visible);
        // An item needs a window from the shell unless the menu carries it out itself, as with
        // Exit.
        states.enable(command, access.visible && access.enabled
                                   && (isOwnCommand(command) || state.withWindow.contains(command)));
    }
    states.check(Command::DefaultFont, state.useDefaultFont);
    states.check(Command::AutoBill, state.autoNewBill);
    for (Command button : {Command::SalesButton, Command::TaxInvoiceButton, Command::SalesReportButton})
        states.enable(button, states.isEnabled(itemOf(button)) && state.shopOpen && !state.buttonRunning);
    // The exit button ignores shopOpen and buttonRunning, so it stays usable while the shop is
    // closed.
    states.enable(Command::ExitButton, states.isEnabled(Command::Exit));
    return states;
}

Command itemOf(Command button)
{
    switch (button) {
    case Command::SalesButton:
        return Command::Sales;
    case Command::TaxInvoiceButton:
        return Command::TaxInvoice;
    case Command::SalesReportButton:
        return Command::SalesReport;
    case Command::ExitButton:
        return Command::Exit;
    default:
        return button;
    }
}

bool mayRun(Command command, const LoggedInEmployee &employee)
{
    switch (command) {
    case Command::Sales:
    case Command::PosOriginal:
        // Sales and the old sales item share posRight1.
        return employee.rights.posRight1;
    case Command::TaxInvoice:
        return employee.rights.posRight3;
    case Command::SalesReport:
        // The exclusive level may open the report without posRight2.
        return employee.rights.posRight2 || employee.right == ExclusiveLevel;
    case Command::Backups:
        return employee.isAdministrator();
    case Command::Shift:
        return employee.rights.posRight1 || employee.isAdministrator();
    default:
        return true;
    }
}

QString notPermittedText(const QString &employeeName)
{
    const QStringList lines = {
        u"ขออภัยค่ะ..."_s + employeeName,
        u"คุณไม่ได้รับอนุญาต"_s,
        u"ให้เข้าสู่ ระบบงานนี้"_s,
        u"Sorry !. "_s,
        u"You Are Not Permitted to Execute This Section.   "_s,
    };
    // The lines are joined with newlines for a single message box.
    return lines.join(u'\n');
}

} // namespace MainMenuRules
