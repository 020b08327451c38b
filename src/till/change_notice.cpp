/*
 * Builds the texts of the change window and the payment notes from amounts and a BankPayment, with
 * every amount formatted as "##,##0.00". forCash fills three label and amount pairs and repeats
 * the change as the big total. forBank chooses its labels and big total by the payment way; any
 * way other than PromptPay or Transfer gets the card wording.
 */
#include "till/change_notice.h"

#include "core/number_format.h"

using namespace Qt::StringLiterals;

namespace {

QString amountText(Money amount)
{
    return NumberFormat::withPattern(amount, u"##,##0.00"_s);
}

// The caption and the note use the same text, so the two stay alike.
const QString PromptPayNote = u"ชำระด้วย PromptPay"_s;

} // namespace

ChangeNotice ChangeNotice::forCash(Money received, Money netAmount, Money change, bool onCredit)
{
    // A negative change, as when a sale on credit receives less than the net amount, shows as 0.00
    // in both the third amount and the big total.
    const QString changeText = amountText(change.isNegative() ? Money() : change);
    ChangeNotice notice;
    notice.sign = 0;
    notice.caption = onCredit ? u"ขายเงินเชื่อ / CREDIT"_s : u"เงินทอน Change"_s;
    notice.labels = {u"รับเงินสด Cash :"_s, u"ราคาสินค้า Total :"_s, u"เงินทอน Change :"_s};
    notice.amounts = {amountText(received), amountText(netAmount), changeText};
    notice.bigTotal = changeText;
    return notice;
}

ChangeNotice ChangeNotice::forBank(const BankPayment &payment, Money netAmount)
{
    ChangeNotice notice;
    notice.sign = 1;
    // The bank-name caption is set for every way; only PromptPay replaces it.
    notice.caption = u"ชำระโดย : "_s + payment.bankName;
    if (payment.way == PaymentWay::PromptPay) {
        notice.caption = PromptPayNote;
        notice.labels = {u"Payment by :"_s, u"Total Amount :"_s, u"PromptPay :"_s};
        notice.bigTotal = u"PromptPay"_s;
    } else if (payment.way == PaymentWay::Transfer) {
        notice.labels = {u"Payment by :"_s, u"Total Amount :"_s, u"ACC. No. :"_s};
        notice.bigTotal = u"Transfered  Money"_s;
    } else {
        notice.labels = {u"ชำระโดย Pay by :"_s, u"ราคาสินค้า Total :"_s, u"Card No. :"_s};
        notice.bigTotal = u"Credit Card"_s;
    }
    // The order is the same for every way: bank name, net amount, then the payment's number.
    notice.amounts = {payment.bankName, amountText(netAmount), payment.number};
    return notice;
}

QString ChangeNotice::cashNote(Money received, Money netAmount)
{
    // For example, received 1000 and net 850 give the amounts "1,000.00   (850.00)".
    return u"รับ / Cash : "_s + amountText(received) + u"   ("_s + amountText(netAmount) + u")"_s;
}

QString ChangeNotice::bankNote(const BankPayment &payment)
{
    if (payment.way == PaymentWay::PromptPay)
        return PromptPayNote + u" : "_s + payment.number;
    // Every way other than PromptPay, Transfer included, gets this card wording.
    return u"Card's Name : "_s + payment.bankName + u" No. : "_s + payment.number;
}
