/*
 * Checks ShiftStore against a hand-reckoned day and against the rules it keeps. Those rules are:
 * shifts kept apart per till, an open shift continued after the till restarts, a closed shift
 * refusing a second close and any further movement, one open shift per till enforced down to the
 * table, and bad floats, movements and counts refused. Each test runs per database engine on a
 * fresh ShiftDay. It opens shifts with openOrContinue, records sales through the day and movements
 * through the store, reads figures, and then closes with a CashCount. A close returns the frozen
 * figures, movements, counted total and Z number, and writes them to TillShift and ShiftCount.
 */
#include "data/database.h"
#include "shift/shift_store.h"
#include "tests/shift/shift_day.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Shifts at the till: what a closed shift's Z reading holds against a hand-reckoned day,
// tills side by side, a till that died, and a shift that cannot be changed once closed.
class TestShiftStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dayMatchesHandReckoning_data() { TestDatabase::addEngineRows(); }
    void dayMatchesHandReckoning();
    void twoTillsDoNotMix_data() { TestDatabase::addEngineRows(); }
    void twoTillsDoNotMix();
    void tillKilledMidShiftContinuesIt_data() { TestDatabase::addEngineRows(); }
    void tillKilledMidShiftContinuesIt();
    void closedShiftCannotChange_data() { TestDatabase::addEngineRows(); }
    void closedShiftCannotChange();
    void oneOpenShiftPerTill_data() { TestDatabase::addEngineRows(); }
    void oneOpenShiftPerTill();
    void refusesWhatMakesNoSense_data() { TestDatabase::addEngineRows(); }
    void refusesWhatMakesNoSense();
};

namespace {

const QString TillA = u"till-A"_s;
const QString TillB = u"till-B"_s;
constexpr qint64 Cashier = 7;
// Used only as the one attempting the second close of an already closed shift.
constexpr qint64 Supervisor = 1;

Money baht(double amount)
{
    return ShiftDay::baht(amount);
}

QDateTime at(int hour, int minute = 0)
{
    return QDateTime(QDate(2024, 3, 1), QTime(hour, minute));
}

// Every movement is dated at noon by the cashier; the approver defaults to 0.
CashMovement movement(CashMovement::Kind kind, double amount, const QString &reason, qint64 approver = 0)
{
    CashMovement moved;
    moved.kind = kind;
    moved.amount = baht(amount);
    moved.reason = reason;
    moved.employeeId = Cashier;
    moved.approverId = approver;
    moved.at = at(12);
    return moved;
}

// Sets a total without any pieces, unlike the piece-by-piece count in the hand reckoning.
CashCount typedCount(double amount)
{
    CashCount count;
    count.setTotal(baht(amount));
    return count;
}

} // namespace

