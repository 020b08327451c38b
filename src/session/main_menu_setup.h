#pragma once

#include "session/shop_details.h"

#include <QString>

#include <optional>

class Database;
struct AppState;

// What the main menu does with the databases when it opens and when the program ends.
namespace MainMenuSetup {

// The Company row with the highest CompanyNo, empty fields replaced as documents expect;
// nullopt when Company cannot be read.
std::optional<ShopDetails> loadShopDetails(Database &shop);

// Reads the shop's details into state.shop unless they were read from this shop already
// (at login); a failure is logged and the details stay as they were.
void loadShop(AppState &state);

// Replaces the work database's Company row by the shop's heading for printed documents.
bool copyShopIntoWorkDb(Database &work, const ShopDetails &shop, QString *error);

// Stores the picture file's bytes as the work database's shop logo, which printed documents
// show; false with *error when the file cannot be read or the row not written.
bool copyLogoIntoWorkDb(Database &work, const QString &logoPath, QString *error);

// The message shown when the shop cannot be opened again; `error` is the engine's text.
QString reopenFailedTitle();
QString reopenFailedText(const QString &dataFilePath, const QString &error);

// Loads the shop's details and configuration into the state, copies the heading into
// the work database, opens the shop again and grants supervisors their flags.
// False with the reason in *error when the shop cannot be opened again: only Exit is left then.
// Failures of the other steps are logged and the set-up goes on.
bool run(AppState &state, QString *error);

// Removes bill rows that were never numbered and this employee's temporary item rows.
void cleanUpAtExit(Database &shop, qint64 employeeId);

} // namespace MainMenuSetup
