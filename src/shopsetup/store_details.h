#pragma once

#include "session/shop_details.h"
#include "shopsetup/picture_file.h"

#include <QString>

#include <optional>

class Database;

// The shop's row of Company as the store-details window edits it, and the refresh of the
// running program after a save.
namespace StoreDetails {

// The three paths kept in the shop row.
enum class StorePath { MainDatabase, SecondDatabase, PictureFolder };

// The Company row with the lowest CompanyNo as stored (no substitutes); an empty row when
// there is none; nullopt with db.lastError() when Company cannot be read.
std::optional<ShopDetails> load(Database &shop);
// Writes the boxes into the row numbered `loadedNo` (a row is added when there is none).
bool save(Database &shop, int loadedNo, const ShopDetails &details);
// Writes one path, or the logo file name, into the row at once.
bool savePath(Database &shop, int companyNo, StorePath path, const QString &value);
bool saveLogoFile(Database &shop, int companyNo, const QString &fileName);

// The shop heading documents print: Owner falls back on the shop name.
ShopDetails printedHeading(const ShopDetails &details);
// Rewrites the work database's shop heading (and logo, found in appPath) from a heading made by
// printedHeading(), so that the next printed document shows it. False with *error when it was
// not written.
bool writeHeading(Database &work, const QString &appPath, const ShopDetails &heading, QString *error);

// Brings a logo picture into the program folder appPath, notes it in the shop row and stores it
// in the work database (when one is open) for printed documents. Only Accepted changes anything;
// a failed write after the copy comes back as CopyFailed with the reason.
PictureFile::Imported importLogo(Database &shop, Database *work, const QString &appPath, int companyNo,
                                 const QString &source);

} // namespace StoreDetails
