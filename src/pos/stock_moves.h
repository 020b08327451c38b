#pragma once

#include <QList>
#include <QString>

class Database;

// What one bill line moves in stock.
struct StockLine
{
    QString productCode;
    double quantity = 0;
    double weight = 0;
};

// Stock kept in the product register as bills are saved.
namespace StockMoves {

// Gives back what the bill's previously saved lines took and takes what its new lines
// take, so that saving a bill again and again leaves stock right. Each product gets
// its net change, by single "SET x = x + ?" updates so that tills selling at the same
// time never lose each other's moves; a packing-level product also moves the level's
// counters of its main product. Products not in the register are left alone. Run it
// inside the transaction that saves the bill; false with db.lastError() on failure.
bool apply(Database &shopDb, const QList<StockLine> &givenBack, const QList<StockLine> &taken);

} // namespace StockMoves
