#pragma once

#include "core/money.h"

// What a shift took in, as its X and Z readings show it: its bills by payment kind and the
// cash that went into and out of the drawer beside them.
struct ShiftFigures
{
    Money openingFloat;
    qint64 billCount = 0;
    qint64 firstBill = 0;      // lowest and highest bill number of the shift; 0 without bills
    qint64 lastBill = 0;
    Money cashReceived;        // cash handed over for cash bills
    Money changeGiven;         // change handed back on them
    Money cashIn;              // "นำเงินเข้า"
    Money cashOut;             // "นำเงินออก"
    Money cashRefunds;         // cash paid back to customers
    Money cardSales;
    Money transferSales;
    Money promptPaySales;
    Money creditSales;         // on the customer's credit account
    Money netSales;            // net amount of every bill of the shift
    Money vatTotal;
    Money billDiscounts;
    Money lineDiscounts;

    // Cash sales as the drawer keeps them: received less change.
    Money cashSales() const { return cashReceived - changeGiven; }
    // Float + cash sales − change + cash in − cash out − cash refunds.
    Money expectedCash() const { return openingFloat + cashReceived - changeGiven + cashIn - cashOut - cashRefunds; }
    // Positive when the drawer holds more than expected, negative when it is short.
    Money overShort(Money counted) const { return counted - expectedCash(); }

    bool operator==(const ShiftFigures &) const = default;
};
