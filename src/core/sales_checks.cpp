/*
 * Builds the refusals the sales screen shows before a sale step. Each check gives nullopt when the
 * step may go on, and otherwise a Thai title and a message whose lines are joined with newlines.
 * One check bounds the seller's employee number; the other refuses a supervisor who lacks the POS
 * sales right.
 */
#include "core/sales_checks.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 LowestSellerId = 1;
constexpr qint64 HighestSellerId = 99;
constexpr int SupervisorRight = 1;

} // namespace

std::optional<Refusal> checkSellerId(qint64 employeeId)
{
    // Both bounds are inclusive, so 1 and 99 pass while 0 and 100 are refused. The refused number
    // is repeated in the message.
    if (employeeId >= LowestSellerId && employeeId <= HighestSellerId)
        return std::nullopt;
    const QStringList lines = {
        u"Not Allowed. !"_s,
        u"เลขประจำตัวของพนักงานขาย "_s,
        u"จะต้องมีค่าระหว่าง  1 - 99 "_s,
        QString(),
        u"เลขประจำตัวของท่าน คือ "_s + QString::number(employeeId),
        u"     ฉะนั้น ..."_s,
        u"จึงไม่อนุญาตให้ ปฎิบัติการขาย"_s,
    };
    return Refusal{u"ไม่อนุญาตให้ทำรายการ"_s, lines.join(u'\n')};
}

std::optional<Refusal> checkNewBillRight(int currentRight, int posRight1, const QString &employeeName)
{
    // Only right 1 is checked. Right 1 with posRight1 0 is refused, right 1 with posRight1 1
    // passes, and right 2 passes whatever posRight1 holds.
    if (currentRight != SupervisorRight || posRight1 == 1)
        return std::nullopt;
    const QStringList lines = {
        u"ขออภัยค่ะ..."_s + employeeName,
        u"แม้ท่านจะเป็นผู้ดูแลระบบ  หรือ Supervisor"_s,
        u"แต่... ท่านไม่ได้รับอนุญาตให้..."_s,
        u"... เปิดบิลใหม่  "_s,
        u"Sorry !. "_s,
        u"You Are Not Allowed to Add New Bill "_s,
        u"หากต้องการ  เปิดบิลขาย  โปรดกำหนดสิทธิ"_s,
        u"ที่เมนู  (2.) จัดการระบบ"_s,
        u"    =>   2.2 แฟ้มทะเบียนพนักงาน [Staff]"_s,
    };
    return Refusal{u"ไม่มีสิทธิ เปิดบิลขายหน้าร้าน"_s, lines.join(u'\n')};
}
