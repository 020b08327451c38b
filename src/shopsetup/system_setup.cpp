/*
 * Runs the two steps of the system defaults window against the shop database: open() prepares the
 * tables and reads the numbering rows, and accept() writes the options, then the numbering rows,
 * then reloads the numbering into the running configuration.
 */
#include "shopsetup/system_setup.h"

#include "core/failure_log.h"
#include "data/database.h"
#include "data/system_config_loader.h"
#include "shopsetup/shop_upgrades.h"
#include "shopsetup/system_options.h"

using namespace Qt::StringLiterals;

namespace SystemSetup {

std::optional<QList<DocNumberRow>> open(Database &shop, QString *error)
{
    // The upgrade's result is not checked, and a failed scale-row insert is only logged, so
    // opening goes on.
    ShopUpgrades::upgradeForSystemSetup(shop);
    if (!DocNumberRows::ensureScaleRow(shop))
        FailureLog::record(u"Adding the scale barcode row"_s, shop.lastError());
    auto rows = DocNumberRows::load(shop);
    if (!rows)
        *error = shop.lastError();
    return rows;
}

bool accept(Database &shop, SystemConfig &config, const QList<DocNumberRow> &rows, QString *error)
{
    // SystemOptions::write commits its own transaction before the numbering rows are saved, so a
    // numbering failure leaves the options written.
    if (!SystemOptions::write(shop, config, error) || !DocNumberRows::save(shop, rows, error))
        return false;
    if (loadDocNumbering(shop, config))
        return true;
    *error = shop.lastError();
    return false;
}

} // namespace SystemSetup
