#pragma once

#include "products/received_line.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

class Database;

// Goods received into stock: a delivery counted in by an employee.
struct StockReceiptRequest
{
    QList<ReceivedLine> lines;
    qint64 employeeId = 0;
    QDateTime at;
    QString documentNo;   // the supplier's delivery or invoice number; at most 20 characters kept
};

// Adds received goods to stock for a list of products in one transaction. Each product
// changes by "SET x = x + ?", so tills selling the same goods at the same moment lose nothing.
namespace StockReceipt {

// Adds every line to its product's stock and writes one LogFile row per line (job code,
// date, time, employee, product, quantity and weight, all rows of one receipt under one
// Serial). All or nothing: a code not in the register or a failing statement writes no
// line. Returns the receipt's number (its LogFile Serial), or nullopt with the reason in *error.
std::optional<qint64> commit(Database &shopDb, const StockReceiptRequest &request, QString *error);

} // namespace StockReceipt
