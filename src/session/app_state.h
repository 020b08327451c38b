#pragma once

#include "core/settings_store.h"
#include "core/system_config.h"
#include "data/database.h"
#include "session/display_font.h"
#include "session/logged_in_employee.h"
#include "session/opened_shop.h"
#include "session/search_setup.h"
#include "session/shop_details.h"

#include <QDate>
#include <QString>

#include <memory>

// The state every window of one run shares: who is logged in, paths, the two open
// databases, the shop's details and the configuration. One instance, owned by the start-up.
struct AppState
{
    static inline const QString DefaultAppTitle = QStringLiteral("POS OMBRA2023 for LAN");

    explicit AppState(std::unique_ptr<SettingsStore> settingsStore);

    QString appTitle = DefaultAppTitle;
    QString appPath;      // folder of the program file
    QString workFolder;   // the user's data folder, where the work database lives
    QString workDbPath;
    // The shop: a SQLite file path or a postgresql:// address without its password.
    QString dataFilePath;
    QString dataFolder;
    QString pictureFolder;

    std::unique_ptr<Database> shopDb;
    std::unique_ptr<Database> workDb;
    // A server password typed at login; kept in memory only, to reopen the shop.
    QString serverPassword;

    LoggedInEmployee employee;
    ShopDetails shop;
    // The shop (dataFilePath) whose Company row is in `shop`; empty until one was read.
    QString shopReadFrom;
    SystemConfig config;
    DisplayFont displayFont;

    SettingsStore &settings() { return *m_settings; }
    const SettingsStore &settings() const { return *m_settings; }

    // The program's working date: the date picked at login, running on with the clock
    // (the computer's own clock is never changed).
    QDate workingDate() const;
    void setWorkingDate(QDate picked);

    // The shop connection with the in-memory server password, for opening it again.
    QString shopConnection() const;
    // Makes the shop the login opened the run's shop.
    void takeShop(OpenedShop opened);
    // What the search and pick windows take from this run.
    SearchSetup searchSetup();

private:
    std::unique_ptr<SettingsStore> m_settings;
    qint64 m_workingDateOffsetDays = 0;
};
