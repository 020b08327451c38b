#pragma once

#include "sale/bill_line.h"

#include <QList>
#include <QString>

#include <optional>

// One line of the bill as the customer screen shows it.
struct CustomerScreenLine
{
    QString name;
    QString quantity; // "2 ขวด"
    QString amount;   // "107.00"

    bool operator==(const CustomerScreenLine &) const = default;
};

// What the customer-facing screen shows, worked out without widgets.
namespace CustomerScreenContent {

// The bill's lines in order; the parts of a set stay on the till's screen only.
QList<CustomerScreenLine> linesOf(const QList<BillLine> &lines, int qtyDecimals);

// The screen (an index into the system's screens) the customer screen goes on: the chosen
// screen, numbered from 1, when it exists and is not the till's own; nullopt, the customer
// screen off, for 0, for a screen that is not there, and always with one monitor.
std::optional<int> screenFor(int chosen, int screenCount, int tillScreen);

} // namespace CustomerScreenContent
