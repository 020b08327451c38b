#pragma once

#include "core/system_config.h"
#include "devices/device_settings_editors.h"
#include "session/display_font.h"
#include "session/logged_in_employee.h"
#include "session/search_setup.h"
#include "session/shop_details.h"

#include <QDate>
#include <QString>

#include <functional>

class Database;
class QWidget;
class SettingsStore;

// What the sales screen and its helpers work with, handed over by the start-up as it opens the
// screen. The databases and the settings store are borrowed and outlive the screen.
struct SalesScreenNeeds
{
    Database &shopDb;
    Database &workDb;
    SettingsStore &settings;
    LoggedInEmployee employee;
    ShopDetails shop;
    SystemConfig config;
    QString appTitle;
    QString programFolder;                // where the default print layouts lie
    std::function<QDate()> workingDate;   // the login's date, running on with the clock
    DisplayFont displayFont;              // the font of the customer boxes and the grid
    bool autoNewBill = true;              // a settled bill makes way for the next one at once
    DeviceSettingsEditors deviceSettings; // 3.10 and 3.1
    SearchSetup search;                   // what the search and pick windows take
    // Before a payment: the till's shift is open, or opened now with the float the cashier
    // types; false when the cashier cancelled. Empty: payments go on without a shift.
    std::function<bool(QWidget *parent)> ensureShift;
};
