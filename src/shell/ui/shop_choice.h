#pragma once

#include "data/shop_database.h"

#include <QString>

// The shop the user chose with CmdServer on the login window.
struct ShopChoice
{
    enum Kind { ShopFile, ShopServer, NewShopFile };

    Kind kind = ShopFile;
    // A file path or a postgresql:// address without password.
    QString connection;
    // For a new shop: its first administrator.
    FirstAdministrator administrator;
};
