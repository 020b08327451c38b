#pragma once

#include "salestax/bill_tax_split.h"

#include <QDate>

// A till bill of the month as the output-tax report counts it.
struct TaxBill
{
    // How a bill counts: a sale, a sale left to its full tax invoice, or no sale.
    enum class State { Paid, Replaced, Voided, Unpaid };

    qint64 number = 0;
    QDate date;
    State state = State::Paid;
    TaxSplit split;   // counted only when paid

    // A full tax invoice decides first; then a bill without goods (SumTotal 0) is voided,
    // a bill not paid (Status 0: open, held or on credit) unpaid, any other paid.
    static State stateOf(bool hasFullInvoice, Money sumTotal, int status);
};