void TestShiftStore::dayMatchesHandReckoning()
{
    QFETCH(QString, engine);
    ShiftDay day(engine);
    QVERIFY2(day.isReady(), qPrintable(day.error()));
    ShiftStore store(day.shop());
    QString error;
    const std::optional<ShiftStart> start = store.openOrContinue(TillA, Cashier, baht(1000), at(8), &error);
    QVERIFY2(start, qPrintable(error));
    // A till with no open shift starts a fresh one rather than continuing.
    QVERIFY(!start->continued);
    const qint64 shift = start->shift.shiftId;

    QVERIFY2(day.sellReckonedBills(TillA), qPrintable(day.error()));
    const qint64 lastBill = day.lastBill();
    // The reckoned day sells five bills in a row, so the first bill is the last one less 4.
    const qint64 firstBill = lastBill - 4;
    QVERIFY2(store.addMovement(shift, movement(CashMovement::Kind::In, 500, u"เงินทอนเพิ่ม"_s), &error), qPrintable(error));
    QVERIFY2(store.addMovement(shift, movement(CashMovement::Kind::Out, 300, u"นำส่งเงินเข้าตู้เซฟ"_s), &error),
             qPrintable(error));

    // Fields left unset, such as PromptPay sales, stay at their defaults, and QCOMPARE checks the
    // whole struct, so any stray amount fails the test.
    ShiftFigures reckoned;
    reckoned.openingFloat = baht(1000);
    reckoned.billCount = 5;
    reckoned.firstBill = firstBill;
    reckoned.lastBill = lastBill;
    reckoned.cashReceived = baht(700);
    reckoned.changeGiven = baht(486);
    reckoned.cashIn = baht(500);
    reckoned.cashOut = baht(300);
    reckoned.cardSales = baht(40);
    reckoned.transferSales = baht(60);
    reckoned.creditSales = baht(107);
    reckoned.netSales = baht(421);
    reckoned.vatTotal = baht(7);

    const std::optional<ShiftFigures> x = store.figures(shift, &error);
    QVERIFY2(x, qPrintable(error));
    QCOMPARE(*x, reckoned);
    // 1,000 float + 700 received - 486 change + 500 in - 300 out = 1,414.
    QCOMPARE(x->expectedCash(), baht(1414));

    CashCount count;  // 1,394 baht: 20 short
    // Pieces keyed by satang value: 1 x 1,000 + 3 x 100 + 1 x 50 + 2 x 20 + 2 x 2 baht = 1,394
    // baht, in 9 pieces; that piece total is checked against ShiftCount below.
    for (const auto &[satang, pieces] : QList<QPair<qint64, qint64>>{{100000, 1}, {10000, 3}, {5000, 1}, {2000, 2}, {200, 2}})
        QVERIFY(count.setPieces(satang, pieces));
    const std::optional<ShiftClosing> z = store.close(shift, count, Cashier, at(18), &error);
    QVERIFY2(z, qPrintable(error));
    QCOMPARE(z->figures, reckoned);
    QCOMPARE(z->counted, baht(1394));
    // Over/short is counted less expected: 1,394 - 1,414 = -20.
    QCOMPARE(z->figures.overShort(z->counted), baht(-20));
    QCOMPARE(z->shift.zNumber, 1);
    // Movements come back in the order they were added, so the cash out is second.
    QCOMPARE(z->movements.size(), 2);
    QCOMPARE(z->movements[1].reason, u"นำส่งเงินเข้าตู้เซฟ"_s);

    // The close also writes its figures to the TillShift row, and Status reads 1 once the shift is
    // closed.
    auto stored = day.shop().query(u"SELECT ExpectedCash, CountedCash, OverShort, Status FROM TillShift WHERE ShiftId = ?"_s, {shift});
    QVERIFY(stored && stored->next());
    QCOMPARE(Money::fromVariant(stored->value(0)), baht(1414));
    QCOMPARE(Money::fromVariant(stored->value(1)), baht(1394));
    QCOMPARE(Money::fromVariant(stored->value(2)), baht(-20));
    QCOMPARE(stored->value(3).toInt(), 1);
    QCOMPARE(day.shop().scalar(u"SELECT SUM(Pieces) FROM ShiftCount WHERE ShiftId = ?"_s, {shift})->toInt(), 9);
}

void TestShiftStore::twoTillsDoNotMix()
{
    QFETCH(QString, engine);
    ShiftDay day(engine);
    QVERIFY2(day.isReady(), qPrintable(day.error()));
    ShiftStore store(day.shop());
    QString error;
    const auto a = store.openOrContinue(TillA, Cashier, baht(500), at(8), &error);
    // Till B is opened by employee 8 with its own float.
    const auto b = store.openOrContinue(TillB, 8, baht(300), at(8), &error);
    QVERIFY2(a && b, qPrintable(error));
    QVERIFY(a->shift.shiftId != b->shift.shiftId);

    QVERIFY2(day.payCash(TillA, u"P107"_s, 107), qPrintable(day.error()));
    QVERIFY2(day.payByBank(TillB, u"P40"_s, PaymentWay::Card), qPrintable(day.error()));
    QVERIFY2(day.payByBank(TillB, u"P60"_s, PaymentWay::PromptPay), qPrintable(day.error()));
    QVERIFY2(store.addMovement(b->shift.shiftId, movement(CashMovement::Kind::Out, 100, u"จ่ายค่าสินค้า"_s), &error),
             qPrintable(error));

    const auto figuresA = store.figures(a->shift.shiftId, &error);
    const auto figuresB = store.figures(b->shift.shiftId, &error);
    QVERIFY2(figuresA && figuresB, qPrintable(error));
    QCOMPARE(figuresA->billCount, 1);
    QCOMPARE(figuresA->cashReceived, baht(107));
    QCOMPARE(figuresA->cardSales, Money());
    QCOMPARE(figuresA->cashOut, Money());
    // Till A has 500 float + 107 cash, with no change and no movements, giving 607.
    QCOMPARE(figuresA->expectedCash(), baht(607));
    QCOMPARE(figuresB->billCount, 2);
    QCOMPARE(figuresB->cashReceived, Money());
    QCOMPARE(figuresB->cardSales, baht(40));
    QCOMPARE(figuresB->promptPaySales, baht(60));
    // Till B has 300 float - 100 out = 200; card and PromptPay sales leave the drawer untouched.
    QCOMPARE(figuresB->expectedCash(), baht(200));

    // Closing till A's shift leaves till B's shift as the open one on that till.
    QVERIFY2(store.close(a->shift.shiftId, typedCount(607), Cashier, at(18), &error), qPrintable(error));
    const auto stillOpen = store.openShiftOf(TillB, &error);
    QVERIFY2(stillOpen, qPrintable(error));
    QCOMPARE(stillOpen->shiftId, b->shift.shiftId);
}

