#pragma once

#include "data/database.h"

#include <QString>

#include <memory>

// Compacting and backing up the shop database.
namespace ShopMaintenance {

// Messages of the back-up command.
QString backUpTitle();
QString backUpExistsText();
QString doneText();
QString compactTitle();

// The file filter of the back-up's save dialog for this engine.
QString backUpFilter(Database::Engine engine);

// Compacts the shop. A SQLite file is closed, copied compacted beside itself, the copy is
// checked to open, and then replaces the original in one rename; a failure leaves the
// original untouched. A server database is vacuumed in place. `shop` is reopened on
// `connection` in every case (null when even that fails). False with the reason in *error.
bool compact(std::unique_ptr<Database> &shop, const QString &connection, QString *error);

// Writes a consistent copy of the shop to `target`, which must not exist yet: a compacted
// SQLite file, or a pg_dump archive of a server database (with `serverPassword` given to
// pg_dump through its environment). False with the reason in *error.
bool backUp(Database &shop, const QString &target, const QString &serverPassword, QString *error);

} // namespace ShopMaintenance
