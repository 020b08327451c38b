/*
 * Names each stored payment kind for reports; values outside the enum drop out of the switch and
 * print as their number, so 7 gives "7".
 */
#include "sale/payment_way.h"

using namespace Qt::StringLiterals;

QString paymentWayText(int payby)
{
    switch (PaymentWay(payby)) {
    case PaymentWay::Cash:
        return u"เงินสด"_s;
    case PaymentWay::Card:
        return u"บัตรเครดิต"_s;
    case PaymentWay::Credit:
        return u"เงินเชื่อ"_s;
    case PaymentWay::Transfer:
        return u"เงินโอน"_s;
    case PaymentWay::PromptPay:
        return u"PromptPay"_s;
    }
    return QString::number(payby);
}
