/*
 * Decides what the main menu offers the logged-in employee. access gives each command a two-value
 * MenuItemAccess from the login level and maintenance-code use. mayRun checks the permission flags
 * when a command is chosen.
 */
#include "session/menu_rights.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace MenuRights {

MenuItemAccess access(MenuCommand command, const LoggedInEmployee &employee)
{
    const bool admin = employee.isAdministrator();
    const bool maintenance = employee.usedMaintenanceCode;
    switch (command) {
    case MenuCommand::Background:
    case MenuCommand::OpenDrawer:
        return {admin, admin};
    case MenuCommand::Employees:
    case MenuCommand::Compact:
    case MenuCommand::BackUp:
    case MenuCommand::SystemDefaults:
    case MenuCommand::Products:
    case MenuCommand::Backups:
        return {true, admin};
    case MenuCommand::MyStore:
    case MenuCommand::ItemList:
        return {true, admin || maintenance};
    case MenuCommand::PosOriginal:
        // The first value is false only for logins with a fixed maintenance code.
        return {!maintenance, true};
    case MenuCommand::SpecialMission:
        return {true, maintenance};
    // Sales, TaxInvoice, SalesReport, Exit, DefaultFont and AutoBill fall here and get a
    // default-constructed MenuItemAccess.
    default:
        return {};
    }
}

bool mayRun(MenuCommand command, const LoggedInEmployee &employee)
{
    switch (command) {
    case MenuCommand::Sales:
    case MenuCommand::PosOriginal:
        return employee.rights.posRight1;
    case MenuCommand::TaxInvoice:
        // Maintenance logins lack posRight3, so they are refused the tax invoice.
        return employee.rights.posRight3;
    case MenuCommand::SalesReport:
        // The exclusive level, which every maintenance login has, may open the report without the
        // flag.
        return employee.rights.posRight2 || employee.right == ExclusiveLevel;
    default:
        // Every command not listed above may always run.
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
    return lines.join(u'\n');
}

} // namespace MenuRights
