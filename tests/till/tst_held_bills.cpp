/*
 * Tests holding, recalling and finding bills on each database engine that TestDatabase lists.
 * HeldBills::hold saves the open bill and keeps one held row per bill number. recallList filters
 * held rows by employee, and recall reopens the bill in the session and removes its row.
 * BillSearch finds a bill by number with a check on whose bill it is, reads a typed bill number,
 * and lists SaleOrder rows for the last thirty days or for a calendar year. The
 * anonymous-namespace helpers seed SaleOrder rows directly with SQL.
 */
#include "data/database.h"
#include "tests/till/payment_fixture.h"
#include "till/bill_search.h"
#include "till/held_bills.h"
#include "till/sales_context.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Registers FoundBill::Status with Qt's metatype system so it can serve as a QTest data column in
// findsBillByNumber_data.
Q_DECLARE_METATYPE(FoundBill::Status)

class TestHeldBills : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A _data slot that only calls addEngineRows runs its test once per database engine and
    // supplies the engine column the test fetches.
    void holdingTwiceKeepsOneRow_data() { TestDatabase::addEngineRows(); }
    void holdingTwiceKeepsOneRow();
    void eachCashierRecallsOwnBills_data() { TestDatabase::addEngineRows(); }
    void eachCashierRecallsOwnBills();
    void recallShowsBillAndDropsRow_data() { TestDatabase::addEngineRows(); }
    void recallShowsBillAndDropsRow();
    void findsBillByNumber_data();
    void findsBillByNumber();
    void readsBillNumberAnswer_data();
    void readsBillNumberAnswer();
    void listsLastThirtyDays_data();
    void listsLastThirtyDays();
    void listsBillsOfYear_data() { TestDatabase::addEngineRows(); }
    void listsBillsOfYear();
};

namespace {

Money baht(double amount)
{
    return PaymentFixture::baht(amount);
}

// Fixed holding date; holdingTwiceKeepsOneRow holds again one day later and expects the second
// hold's date, 02/03/2024, to be the one stored.
const QDate HoldingDay(2024, 3, 1);

// Reduces recalled held bills to their numbers, in the order recallList returns them, so a whole
// list compares in one QCOMPARE.
QList<qint64> numbersOf(const QList<HeldBill> &bills)
{
    QList<qint64> numbers;
    for (const HeldBill &bill : bills)
        numbers << bill.billNumber;
    return numbers;
}

// Same reduction for search results, reading each row's refferenceId.
QList<qint64> numbersOf(const QList<BillListRow> &rows)
{
    QList<qint64> numbers;
    for (const BillListRow &row : rows)
        numbers << row.refferenceId;
    return numbers;
}

// Inserts one SaleOrder row at the fixed time 09:15:00 with nothing paid. saleDate is also stored
// as the issue date, and employeeId as the salesman. Dates use a year 543 above the Gregorian one,
// which is why the tests pair 2567 with QDate year 2024.
bool addDatedBill(Database &shop, qint64 number, qint64 employeeId, const QString &saleDate, double net,
                  const QString &customerId = u"000"_s)
{
    return shop.exec(u"INSERT INTO SaleOrder (RefferenceId, EmployeeId, SaleDate, IssueDate, AtTime, NetAmount, "
                     "PayAmount, CustomerId, Saleman) VALUES (?, ?, ?, ?, '09:15:00', ?, 0, ?, ?)"_s,
                     {number, employeeId, saleDate, saleDate, baht(net).toSqlValue(), customerId, employeeId});
}

} // namespace

