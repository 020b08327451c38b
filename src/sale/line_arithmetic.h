#pragma once

#include "core/money.h"
#include "sale/bill_totals.h"

#include <QList>

struct BillLine;

// The arithmetic of bill lines: VAT by kind and the recomputation after an edit.
namespace LineArithmetic {

// amount × numerator / denominator rounded once to two decimals, halves away from zero.
Money roundedShare(Money amount, double numerator, double denominator);

// VAT of an amount at rate percent: added on top (kind 1), included (kind 2), none otherwise.
Money lineVat(Money amount, int vatCat, double vatRate);

// Quantity × unit price, rounded once to two decimals (halves away from zero).
Money grossAmount(const BillLine &line);

// After a change of quantity, unit price or discount percent: the discount amount follows
// the percent, then the total and the VAT.
void applyDiscountRate(BillLine &line, double vatRate);

// The sums of the lines that the bill totals start from, exact (an overflow carries on).
BillLineSums sumsOf(const QList<BillLine> &lines);

// After the discount amount was typed: the percent is cleared, the total and VAT follow.
void applyDiscountAmount(BillLine &line, double vatRate);

} // namespace LineArithmetic
