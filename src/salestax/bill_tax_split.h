#pragma once

#include "core/money.h"

#include <optional>

// What a bill's header and lines say about its VAT: the amounts the split is made from.
struct BillTaxAmounts
{
    Money netAmount;                 // what the buyer pays, VAT included
    Money vatTotal;                  // the bill's VAT
    std::optional<Money> vatable;    // the taxable goods with their VAT; nullopt when null
    Money noVatLines;                // Σ TotalAmount of the lines without VAT (VatCat other than 1 and 2)
    Money zeroRatedLines;            // Σ TotalAmount of those lines that are zero-rated (VatCat 3)
};

// A sale split as the output-tax report and the VAT return need it: the taxable value
// before VAT, its VAT, and the value of goods without VAT, zero-rated or exempt.
struct TaxSplit
{
    Money value;
    Money vat;
    Money zeroRated;
    Money exempt;

    Money noVat() const { return zeroRated + exempt; }
    // value + VAT + the goods without VAT: what the buyer paid.
    Money gross() const { return value + vat + noVat(); }
    TaxSplit &operator+=(const TaxSplit &other);

    // The bill's discount has already been taken from its goods in its Vatable (taxable goods
    // first); the part of the net amount outside Vatable is the goods without VAT, shared
    // between zero-rated and exempt in the proportion of their lines, to the satang.
    static TaxSplit ofBill(const BillTaxAmounts &amounts);
};
