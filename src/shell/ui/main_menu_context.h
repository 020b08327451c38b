#pragma once

#include "session/logged_in_employee.h"
#include "session/shop_details.h"

#include <QString>

#include <memory>

class Database;
class SettingsStore;

// What the main menu works with for the whole run.
struct MainMenuContext
{
    QString appTitle;
    QString appPath;        // the program folder: the pictures and the background's start folder
    QString dataFilePath;   // the shop's connection without its password
    QString dataFolder;     // where back-ups are offered
    QString serverPassword; // kept in memory only, to open the shop again after compacting
    SettingsStore &settings;
    // The run's shop database, which compacting closes and opens again; null when it could
    // not be opened again at set-up.
    std::unique_ptr<Database> &shopDb;
    LoggedInEmployee employee;
    ShopDetails shop;
};
