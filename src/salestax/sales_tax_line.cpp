/*
 * Renders a line's bill counts as its notes text, while full tax invoice lines get no notes.
 */
#include "salestax/sales_tax_line.h"

#include <QStringList>

using namespace Qt::StringLiterals;

QString SalesTaxLine::notes() const
{
    QStringList parts;
    const std::pair<int, QString> counts[] = {{paidBills, u"ขาย"_s},
                                              {replacedBills, u"ใบกำกับเต็มรูป"_s},
                                              {voidedBills, u"ยกเลิก"_s},
                                              {unpaidBills, u"ค้างชำระ"_s},
                                              {missingNumbers, u"ไม่พบเลขที่"_s}};
    if (kind == Kind::FullInvoice)
        return {};
    // Zero counts are dropped and each part is the word, then the count, so 185 paid and 2 voided
    // bills give "ขาย 185 · ยกเลิก 2".
    for (const auto &[count, word] : counts) {
        if (count > 0)
            parts << u"%1 %2"_s.arg(word).arg(count);
    }
    return parts.join(u" · "_s);
}
