#include "salestax/bill_tax_split.h"

TaxSplit &TaxSplit::operator+=(const TaxSplit &other)
{
    value += other.value;
    vat += other.vat;
    zeroRated += other.zeroRated;
    exempt += other.exempt;
    return *this;
}

TaxSplit TaxSplit::ofBill(const BillTaxAmounts &amounts)
{
    // a Vatable never written (null, or 0 beside a VAT) is worked out from the lines without VAT
    const bool stored = amounts.vatable && !(amounts.vatable->isZero() && !amounts.vatTotal.isZero());
    const Money taxableGross = stored ? *amounts.vatable : amounts.netAmount - amounts.noVatLines;
    TaxSplit split;
    split.vat = amounts.vatTotal;
    split.value = taxableGross - amounts.vatTotal;
    const Money noVat = amounts.netAmount - taxableGross;
    if (!amounts.noVatLines.isZero())
        split.zeroRated = noVat.scaledBy(amounts.zeroRatedLines.toDouble(), amounts.noVatLines.toDouble(), 2);
    split.exempt = noVat - split.zeroRated;
    return split;
}
