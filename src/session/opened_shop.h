#pragma once

#include "data/database.h"
#include "session/shop_details.h"

#include <QString>

#include <memory>
#include <optional>

// A shop the login opened, with what the run keeps of it.
struct OpenedShop
{
    std::unique_ptr<Database> db;
    QString serverPassword; // the server password that worked; kept in memory only
    QString dataFilePath;   // the connection without its password
    QString dataFolder;
    // Its Company row, read for the login's caption; nullopt when it could not be read.
    std::optional<ShopDetails> details;
};
