#pragma once

#include "data/database.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class SettingsStore;

// Where the shop database is and how it is opened: a SQLite file or a PostgreSQL server.
namespace ShopConnection {

// The settings key that keeps the chosen shop: the program folder followed by "Database".
QString settingsKey(const QString &appPath);
// The shop file used when none was chosen: in the user's data folder.
QString defaultShopFile();
// The chosen shop, or the default file.
QString stored(const SettingsStore &settings, const QString &appPath);
// Keeps the chosen shop; a password in a server address is removed first.
void store(SettingsStore &settings, const QString &appPath, const QString &connection);

// The connection with a password put into a server address; a file path is returned unchanged.
QString withPassword(const QString &connection, const QString &password);
QString withoutPassword(const QString &connection);

// Why a file is not opened at all at login: empty path, no such file, or a folder. Empty when it may be opened.
QString unopenableReason(const QString &connection);

// Asked for a server password when the user's password file does not supply one; nullopt = give up.
using PasswordQuestion = std::function<std::optional<QString>()>;

struct Opened
{
    std::unique_ptr<Database> db;
    QString password; // the server password that worked, when one was needed
};

// Opens a shop and brings a database made elsewhere up to this program's tables. For a
// server it tries the user's password file first, then the configured database password,
// then asks (the configured password only when one is given). nullptr with the reason in
// *error; a database without shop tables is refused, a file before anything in it changes.
Opened open(const QString &connection, const QString &defaultPassword, const PasswordQuestion &askPassword,
            QString *error);

} // namespace ShopConnection