void TestHeldBills::holdingTwiceKeepsOneRow()
{
    QFETCH(QString, engine);
    PaymentFixture fixture(engine);
    QVERIFY2(fixture.isReady() && fixture.sell(u"P40"_s), qPrintable(fixture.error()));
    QString error;
    QVERIFY2(HeldBills::hold(fixture.session(), fixture.context(), HoldingDay, &error), qPrintable(error));
    // Holding leaves the same bill open. Selling P60 into it and holding again the next day must
    // update the one held row to total 100 (40 + 60) with the later time and date, not add a
    // second row.
    QVERIFY2(fixture.sell(u"P60"_s), qPrintable(fixture.error()));
    fixture.session().editableHeader().atTime = u"11:45:00"_s;
    QVERIFY2(HeldBills::hold(fixture.session(), fixture.context(), HoldingDay.addDays(1), &error), qPrintable(error));

    // recallList takes the employee whose held bills to list; the fixture's cashier is employee 7.
    const auto held = HeldBills::recallList(fixture.shop(), 7);
    QVERIFY(held);
    QCOMPARE(held->size(), 1);
    const HeldBill &row = held->first();
    QCOMPARE(row.billNumber, fixture.billNumber());
    QCOMPARE(row.netAmount, baht(100));
    QCOMPARE(row.atTime, u"11:45:00"_s);
    QCOMPARE(row.heldOn, u"02/03/2024"_s);
    QCOMPARE(row.employeeId, 7);
    // Holding saved the bill.
    QCOMPARE(Money::fromVariant(fixture.value(u"SELECT NetAmount FROM SaleOrder WHERE RefferenceId = ?"_s,
                                              {fixture.billNumber()})),
             baht(100));
}

void TestHeldBills::eachCashierRecallsOwnBills()
{
    QFETCH(QString, engine);
    PaymentFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    QString error;
    // writeRow stores held rows directly, without any bill behind them, so the test chooses which
    // employee owns each number.
    QVERIFY2(HeldBills::writeRow(fixture.shop(), {670700001, u"01/03/2024"_s, u"09:00:00"_s, baht(50), 7}, &error)
                 && HeldBills::writeRow(fixture.shop(), {670800001, u"01/03/2024"_s, u"09:05:00"_s, baht(70), 8},
                                        &error)
                 && HeldBills::writeRow(fixture.shop(), {670700002, u"01/03/2024"_s, u"09:10:00"_s, baht(90), 7},
                                        &error),
             qPrintable(error));

    // Each cashier sees only rows with their own employee id. Employee 9 owns none and gets an
    // empty list rather than a failed result.
    QCOMPARE(numbersOf(*HeldBills::recallList(fixture.shop(), 7)), (QList<qint64>{670700001, 670700002}));
    QCOMPARE(numbersOf(*HeldBills::recallList(fixture.shop(), 8)), QList<qint64>{670800001});
    QCOMPARE(numbersOf(*HeldBills::recallList(fixture.shop(), 9)), QList<qint64>());
}

void TestHeldBills::recallShowsBillAndDropsRow()
{
    QFETCH(QString, engine);
    PaymentFixture fixture(engine);
    QVERIFY2(fixture.isReady() && fixture.sell(u"P40"_s), qPrintable(fixture.error()));
    const qint64 held = fixture.billNumber();
    QString error;
    QVERIFY2(HeldBills::hold(fixture.session(), fixture.context(), HoldingDay, &error), qPrintable(error));
    // Opening a new bill gives a different number, so the recall below has to switch the session
    // back to the held bill's number.
    QCOMPARE(fixture.session().openNewBill(SalesFixture::saleTime(), Money()).status, NewBillOutcome::Status::Opened);
    QVERIFY(fixture.billNumber() != held);

    // recall reloads the header and the single line from the saved bill and drops the held row,
    // which leaves employee 7's list empty.
    QVERIFY2(HeldBills::recall(fixture.session(), fixture.shop(), held, &error), qPrintable(error));
    QCOMPARE(fixture.billNumber(), held);
    QVERIFY(fixture.session().isBillOpen());
    QCOMPARE(fixture.session().header().netAmount, baht(40));
    QCOMPARE(fixture.session().lines().count().value_or(-1), 1);
    QCOMPARE(HeldBills::recallList(fixture.shop(), 7)->size(), 0);
}