void TestShiftStore::tillKilledMidShiftContinuesIt()
{
    QFETCH(QString, engine);
    ShiftDay day(engine);
    QVERIFY2(day.isReady(), qPrintable(day.error()));
    QString error;
    qint64 shift = 0;
    ShiftFigures before;
    {
        // This first store lives only inside the block, standing for the till that died mid-shift.
        ShiftStore store(day.shop());
        const auto start = store.openOrContinue(TillA, Cashier, baht(500), at(8), &error);
        QVERIFY2(start, qPrintable(error));
        shift = start->shift.shiftId;
        QVERIFY2(day.payCash(TillA, u"P107"_s, 1000), qPrintable(day.error()));
        QVERIFY2(store.addMovement(shift, movement(CashMovement::Kind::In, 200, u"เงินทอนเพิ่ม"_s), &error),
                 qPrintable(error));
        // The figures before the restart: the bill was paid 1,000 for 107, giving 893 change.
        before = *store.figures(shift, &error);
    }

    // the till starts again on a connection of its own; the next login brings another float
    std::unique_ptr<Database> restarted = Database::open(day.payments().sales().shopConnection(), &error);
    QVERIFY2(restarted, qPrintable(error));
    ShiftStore store(*restarted);
    // Another employee and another float are passed, yet the open shift is continued with its own
    // cashier and its 500 float.
    const auto start = store.openOrContinue(TillA, 9, baht(999), at(11), &error);
    QVERIFY2(start, qPrintable(error));
    QVERIFY(start->continued);
    QCOMPARE(start->shift.shiftId, shift);
    QCOMPARE(start->shift.employeeId, Cashier);
    QCOMPARE(start->shift.openingFloat, baht(500));
    const auto after = store.figures(shift, &error);
    QVERIFY2(after, qPrintable(error));
    QCOMPARE(*after, before);
    // 500 float + 1,000 received - 893 change + 200 in = 807.
    QCOMPARE(after->expectedCash(), baht(807));
}

