/*
 * Decides how a till bill counts, with the full invoice checked first, so a replaced bill whose
 * total is zero still counts as Replaced, not Voided.
 */
#include "salestax/tax_bill.h"

TaxBill::State TaxBill::stateOf(bool hasFullInvoice, Money sumTotal, int status)
{
    if (hasFullInvoice)
        return State::Replaced;
    if (sumTotal.isZero())
        return State::Voided;
    return status == 0 ? State::Unpaid : State::Paid;
}
