#pragma once

#include <QString>

class Database;

// The serial numbers kept for a product (ProductSerial rows), sold at the till one by one.
namespace SerialNumbers {

// A new unsold serial number; refused with a message when empty or already kept for the product.
bool add(Database &shopDb, const QString &productCode, const QString &serialNo, QString *error);
// Removes an unsold serial number that no open bill holds; refused with a message otherwise.
bool remove(Database &shopDb, const QString &productCode, const QString &serialNo, QString *error);

// "SELECT SerialNo, Status, Sale" of the product's serial numbers with its bound value.
QString listSql();

} // namespace SerialNumbers
