/*
 * Maps each Kind to its label and its list of usual reasons.
 */
#include "shift/cash_movement.h"

using namespace Qt::StringLiterals;

QString CashMovement::kindText(Kind kind)
{
    switch (kind) {
    case Kind::In: return u"นำเงินเข้า"_s;
    case Kind::Out: return u"นำเงินออก"_s;
    case Kind::Refund: return u"คืนเงินลูกค้า"_s;
    }
    // Reached only for a value outside the three kinds, which gets empty text.
    return {};
}

QStringList CashMovement::usualReasons(Kind kind)
{
    switch (kind) {
    case Kind::In: return {u"เงินทอนเพิ่ม"_s, u"รับชำระหนี้ลูกค้า"_s};
    case Kind::Out: return {u"นำส่งเงินเข้าตู้เซฟ"_s, u"จ่ายค่าสินค้า"_s, u"ค่าใช้จ่ายร้าน"_s};
    case Kind::Refund: return {u"คืนสินค้า"_s};
    }
    return {};
}
