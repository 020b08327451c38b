#pragma once

#include "core/system_config.h"

#include <QString>

#include <optional>

class Database;

// Reads the shop-wide options (SystemConfig) and document numbering (DocNumber).
// A missing row or an empty value leaves that option at its default; nullopt with
// db.lastError() only when a table cannot be read at all.
std::optional<SystemConfig> loadSystemConfig(Database &db);

// Reads the DocNumber rows and the scale-barcode settings (row DocCode 21) into config,
// replacing its document rows; false with db.lastError() when DocNumber cannot be read.
bool loadDocNumbering(Database &db, SystemConfig &config);
