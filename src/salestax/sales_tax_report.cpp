#include "salestax/sales_tax_report.h"

TaxSplit SalesTaxReport::totals() const
{
    TaxSplit sum;
    for (const SalesTaxLine &line : lines)
        sum += line.amounts;
    return sum;
}

TaxSplit SalesTaxReport::totalsOf(SalesTaxLine::Kind kind) const
{
    TaxSplit sum;
    for (const SalesTaxLine &line : lines) {
        if (line.kind == kind)
            sum += line.amounts;
    }
    return sum;
}
