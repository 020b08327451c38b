/*
 * Holds a customer's credit figures and answers whether a bill's amount fits within the remaining
 * credit. Every check returns false without an account, so customers whose limit is 10 baht or
 * less are never refused and never covered. creditRefusal puts together the multi-line warning
 * naming the employee and the customer.
 */
#include "till/customer_credit.h"

#include "core/number_format.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// Limits up to this amount are no credit account.
const Money SmallestCreditLimit = Money::fromBaht(10);

QString amountText(Money amount)
{
    return NumberFormat::withPattern(amount, u"##,##0.00"_s);
}

} // namespace

bool CustomerCredit::hasAccount() const
{
    // The comparison is strict, so a limit of exactly 10 baht is no account.
    return limit > SmallestCreditLimit;
}

bool CustomerCredit::refusesEntry(Money netAmount) const
{
    // With remaining 500, a net amount of 500 is refused here while covers(500) holds.
    // refusesAdding(400, 100) is false, because 500 is not above 500.
    return hasAccount() && netAmount >= remaining;
}

bool CustomerCredit::refusesAdding(Money netAmount, Money amount) const
{
    return hasAccount() && netAmount + amount > remaining;
}

bool CustomerCredit::covers(Money netAmount) const
{
    return hasAccount() && remaining >= netAmount;
}

QString CustomerCredit::limitText() const
{
    return amountText(limit);
}

QString CustomerCredit::usedText() const
{
    return amountText(used);
}

QString CustomerCredit::remainingText() const
{
    return amountText(remaining);
}

Refusal creditRefusal(const QString &employeeName, const QString &customerId, const QString &customerName)
{
    // The empty strings become blank lines once the lines are joined.
    const QStringList lines = {
        u"สวัสดีครับ...  "_s + employeeName,
        QString(),
        u"ขณะนี้..."_s,
        u"   สมาชิกรหัส : "_s + customerId,
        u"   ชื่อ : "_s + customerName,
        u"มีจำนวนวงเงินเครดิตคงเหลือ"_s,
        u"ไม่เพียงพอที่จะซื้อสินค้ารายการนี้"_s,
        QString(),
        u"ฉะนั้น.."_s,
        u"ระบบจึงไม่อนุญาตให้ทำรายการ..."_s,
        QString(),
    };
    return Refusal{u"โปรดตรวจสอบวงเงินเครดิต"_s, lines.join(u'\n')};
}
