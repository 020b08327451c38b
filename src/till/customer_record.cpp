/*
 * Derives what a bill prints or computes from a customer's raw fields: the second address line, a
 * cut address, tax id and branch with their defaults, and the payment term's days and the due date
 * they give.
 */
#include "till/customer_record.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

constexpr int ShortAddressLength = 15;

// The number at the start of text, as far as its digits go; 0 when it starts otherwise.
int leadingNumber(const QString &text)
{
    qsizetype end = 0;
    while (end < text.size() && text.at(end).unicode() < 128 && text.at(end).isDigit())
        ++end;
    bool ok = false;
    // Only ASCII digits are counted, and an empty or too large prefix fails toInt, giving 0.
    const int value = text.left(end).toInt(&ok);
    return ok ? value : 0;
}

} // namespace

QString CustomerRecord::addressLine2() const
{
    QStringList parts;
    for (const QString &part : {subDistrict, districtName, provinceName, postalCode}) {
        if (!part.trimmed().isEmpty())
            parts << part.trimmed();
    }
    return parts.join(u' ');
}

QString CustomerRecord::shortAddress() const
{
    return address.left(ShortAddressLength);
}

QString CustomerRecord::taxId() const
{
    return accountCode.trimmed().isEmpty() ? u"-"_s : accountCode;
}

QString CustomerRecord::branch() const
{
    return state2.trimmed().isEmpty() ? u"0"_s : state2;
}

int CustomerRecord::paymentTermDays() const
{
    const QString term = paymentTerm.trimmed();
    if (term.isEmpty())
        return 0;
    if (term.front().unicode() < 128 && term.front().isDigit())
        return leadingNumber(term);
    const qsizetype blank = term.indexOf(u' ');
    // A term such as "Net 45" has its blank at 3, so the text after it, "45", gives 45; a term
    // with no blank gives 0.
    return blank < 0 ? 0 : leadingNumber(term.mid(blank + 1).trimmed());
}

QDate CustomerRecord::dueDate(QDate saleDate) const
{
    return saleDate.addDays(paymentTermDays());
}
