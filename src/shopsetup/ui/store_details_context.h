#pragma once

#include "session/logged_in_employee.h"
#include "session/shop_details.h"

#include <QString>

class Database;

// What the store-details window works with.
struct StoreDetailsContext
{
    Database *shopDb = nullptr; // null when the shop is not open: only Close works then
    Database *workDb = nullptr; // holds the heading of printed documents
    LoggedInEmployee employee;  // in the caption and the status bar
    QString dataFilePath;       // in the status bar
    QString appPath;            // the program folder, where logos are kept
    QString appTitle;
    // The shop's details as the running program shows them; the window hands them back changed.
    ShopDetails runningShop;
};
