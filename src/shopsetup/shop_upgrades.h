#pragma once

#include <QStringList>

class Database;

// Run-time upgrades of shop databases brought in from elsewhere: the columns the
// administration windows and the till need are added when missing. A failing step is
// logged and skipped; it is tried again the next time.
namespace ShopUpgrades {

// On opening the store details: drops the old SerialNo and SalePrice columns of Company,
// adds the missing Company, SaleOrder and Products columns, sets empty QuanP2 to QuanP4 to 0
// and an empty Company branch to 1. Returns one line per column added, for the person upgrading.
QStringList upgradeForStoreDetails(Database &shop);
// On opening the system defaults: ItemFile.EmpId, DocNumber.DivChar, SystemConfig.ThaiName and EngName.
QStringList upgradeForSystemSetup(Database &shop);

} // namespace ShopUpgrades
