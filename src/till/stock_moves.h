#pragma once

#include <QList>
#include <QString>
#include <QVariantList>

class StatementCache;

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
// inside the transaction that saves the bill, on the shop database's statements; false
// with the database's lastError() on failure.
bool apply(StatementCache &shopStatements, const QList<StockLine> &givenBack, const QList<StockLine> &taken);

// The statement that moves one product's stock by a net quantity and weight sold, and its values.
const QString &productUpdateSql();
QVariantList productUpdateValues(const QString &productCode, double quantity, double weight);

} // namespace StockMoves
