/*
 * Adds and removes the serial numbers kept for one product in ProductSerial and gives the query
 * the register lists them with. Serials are compared after trimming in add, and remove deletes
 * only rows whose Sale and Temp are zero or null.
 */
#include "products/serial_numbers.h"

#include "data/database.h"

using namespace Qt::StringLiterals;

namespace SerialNumbers {

bool add(Database &shopDb, const QString &productCode, const QString &serialNo, QString *error)
{
    const QString serial = serialNo.trimmed();
    if (serial.isEmpty()) {
        *error = u"ไม่มีเลขประจำสินค้า (no serial number)"_s;
        return false;
    }
    // A query failure gives nullopt and ends in the engine's error below; a valid value means the
    // same serial already exists for this product, while another product may keep the same serial.
    const std::optional<QVariant> kept =
        shopDb.scalar(u"SELECT SerialNo FROM ProductSerial WHERE ProductCode = ? AND SerialNo = ?"_s,
                      {productCode, serial});
    if (kept && kept->isValid()) {
        *error = u"เลขประจำสินค้า [%1] มีแล้ว (the serial number is already kept)"_s.arg(serial);
        return false;
    }
    // A new serial starts with every flag at 0, which is what remove later requires before it
    // deletes.
    if (kept && shopDb.exec(u"INSERT INTO ProductSerial (ProductCode, SerialNo, Serial, Purchase, Sale, Temp, Status) "
                            "VALUES (?, ?, 0, 0, 0, 0, 0)"_s,
                            {productCode, serial}))
        return true;
    *error = shopDb.lastError();
    return false;
}

bool remove(Database &shopDb, const QString &productCode, const QString &serialNo, QString *error)
{
    const std::optional<int> removed = shopDb.execCounted(
        u"DELETE FROM ProductSerial WHERE ProductCode = ? AND SerialNo = ? AND COALESCE(Sale, 0) = 0 "
        "AND COALESCE(Temp, 0) = 0"_s,
        {productCode, serialNo});
    if (!removed) {
        *error = shopDb.lastError();
        return false;
    }
    // Zero deleted rows covers a serial that is sold, held by a bill's Temp flag, or no longer
    // there; all get the same message.
    if (*removed == 0) {
        *error = u"เลขประจำสินค้านี้ขายแล้วหรืออยู่ในบิล ลบไม่ได้ (sold or on a bill: not removed)"_s;
        return false;
    }
    return true;
}

QString listSql()
{
    return u"SELECT SerialNo, Status, Sale FROM ProductSerial WHERE ProductCode = ? ORDER BY SerialNo"_s;
}

} // namespace SerialNumbers
