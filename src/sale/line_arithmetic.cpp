/*
 * Turns bill lines into money: VAT on an amount by the line's VAT kind, a line's gross and
 * discounted total, and the sums the bill totals start from. Each line helper recomputes the
 * line's fields in place from quantity, unit price and one discount input, so one rounding path
 * feeds every amount.
 */
#include "sale/line_arithmetic.h"

#include "sale/bill_line.h"

namespace LineArithmetic {

// Scaling and rounding happen together in Money, so the 2-decimal result comes from the unrounded
// product and is not rounded twice.
Money roundedShare(Money amount, double numerator, double denominator)
{
    return amount.scaledBy(numerator, denominator, 2);
}

// Example at 7%: kind 1 on 100.00 gives 100 × 7 / 100 = 7.00; kind 2 on 107.00 gives 107 × 7 / 107
// = 7.00, the VAT inside the price. Any other kind, such as 0, gives an empty Money.
Money lineVat(Money amount, int vatCat, double vatRate)
{
    switch (vatCat) {
    case 1:
        return roundedShare(amount, vatRate, 100);
    case 2:
        return roundedShare(amount, vatRate, 100 + vatRate);
    default:
        return {};
    }
}

Money grossAmount(const BillLine &line)
{
    // Rounded once, to satang, from the exact product: the screen, the print, the stored bill and reports all add these same 2-decimal lines.
    return line.unitPrice.times(line.quantity, 2);
}

// Example: 3 × 33.33 = 99.99 gross; 10% gives 9.999, so discSum 10.00; total 89.99; kind 2 VAT at
// 7% is 629.93 / 107 = 5.887, so 5.89.
void applyDiscountRate(BillLine &line, double vatRate)
{
    const Money amount = grossAmount(line);
    line.discSum = roundedShare(amount, line.discount.toDouble(), 100);
    line.totalAmount = amount - line.discSum;
    line.vatAmount = lineVat(line.totalAmount, line.vatCat, vatRate);
}

void applyDiscountAmount(BillLine &line, double vatRate)
{
    // discSum keeps the typed amount; clearing the percent stops a later applyDiscountRate from
    // replacing it.
    line.discount = {};
    line.totalAmount = grossAmount(line) - line.discSum;
    line.vatAmount = lineVat(line.totalAmount, line.vatCat, vatRate);
}

BillLineSums sumsOf(const QList<BillLine> &lines)
{
    BillLineSums sums;
    // A line of any kind other than 1 or 2 counts in all and lineDiscounts but in neither VAT sum.
    for (const BillLine &line : lines) {
        sums.all += line.totalAmount;
        sums.lineDiscounts += line.discSum;
        if (line.vatCat == 1)
            sums.vatAdded += line.totalAmount;
        else if (line.vatCat == 2)
            sums.vatIncluded += line.totalAmount;
    }
    return sums;
}

} // namespace LineArithmetic
