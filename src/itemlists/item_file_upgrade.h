#pragma once

#include <QString>

#include <optional>

class Database;

// Brings an ItemFile table of an older shop to the layout the coded lists need: English as a
// 70-character last field, with Rate1, VatRate and EmpId beside it.
namespace ItemFileUpgrade {

// What was done, for the person upgrading: nullopt when the table already ends in English
// of 70 characters and nothing changed; else the field count, last field and its size as found
// ("9 = English = 35"). A 35-character English is widened with its values kept; missing fields
// are added, a failing addition is logged and skipped. nullopt with *error set when the table
// cannot be read or widening failed (then nothing of it was changed).
std::optional<QString> run(Database &shop, QString *error);

} // namespace ItemFileUpgrade
