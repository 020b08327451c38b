/*
 * Works out an invoice's header amounts purely from the input: discount, amount after discount,
 * the total paid, and the VAT contained in that total.
 */
#include "invoice/invoice_totals.h"

#include "invoice/invoice_header.h"

using namespace Qt::StringLiterals;

InvoiceTotals InvoiceTotals::compute(const InvoiceTotalsInput &input)
{
    InvoiceTotals totals;
    totals.sumTotal = input.linesTotal.rounded(2);
    if (input.hasLines) {
        // A positive percent overrides the typed amount. Example: a sumTotal of 1,000.00 at 5
        // gives a discount of 50.00. With no lines the discount stays zero.
        totals.discount = input.discountRate > Money()
                              ? totals.sumTotal.scaledBy(input.discountRate.toDouble(), 100)
                              : input.discountAmount;
    }
    totals.discount = totals.discount.rounded(2);
    totals.afterDiscount = totals.sumTotal - totals.discount;
    // lines that add VAT on top are paid with it: the amount containing the VAT includes theirs
    totals.finalTotal = (totals.afterDiscount + (input.hasLines ? input.vatAdded : Money())).rounded(2);
    const double rate = input.vatRate.toDouble();
    if (input.vatStatus == InvoiceHeader::VatExempt) {
        totals.vatCaption = u"ยกเว้นภาษีมูลค่าเพิ่ม"_s;
    } else {
        // The VAT is contained in the total, not added to it. Example: 1,070.00 at 7 % scales by
        // 7/107 to give 70.00, leaving beforeVat at 1,000.00. An exempt status (99) leaves
        // vatAmount at zero, so beforeVat equals finalTotal.
        totals.vatAmount = totals.finalTotal.scaledBy(rate, 100 + rate).rounded(input.priceDecimals);
        totals.vatCaption = u"ภาษีมูลค่าเพิ่ม [ใน] %1 %"_s.arg(rate);
    }
    totals.beforeVat = totals.finalTotal - totals.vatAmount;
    return totals;
}
