/*
 * Derives a bill's header totals from its line sums. The bill discount comes off the sum, first
 * against VAT-added goods and then against VAT-included ones, and VAT is taken on what remains of
 * each part.
 */
#include "sale/bill_totals.h"

#include "sale/line_arithmetic.h"

#include <algorithm>
#include <iterator>

bool BillTotals::overflowed() const
{
    const Money all[] = {sumTotal, lineDiscounts, discount, afterDiscount, vatAdded, vatIncluded, vatTotal,
                         vatable, netAmount, beforeVat};
    return std::any_of(std::begin(all), std::end(all), [](Money amount) { return amount.overflowed(); });
}

BillTotals computeBillTotals(const BillLineSums &sums, Money discountRate, Money discountAmount, double vatRate)
{
    BillTotals totals;
    totals.sumTotal = sums.all.rounded(2);
    if (!totals.sumTotal.isZero())
        totals.lineDiscounts = sums.lineDiscounts;

    // the rate times the sum is taken to currency before it is divided
    totals.discount = discountRate > Money()
                          ? LineArithmetic::roundedShare(totals.sumTotal.times(discountRate.toDouble()), 1, 100)
                          : discountAmount.rounded(2);
    totals.afterDiscount = totals.sumTotal - totals.discount;

    Money vatAddedLeft = sums.vatAdded;
    Money discountLeft = totals.discount;
    // With VAT-added 600, VAT-included 400 and a discount of 100, the VAT-on-top base is 500 and
    // no discount is left for the included part; with a discount of 700 the base is negative, VAT
    // on top stays zero, and 100 moves on to leave 300 of the included goods.
    if (sums.vatAdded > Money()) {
        const Money base = sums.vatAdded - totals.discount;
        if (!base.isNegative())
            totals.vatAdded = LineArithmetic::roundedShare(base, vatRate, 100);
        if (totals.discount < sums.vatAdded) {
            vatAddedLeft = sums.vatAdded - totals.discount;
            discountLeft = {};
        } else {
            discountLeft = totals.discount - sums.vatAdded;
            vatAddedLeft = {};
        }
    }
    // A negative discount amount is not carried into the VAT-included part.
    if (discountLeft.isNegative())
        discountLeft = {};

    Money vatIncludedLeft = sums.vatIncluded;
    if (sums.vatIncluded > Money()) {
        vatIncludedLeft = sums.vatIncluded - discountLeft;
        if (vatIncludedLeft > Money())
            totals.vatIncluded = LineArithmetic::roundedShare(vatIncludedLeft, vatRate, 100 + vatRate);
    }

    totals.vatTotal = totals.vatAdded + totals.vatIncluded;
    // Vatable is what stays of both parts after the discount, plus the VAT added on top.
    totals.vatable = vatAddedLeft + vatIncludedLeft + totals.vatAdded;
    totals.netAmount = (totals.afterDiscount + totals.vatAdded).rounded(2);
    totals.beforeVat = totals.afterDiscount - totals.vatIncluded;
    return totals;
}
