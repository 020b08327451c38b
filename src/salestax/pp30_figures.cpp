/*
 * Maps the report's summed TaxSplit onto VAT return boxes 1 to 5 with their captions.
 */
#include "salestax/pp30_figures.h"

using namespace Qt::StringLiterals;

Pp30Figures Pp30Figures::of(const TaxSplit &totals)
{
    Pp30Figures figures;
    // Box 1 adds the goods without VAT to the pre-VAT value: 1000 + 200 zero-rated + 100 exempt
    // gives 1300, so box 4 comes back to 1000.
    figures.sales = totals.value + totals.noVat();
    figures.zeroRated = totals.zeroRated;
    figures.exempt = totals.exempt;
    figures.taxable = figures.sales - figures.zeroRated - figures.exempt;
    figures.outputTax = totals.vat;
    return figures;
}

QList<std::pair<QString, Money>> Pp30Figures::boxes() const
{
    return {{u"ภ.พ.30 (1) ยอดขายในเดือนนี้"_s, sales},
            {u"ภ.พ.30 (2) ลบ ยอดขายที่เสียภาษีในอัตราร้อยละ 0"_s, zeroRated},
            {u"ภ.พ.30 (3) ลบ ยอดขายที่ได้รับยกเว้น"_s, exempt},
            {u"ภ.พ.30 (4) ยอดขายที่ต้องเสียภาษี (1) - (2) - (3)"_s, taxable},
            {u"ภ.พ.30 (5) ภาษีขายเดือนนี้"_s, outputTax}};
}
