#include "salestax/pp30_figures.h"

Pp30Figures Pp30Figures::of(const TaxSplit &totals)
{
    Pp30Figures figures;
    figures.sales = totals.value + totals.noVat();
    figures.zeroRated = totals.zeroRated;
    figures.exempt = totals.exempt;
    figures.taxable = figures.sales - figures.zeroRated - figures.exempt;
    figures.outputTax = totals.vat;
    return figures;
}