void TestHeldBills::findsBillByNumber_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<qint64>("number");
    QTest::addColumn<int>("right");
    QTest::addColumn<FoundBill::Status>("status");

    for (const QString &engine : TestDatabase::engines()) {
        // Each row name carries the engine, so rows for different databases stay distinct in the
        // test output.
        const auto row = [&engine](const char *name) -> QTestData & {
            return QTest::addRow("%s %s", qPrintable(engine), name) << engine;
        };
        // Bill 670100001 belongs to employee 1. A caller with right 2 asking for it gets
        // OtherEmployee with a warning, while right 1 may see it. Unknown numbers, including 0,
        // give NotFound with no warning.
        row("own bill") << qint64(670700005) << 2 << FoundBill::Status::Show;
        row("another's bill, cashier") << qint64(670100001) << 2 << FoundBill::Status::OtherEmployee;
        row("another's bill, supervisor") << qint64(670100001) << 1 << FoundBill::Status::Show;
        row("no such bill") << qint64(670700099) << 2 << FoundBill::Status::NotFound;
        row("bill 0") << qint64(0) << 2 << FoundBill::Status::NotFound;
    }
}

void TestHeldBills::findsBillByNumber()
{
    QFETCH(QString, engine);
    QFETCH(qint64, number);
    QFETCH(int, right);
    QFETCH(FoundBill::Status, status);
    PaymentFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    QVERIFY(addDatedBill(fixture.shop(), 670700005, 7, u"2567/03/01"_s, 40));
    QVERIFY(addDatedBill(fixture.shop(), 670100001, 1, u"2567/02/28"_s, 60));

    // The asking employee is 7, and this name is the one greeted in the warning text.
    const FoundBill found = BillSearch::findByNumber(fixture.shop(), number, 7, u"สมชาย ใจดี"_s, right);
    QCOMPARE(found.status, status);
    QCOMPARE(found.warning.has_value(), status == FoundBill::Status::OtherEmployee);
    if (found.warning) {
        QCOMPARE(found.warning->title, u"ห้ามดูบิลของบุคคลอื่น"_s);
        // The warning shows the stored date 2567/02/28 in day/month/year order, and ends with the
        // name of the employee who owns the bill.
        QCOMPARE(found.warning->text, u"สวัสดีค่ะ.... สมชาย ใจดี\nบิลหมายเลข : 670100001\n"
                                      "ลงวันที่ : 28/02/2567     เวลา : 09:15:00\nเป็นบิลของ ผู้ดูแลระบบ\n\n"
                                      "คุณไม่มีสิทธิดูข้อมูลนี้ \n"_s);
    }
}

void TestHeldBills::readsBillNumberAnswer_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<qint64>("number");

    // billNumberFromAnswer trims blanks and reads leading digits only. Text with no leading digit,
    // or an empty answer, gives 0, which findByNumber reports as NotFound.
    QTest::newRow("number") << u"670700001"_s << qint64(670700001);
    QTest::newRow("blanks around") << u" 42 "_s << qint64(42);
    QTest::newRow("not a number") << u"abc"_s << qint64(0);
    QTest::newRow("empty") << QString() << qint64(0);
    QTest::newRow("number then text") << u"12ab"_s << qint64(12);
}

void TestHeldBills::readsBillNumberAnswer()
{
    QFETCH(QString, answer);
    QFETCH(qint64, number);
    QCOMPARE(BillSearch::billNumberFromAnswer(answer), number);
}

