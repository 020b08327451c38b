#pragma once

#include "core/system_config.h"
#include "shopsetup/doc_number_rows.h"

#include <QList>
#include <QString>

#include <optional>

class Database;

// Opening and confirming the system defaults: the options are edited in the running
// configuration and written to the shop with the numbering rows on OK.
namespace SystemSetup {

// Upgrades the tables, adds the scale-barcode row when missing and reads the numbering
// rows; nullopt with *error when DocNumber cannot be read.
std::optional<QList<DocNumberRow>> open(Database &shop, QString *error);
// Writes every option and numbering row, then reads the numbering back into config.
bool accept(Database &shop, SystemConfig &config, const QList<DocNumberRow> &rows, QString *error);

} // namespace SystemSetup