void TestShiftStore::closedShiftCannotChange()
{
    QFETCH(QString, engine);
    ShiftDay day(engine);
    QVERIFY2(day.isReady(), qPrintable(day.error()));
    ShiftStore store(day.shop());
    QString error;
    const auto first = store.openOrContinue(TillA, Cashier, baht(500), at(8), &error);
    QVERIFY2(first, qPrintable(error));
    const qint64 shift = first->shift.shiftId;
    QVERIFY2(day.payCash(TillA, u"P107"_s, 200), qPrintable(day.error()));
    const qint64 bill = day.lastBill();
    // The bill was paid 200 for 107, which gives the 93 change checked below.
    const auto z = store.close(shift, typedCount(607), Cashier, at(12), &error);
    QVERIFY2(z, qPrintable(error));

    // A second close, even by the supervisor, is refused with a message about the Z reading.
    QVERIFY(!store.close(shift, typedCount(607), Supervisor, at(12, 5), &error));
    QVERIFY(error.contains(u"Z reading cannot be made again"_s));
    // Movements on a closed shift are refused as well.
    QVERIFY(!store.addMovement(shift, movement(CashMovement::Kind::Out, 50, u"ค่าใช้จ่ายร้าน"_s), &error));
    QVERIFY(error.contains(u"closed"_s));

    // a bill paid with no shift open joins none; the next shift takes the next Z number
    QVERIFY2(day.payByBank(TillA, u"P40"_s, PaymentWay::Card), qPrintable(day.error()));
    // A ShiftId of 0 on the bill means it belongs to no shift.
    QCOMPARE(day.shop().scalar(u"SELECT ShiftId FROM SaleOrder WHERE RefferenceId = ?"_s, {day.lastBill()})->toLongLong(), 0);
    const auto second = store.openOrContinue(TillA, Cashier, baht(500), at(13), &error);
    QVERIFY2(second, qPrintable(error));
    QVERIFY(!second->continued);
    // paying the first shift's bill again keeps it in that shift, whose Z stands as printed
    QVERIFY2(day.payAgainInCash(TillA, bill, 1000), qPrintable(day.error()));
    // The bill keeps the first shift's number even though a second shift is now open.
    QCOMPARE(day.shop().scalar(u"SELECT ShiftId FROM SaleOrder WHERE RefferenceId = ?"_s, {bill})->toLongLong(), shift);
    const auto closedFigures = store.figures(shift, &error);
    QVERIFY2(closedFigures, qPrintable(error));
    // The closed shift's figures still equal those its Z returned: change stays at 93, not the 893
    // the new 1,000 payment would give.
    QCOMPARE(*closedFigures, z->figures);
    QCOMPARE(closedFigures->changeGiven, baht(93));

    const auto secondZ = store.close(second->shift.shiftId, typedCount(500), Cashier, at(18), &error);
    QVERIFY2(secondZ, qPrintable(error));
    // Z numbers run across shifts, so the second close takes 2. That shift has no bills, since the
    // card bill joined no shift and the repaid bill stayed with the first.
    QCOMPARE(secondZ->shift.zNumber, 2);
    QCOMPARE(secondZ->figures.billCount, 0);
}

void TestShiftStore::oneOpenShiftPerTill()
{
    QFETCH(QString, engine);
    ShiftDay day(engine);
    QVERIFY2(day.isReady(), qPrintable(day.error()));
    ShiftStore store(day.shop());
    QString error;
    const auto first = store.openOrContinue(TillA, Cashier, baht(500), at(8), &error);
    const auto again = store.openOrContinue(TillA, 8, baht(100), at(9), &error);
    QVERIFY2(first && again, qPrintable(error));
    // Employee 8 and the 100 float are ignored, and the open shift is continued.
    QVERIFY(again->continued);
    QCOMPARE(again->shift.shiftId, first->shift.shiftId);
    // A raw insert with Status 0 for a till whose shift is open is refused by the database. The
    // same row with Status 1, the closed status seen above, is accepted, so the rule holds below
    // the store too.
    QVERIFY(!day.shop().exec(u"INSERT INTO TillShift (ShiftId, Till, Status) VALUES (99, ?, 0)"_s, {TillA}));
    QVERIFY2(day.shop().exec(u"INSERT INTO TillShift (ShiftId, Till, Status) VALUES (99, ?, 1)"_s, {TillA}),
             qPrintable(day.shop().lastError()));
}

void TestShiftStore::refusesWhatMakesNoSense()
{
    QFETCH(QString, engine);
    ShiftDay day(engine);
    QVERIFY2(day.isReady(), qPrintable(day.error()));
    ShiftStore store(day.shop());
    QString error;
    // A negative float is refused with a message, while a zero float is accepted.
    QVERIFY(!store.openOrContinue(TillA, Cashier, baht(-1), at(8), &error));
    QVERIFY(!error.isEmpty());
    const auto start = store.openOrContinue(TillA, Cashier, Money(), at(8), &error);
    QVERIFY2(start, qPrintable(error));
    // A movement of zero amount is refused.
    QVERIFY(!store.addMovement(start->shift.shiftId, movement(CashMovement::Kind::In, 0, u"x"_s), &error));
    // An empty count is refused, and the shift stays the till's open one afterwards.
    QVERIFY(!store.close(start->shift.shiftId, CashCount(), Cashier, at(18), &error));
    QVERIFY(error.contains(u"Count the drawer"_s));
    QCOMPARE(store.openShiftOf(TillA, &error)->shiftId, start->shift.shiftId);
}

QTEST_GUILESS_MAIN(TestShiftStore)
#include "tst_shift_store.moc"
