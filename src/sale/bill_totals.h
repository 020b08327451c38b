#pragma once

#include "core/money.h"

// Sums over the lines of one bill, the input of the bill totals.
struct BillLineSums
{
    Money all;            // every line's TotalAmount
    Money lineDiscounts;  // every line's DiscSum
    Money vatAdded;       // lines of VatCat 1
    Money vatIncluded;    // lines of VatCat 2
};

// The header totals of a bill.
struct BillTotals
{
    Money sumTotal;       // SumTotal: sum of the lines, two decimals
    Money lineDiscounts;  // sum of line discounts; zero while the bill sums to zero
    Money discount;       // Discount: the bill discount amount
    Money afterDiscount;  // SumTotal − Discount
    Money vatAdded;       // VAT on top of VAT-added goods
    Money vatIncluded;    // VAT inside VAT-included goods
    Money vatTotal;       // VatTotal
    Money vatable;        // Vatable
    Money netAmount;      // NetAmount: what the customer pays
    Money beforeVat;      // net of the VAT included in prices

    // What the cashier is told when an amount of a line or of the totals does not fit.
    static inline const QString TooLargeText =
        QStringLiteral("ยอดเงินใหญ่เกินกว่าที่โปรแกรมเก็บได้\nThe amount is too large to keep.");

    // True when a total did not fit the money type: such totals are never shown or saved.
    bool overflowed() const;
};

// Turns the line sums into the header totals. A discount rate above 0 decides the
// discount amount; otherwise discountAmount is the discount. The discount is taken
// from VAT-added goods first, then from VAT-included goods. vatRate is in percent.
BillTotals computeBillTotals(const BillLineSums &sums, Money discountRate, Money discountAmount, double vatRate);
