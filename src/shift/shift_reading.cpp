/*
 * Turns a shift reading into its printed form. The printed form is a title, a fixed sequence of
 * caption/value lines and a heading row, which fillWorkTables hands to writeReadingTables for the
 * report template. The lines come from the figures, then the optional count, then the movement
 * list, in that order.
 */
#include "shift/shift_reading.h"

#include "shift/reading_tables.h"

using namespace Qt::StringLiterals;

namespace {

using ReadingText::amount;
using ReadingText::dateTime;

// A heading line carries only its caption: the value stays empty and the heading flag is set.
ReadingLine heading(const QString &text)
{
    return {text, {}, true};
}

} // namespace

QString ShiftReading::title() const
{
    if (kind == Kind::Z)
        return u"รายงาน Z เลขที่ %1 / Z READING"_s.arg(shift.zNumber, 4, 10, QChar(u'0'));
    return u"รายงาน X (ระหว่างกะ) / X READING"_s;
}

QList<ReadingLine> ShiftReading::lines() const
{
    const ShiftFigures &f = figures;
    QList<ReadingLine> lines = {
        heading(u"บิลขาย / Bills"_s),
        {u"จำนวนบิล"_s, QString::number(f.billCount)},
        {u"ตั้งแต่เลขที่"_s, f.billCount > 0 ? QString::number(f.firstBill) : u"-"_s},
        {u"ถึงเลขที่"_s, f.billCount > 0 ? QString::number(f.lastBill) : u"-"_s},
        heading(u"ยอดขายตามวิธีชำระ / Sales by payment"_s),
        {u"เงินสด"_s, amount(f.cashSales())},
        {u"บัตรเครดิต"_s, amount(f.cardSales)},
        {u"โอนเงิน"_s, amount(f.transferSales)},
        {u"PromptPay"_s, amount(f.promptPaySales)},
        {u"เงินเชื่อ"_s, amount(f.creditSales)},
        {u"ยอดขายสุทธิ"_s, amount(f.netSales)},
        {u"ภาษีมูลค่าเพิ่ม"_s, amount(f.vatTotal)},
        {u"ส่วนลดท้ายบิล"_s, amount(f.billDiscounts)},
        {u"ส่วนลดรายการ"_s, amount(f.lineDiscounts)},
        heading(u"เงินสดในลิ้นชัก / Cash in drawer"_s),
        {u"เงินทอนตั้งต้น"_s, amount(f.openingFloat)},
        {u"รับเงินสด"_s, amount(f.cashReceived)},
        {u"เงินทอน"_s, amount(-f.changeGiven)},
        {u"นำเงินเข้า"_s, amount(f.cashIn)},
        {u"นำเงินออก"_s, amount(-f.cashOut)},
        {u"คืนเงินลูกค้า"_s, amount(-f.cashRefunds)},
        {u"เงินสดที่ควรมี"_s, amount(f.expectedCash())},
    };
    if (counted) {
        const Money overShort = f.overShort(*counted);
        // The difference prints as its absolute value, under "ขาด" when negative and "เกิน"
        // otherwise. A count of 5280 against 5300 shows "ขาด 20.00", and an exact count shows
        // "เกิน" with zero.
        lines << ReadingLine{u"เงินสดที่นับได้"_s, amount(*counted)}
              << ReadingLine{overShort.isNegative() ? u"ขาด"_s : u"เกิน"_s, amount(overShort.abs())};
    }
    if (!movements.isEmpty()) {
        lines << heading(u"รายการนำเงินเข้า-ออก / Cash movements"_s);
        for (const CashMovement &moved : movements) {
            // Only In counts as positive; every other kind, a refund included, prints negated.
            const Money signedAmount = moved.kind == CashMovement::Kind::In ? moved.amount : -moved.amount;
            lines << ReadingLine{u"%1 %2 %3"_s.arg(moved.at.time().toString(u"HH:mm"_s),
                                                   CashMovement::kindText(moved.kind), moved.reason),
                                 amount(signedAmount)};
        }
    }
    return lines;
}

bool ShiftReading::fillWorkTables(Database &workDb, QString *error) const
{
    const ReadingHeading heading{title(),
                                 shift.till,
                                 shift.shiftId,
                                 cashierName,
                                 dateTime(shift.openedDate, shift.openedTime),
                                 shift.closed ? dateTime(shift.closedDate, shift.closedTime) : QString(),
                                 dateTime(printedAt)};
    return writeReadingTables(workDb, heading, lines(), error);
}
