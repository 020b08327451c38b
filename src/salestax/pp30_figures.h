#pragma once

#include "salestax/bill_tax_split.h"

#include <QList>
#include <QString>

#include <utility>

// The output side of the monthly VAT return (ภ.พ.30), boxes 1 to 5, from the report's totals.
struct Pp30Figures
{
    Money sales;        // 1: sales of the month, before VAT
    Money zeroRated;    // 2: sales at the rate of 0 %
    Money exempt;       // 3: sales exempt from VAT
    Money taxable;      // 4: 1 − 2 − 3
    Money outputTax;    // 5

    static Pp30Figures of(const TaxSplit &totals);
    // The five boxes with their captions on the return, in order.
    QList<std::pair<QString, Money>> boxes() const;
};
