#pragma once

#include "core/money.h"

#include <QString>

// What the totals of an invoice are worked out from.
struct InvoiceTotalsInput
{
    Money linesTotal;      // sum of the lines' TotalAmount
    Money vatAdded;        // VAT of the lines that add it on top (VatCat 1)
    bool hasLines = false;
    Money discountRate;    // percent; above 0 it decides the discount amount
    Money discountAmount;  // the typed discount amount, used while the percent is 0
    Money vatRate;         // percent
    int vatStatus = 1;     // 99 exempt
    int priceDecimals = 2;
};

// RecalcInvoiceTotals and ApplyInvoiceVat: the header amounts of an invoice.
struct InvoiceTotals
{
    Money sumTotal;       // box 8: sum of the lines
    Money discount;       // box 9
    Money afterDiscount;  // box 10: sum less discount
    Money vatAmount;      // box 11
    Money beforeVat;      // box 12: the amount without VAT
    Money finalTotal;     // box 18: what the buyer pays, VAT included (NetAmount, PayAmount)
    QString vatCaption;   // the VAT button's caption

    static InvoiceTotals compute(const InvoiceTotalsInput &input);
};
