#pragma once

#include <QString>

#include <optional>

class Database;

// The components of a product sold as a set (ProductPack rows under the set's code).
namespace SetParts {

// Adds a registered product to the set with its name and units; a component already in
// the set gets the new quantity. Refused with a message for an unknown code, the set
// itself, or a quantity not above 0.
bool add(Database &shopDb, const QString &setCode, const QString &componentCode, double perSet, QString *error);
bool remove(Database &shopDb, const QString &setCode, const QString &componentCode, QString *error);

// "SELECT ProductCode, ProductName, QuanRate, Units" of the set's components with its bound value.
QString listSql();

} // namespace SetParts
