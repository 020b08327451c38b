/*
 * Sums a report's line amounts, either overall or for one line kind, and formats its caption and
 * status-bar texts. The status texts use the VAT-return figures derived from the overall totals.
 */
#include "salestax/sales_tax_report.h"

#include "core/number_format.h"

using namespace Qt::StringLiterals;

TaxSplit SalesTaxReport::totals() const
{
    TaxSplit sum;
    for (const SalesTaxLine &line : lines)
        sum += line.amounts;
    return sum;
}

// Lines of the other kind are skipped, so the two kinds' sums together make up totals().
TaxSplit SalesTaxReport::totalsOf(SalesTaxLine::Kind kind) const
{
    TaxSplit sum;
    for (const SalesTaxLine &line : lines) {
        if (line.kind == kind)
            sum += line.amounts;
    }
    return sum;
}

QString SalesTaxReport::caption() const
{
    return u"%1 เดือน %2 %3"_s.arg(heading.title, heading.monthText, heading.establishmentText);
}

QStringList SalesTaxReport::statusTexts() const
{
    const Pp30Figures figures = pp30();
    // Each panel is the label, a colon and the amount with thousands separators and two decimals,
    // followed by three spaces; the third panel adds zero-rated and exempt sales together.
    const auto text = [](const QString &label, Money amount) {
        return u"%1 : %2   "_s.arg(label, NumberFormat::withPattern(amount, u"##,##0.00"_s));
    };
    return {text(u"ยอดขาย"_s, figures.sales), text(u"ภาษีขาย"_s, figures.outputTax),
            text(u"ยกเว้น/อัตรา 0"_s, figures.zeroRated + figures.exempt)};
}
