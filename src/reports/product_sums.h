#pragma once

#include "reports/bill_selection.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class Database;

// What one product sold over a report's bills, with its name, units and category.
struct ProductSum
{
    QString code;
    double quantity = 0;
    double amount = 0;
    QString name;
    QString units;
    int categoryId = 0;
    QString categoryName;   // null when the category is not registered
};

// The products sold in a report's bills, in code order. A server groups the lines itself;
// a SQLite shop's lines are summed in memory in one pass, where SQLite would sort every
// line to group them (reading all lines in stored order, in two halves at once, when the
// period holds most bills), and the products' names are merged in from one ordered scan.
namespace ProductSums {

// keepGoing is asked every few thousand lines; nullopt when it said stop or on a failure
// (*error says which).
std::optional<QList<ProductSum>> of(Database &shop, const BillSelection &selection,
                                    const std::function<bool()> &keepGoing, QString *error);

} // namespace ProductSums