void TestHeldBills::listsLastThirtyDays_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<int>("right");
    QTest::addColumn<QList<qint64>>("bills");

    for (const QString &engine : TestDatabase::engines()) {
        // Thirty days back from 2024-03-15 reaches 2024-02-14, inclusive, so 670700001 dated the
        // 13th is left out. Right 2 sees only employee 7's bills, right 1 sees everyone's, and
        // rows come in ascending bill number.
        QTest::addRow("%s cashier", qPrintable(engine)) << engine << 2 << QList<qint64>{670700002, 670700003};
        QTest::addRow("%s supervisor", qPrintable(engine))
            << engine << 1 << QList<qint64>{670100001, 670700002, 670700003};
    }
}

void TestHeldBills::listsLastThirtyDays()
{
    QFETCH(QString, engine);
    QFETCH(int, right);
    QFETCH(QList<qint64>, bills);
    PaymentFixture fixture(engine);
    QVERIFY2(fixture.isReady() && fixture.addMember({u"C1"_s, u"ร้านป้าแดง"_s, 0, 0, {}, {}, 0}),
             qPrintable(fixture.error()));
    Database &shop = fixture.shop();
    // Clears the bills the fixture made, so only the four dated rows below are counted.
    QVERIFY(shop.exec(u"DELETE FROM SaleOrder"_s));
    QVERIFY(addDatedBill(shop, 670700001, 7, u"2567/02/13"_s, 10));
    QVERIFY(addDatedBill(shop, 670700002, 7, u"2567/02/14"_s, 20, u"C1"_s));
    QVERIFY(addDatedBill(shop, 670700003, 7, u"2567/03/15"_s, 30));
    QVERIFY(addDatedBill(shop, 670100001, 1, u"2567/03/01"_s, 40));

    QString error;
    const auto list = BillSearch::list(shop, BillSearch::lastThirtyDaysQuery(QDate(2024, 3, 15), 7, right), &error);
    QVERIFY2(list, qPrintable(error));
    QCOMPARE(list->captionSuffix, u"(บิลขายสินค้า) Now - 2567/02/14"_s);
    QCOMPARE(numbersOf(list->rows), bills);
    // The member's bill 670700002 comes first for a cashier and second for a supervisor, behind
    // 670100001.
    const BillListRow &member = list->rows.at(right == 1 ? 1 : 0);
    QCOMPARE(member.dateText, u"14/02/2567"_s);
    QCOMPARE(member.customerName, u"ร้านป้าแดง"_s);
    // The balance equals the net amount because addDatedBill records a pay amount of 0.
    QCOMPARE(member.balance, baht(20));
    QCOMPARE(member.atTime, u"09:15:00"_s);
}

void TestHeldBills::listsBillsOfYear()
{
    QFETCH(QString, engine);
    PaymentFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    Database &shop = fixture.shop();
    QVERIFY(shop.exec(u"DELETE FROM SaleOrder"_s));
    // The rows dated 2566/12/31 and 2568/01/01 must fall outside the year of QDate 2024, while
    // both ends of 2567 stay in.
    QVERIFY(addDatedBill(shop, 660700001, 7, u"2566/12/31"_s, 10));
    QVERIFY(addDatedBill(shop, 670700001, 7, u"2567/01/01"_s, 20));
    QVERIFY(addDatedBill(shop, 670100001, 1, u"2567/12/31"_s, 30));
    QVERIFY(addDatedBill(shop, 680700001, 7, u"2568/01/01"_s, 40));

    QString error;
    const auto list = BillSearch::list(shop, BillSearch::ofYearQuery(QDate(2024, 6, 1)), &error);
    QVERIFY2(list, qPrintable(error));
    QCOMPARE(numbersOf(list->rows), (QList<qint64>{670100001, 670700001}));
    // This list shows dates with a two-digit year, unlike the thirty-day list. A row with the
    // default customer id shows a fixed walk-in name rather than a member's.
    QCOMPARE(list->rows.first().dateText, u"31/12/67"_s);
    QCOMPARE(list->rows.first().customerName, u"เงินสด/หน้าร้าน"_s);
}

QTEST_GUILESS_MAIN(TestHeldBills)
#include "tst_held_bills.moc"
