/*
 * Exercises bill numbering in two parts. BillSeries maps a date and an employee to a range of bill
 * numbers. BillNumbering::openNewBill looks at the bills already in SaleOrder and either opens the
 * next number, asks about reusing an empty bill, reuses it, refuses the employee or fails.
 * Requests come from the cashier helper, so all cases share one clock, branch, rights and discount
 * unless a test overrides them.
 */
#include "tests/till/sales_fixture.h"
#include "till/bill_numbering.h"
#include "till/bill_series.h"
#include "till/bill_store.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Registering the enums lets them serve as QTest data columns read with QFETCH and QTEST.
Q_DECLARE_METATYPE(NewBillOutcome::Status)
Q_DECLARE_METATYPE(EmptyBillChoice)

class TestBillNumbering : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void numbersSeries_data();
    void numbersSeries();
    void opensNextBill_data();
    void opensNextBill();
    void refusesEmployees_data();
    void refusesEmployees();
    void reusesEmptyBillWithFreshDates_data() { TestDatabase::addEngineRows(); }
    void reusesEmptyBillWithFreshDates();
    void writesNewBillHeader_data() { TestDatabase::addEngineRows(); }
    void writesNewBillHeader();
};

namespace {

// Builds a request that numbering accepts for employees 7 and 12; refusesEmployees overrides the
// two right fields. The clock is the fixture's sale time, which the written headers show as
// 2567/03/01 at 09:30:15.
NewBillRequest cashier(qint64 employeeId, EmptyBillChoice choice = EmptyBillChoice::Ask)
{
    NewBillRequest request;
    request.employeeId = employeeId;
    request.employeeName = u"สมชาย ใจดี"_s;
    request.right = 2;
    request.posRight1 = 1;
    request.branch = 3;
    request.now = SalesFixture::saleTime();
    request.defaultDiscountRate = Money::fromBaht(5);
    request.choice = choice;
    return request;
}

} // namespace

void TestBillNumbering::numbersSeries_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<qint64>("employee");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<qint64>("first");

    // The prefix joins two digits of the year as the rows write it (2567 for a date in 2024) with
    // the employee number in two digits. So 2024 and employee 7 give 6707, and appending 00001
    // gives the first number, 670700001.
    QTest::newRow("employee 7 in 2567") << QDate(2024, 3, 1) << qint64(7) << u"6707"_s << qint64(670700001);
    QTest::newRow("employee 12 in 2567") << QDate(2024, 12, 31) << qint64(12) << u"6712"_s << qint64(671200001);
    QTest::newRow("employee 5 in 2566") << QDate(2023, 1, 1) << qint64(5) << u"6605"_s << qint64(660500001);
}

void TestBillNumbering::numbersSeries()
{
    QFETCH(QDate, date);
    QFETCH(qint64, employee);
    QFETCH(QString, prefix);
    QFETCH(qint64, first);
    const BillSeries series = BillSeries::forDate(date, employee);
    QCOMPARE(series.prefix(), prefix);
    QCOMPARE(series.firstNumber(), first);
    // A series runs from prefix·100000 + 1 to prefix·100000 + 99999; for 6707 the last number is
    // 670799999, and 670700000 lies outside.
    QCOMPARE(series.lastNumber(), first + 99998);
    QVERIFY(series.contains(first));
    QVERIFY(!series.contains(first - 1));
}

void TestBillNumbering::opensNextBill_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<qint64>("employee");
    QTest::addColumn<qint64>("lastBill");      // 0: none
    QTest::addColumn<qint64>("lastEmployee");
    QTest::addColumn<double>("lastTotal");
    QTest::addColumn<double>("lastVatRate");
    QTest::addColumn<EmptyBillChoice>("choice");
    QTest::addColumn<NewBillOutcome::Status>("status");
    QTest::addColumn<qint64>("number");
    QTest::addColumn<double>("vatRate");

    using Status = NewBillOutcome::Status;
    const auto ask = EmptyBillChoice::Ask;
    for (const QString &engine : TestDatabase::engines()) {
        const auto row = [&](const char *name) -> QTestData & {
            return QTest::addRow("%s: %s", qPrintable(engine), name) << engine;
        };
        // With no bill in the employee's series, the first number of the series is opened at a VAT
        // rate of 7.
        row("employee 7, no bills") << qint64(7) << qint64(0) << qint64(0) << 0.0 << 0.0 << ask << Status::Opened
                                    << qint64(670700001) << 7.0;
        row("employee 12, no bills") << qint64(12) << qint64(0) << qint64(0) << 0.0 << 0.0 << ask << Status::Opened
                                     << qint64(671200001) << 7.0;
        row("after a bill with lines") << qint64(7) << qint64(670700041) << qint64(7) << 120.0 << 7.0 << ask
                                       << Status::Opened << qint64(670700042) << 7.0;
        // An empty last bill of the same employee (zero total, no lines) is not passed over
        // silently. Ask returns AskReuse with its number, OpenNew opens the next number, and Reuse
        // hands back the same number without adding a row.
        row("empty last bill asks") << qint64(7) << qint64(670700041) << qint64(7) << 0.0 << 7.0 << ask
                                    << Status::AskReuse << qint64(670700041) << 7.0;
        row("empty last bill, answer No") << qint64(7) << qint64(670700041) << qint64(7) << 0.0 << 7.0
                                          << EmptyBillChoice::OpenNew << Status::Opened << qint64(670700042) << 7.0;
        row("empty last bill, answer Yes") << qint64(7) << qint64(670700041) << qint64(7) << 0.0 << 7.0
                                           << EmptyBillChoice::Reuse << Status::Reused << qint64(670700041) << 7.0;
        // An empty last bill that belongs to employee 1 is not offered for reuse; 670700042 is
        // opened instead.
        row("empty bill of another employee") << qint64(7) << qint64(670700041) << qint64(1) << 0.0 << 7.0 << ask
                                              << Status::Opened << qint64(670700042) << 7.0;
        // The new bill takes the VAT rate of the last bill in the series, except that a rate of 0
        // falls back to 7.
        row("previous VAT rate 0 gives 7") << qint64(7) << qint64(670700041) << qint64(7) << 50.0 << 0.0 << ask
                                           << Status::Opened << qint64(670700042) << 7.0;
        row("previous VAT rate carries on") << qint64(7) << qint64(670700041) << qint64(7) << 50.0 << 10.0 << ask
                                            << Status::Opened << qint64(670700042) << 10.0;
        // A bill from the 6607 series neither counts as the last bill nor passes on its VAT rate
        // of 10, so numbering starts again at 670700001 with 7.
        row("last year's series is not this one") << qint64(7) << qint64(660700041) << qint64(7) << 50.0 << 10.0
                                                  << ask << Status::Opened << qint64(670700001) << 7.0;
        // The last bill already holds 670799999, the final number of the series, so opening fails
        // with number 0 and writes no row.
        row("full series") << qint64(7) << qint64(670799999) << qint64(7) << 50.0 << 7.0 << ask << Status::Failed
                           << qint64(0) << 7.0;
    }
}

void TestBillNumbering::opensNextBill()
{
    QFETCH(QString, engine);
    QFETCH(qint64, employee);
    QFETCH(qint64, lastBill);
    QFETCH(qint64, lastEmployee);
    QFETCH(double, lastTotal);
    QFETCH(double, lastVatRate);
    QFETCH(EmptyBillChoice, choice);
    SalesFixture fixture(engine, employee);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    // A bill of employee 8 in series 6708 is present in every row, and the no-bill rows show that
    // it does not shift the series of employee 7 or 12.
    QVERIFY(fixture.addBill(670800003, 8, 80));
    if (lastBill != 0) {
        // A bill just below lastBill, by the requesting employee, with a total of 10 and no lines.
        // Together with the 6708 bill and lastBill, this makes billsBefore 3.
        QVERIFY(fixture.addBill(lastBill - 1, employee, 10));
        QVERIFY(fixture.addBill(lastBill, lastEmployee, lastTotal, lastVatRate,
                                lastTotal > 0 ? QStringList{u"A"_s} : QStringList()));
    }

    const NewBillOutcome outcome = BillNumbering::openNewBill(fixture.shop(), cashier(employee, choice));
    QTEST(outcome.status, "status");
    QTEST(outcome.billNumber, "number");
    QTEST(outcome.vatRate, "vatRate");
    // A message is expected exactly when the status is Failed.
    QCOMPARE(outcome.message.has_value(), outcome.status == NewBillOutcome::Status::Failed);
    const qint64 billsAfter = fixture.shop().rowCount(u"SaleOrder"_s).value_or(-1);
    const qint64 billsBefore = lastBill == 0 ? 1 : 3;
    // Only an Opened outcome writes a header row; asking, reusing and failing leave the row count
    // unchanged.
    QCOMPARE(billsAfter, billsBefore + (outcome.status == NewBillOutcome::Status::Opened ? 1 : 0));
}

void TestBillNumbering::refusesEmployees_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<qint64>("employee");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("posRight1");
    QTest::addColumn<QString>("title");

    for (const QString &engine : TestDatabase::engines()) {
        const auto row = [&](const char *name) -> QTestData & {
            return QTest::addRow("%s: %s", qPrintable(engine), name) << engine;
        };
        // Employees 100 and 0 are refused with the same title even with the cashier's rights of 2
        // and 1. Employee 3 with right 1 and posRight1 0 gets a different title. A refusal writes
        // no bill.
        row("employee 100") << qint64(100) << 2 << 1 << u"ไม่อนุญาตให้ทำรายการ"_s;
        row("employee 0") << qint64(0) << 2 << 1 << u"ไม่อนุญาตให้ทำรายการ"_s;
        row("supervisor without the POS right") << qint64(3) << 1 << 0 << u"ไม่มีสิทธิ เปิดบิลขายหน้าร้าน"_s;
    }
}

void TestBillNumbering::refusesEmployees()
{
    QFETCH(QString, engine);
    QFETCH(qint64, employee);
    QFETCH(int, right);
    QFETCH(int, posRight1);
    QFETCH(QString, title);
    SalesFixture fixture(engine, employee);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    NewBillRequest request = cashier(employee);
    request.right = right;
    request.posRight1 = posRight1;
    const NewBillOutcome outcome = BillNumbering::openNewBill(fixture.shop(), request);
    QCOMPARE(outcome.status, NewBillOutcome::Status::Refused);
    QCOMPARE(outcome.message->title, title);
    QCOMPARE(fixture.shop().rowCount(u"SaleOrder"_s), std::optional<qint64>(0));
}

void TestBillNumbering::reusesEmptyBillWithFreshDates()
{
    QFETCH(QString, engine);
    SalesFixture fixture(engine, 7);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    // Creates an empty bill with VAT rate 9, then sets it to another customer, an older sale date
    // and status 2, so reuse has to overwrite these fields.
    QVERIFY(fixture.addBill(670700041, 7, 0, 9));
    QVERIFY(fixture.shop().exec(u"UPDATE SaleOrder SET CustomerId = 'C1', SaleDate = '2567/01/01', Status = 2"_s));

    const NewBillOutcome asked = BillNumbering::openNewBill(fixture.shop(), cashier(7));
    QCOMPARE(asked.status, NewBillOutcome::Status::AskReuse);
    QVERIFY(BillNumbering::emptyBillQuestion(asked.billNumber).text.contains(u"[บิลเลขที่ : 670700041]"_s));

    const NewBillOutcome reused = BillNumbering::openNewBill(fixture.shop(), cashier(7, EmptyBillChoice::Reuse));
    QCOMPARE(reused.status, NewBillOutcome::Status::Reused);
    // Reuse keeps the bill's own VAT rate of 9 rather than falling back to 7.
    QCOMPARE(reused.vatRate, 9.0);
    QString error;
    const auto header = BillStore(fixture.shop()).loadHeader(670700041, &error);
    QVERIFY2(header, qPrintable(error));
    // The reused header is reset: the customer goes back to 000, and the dates and time come from
    // the request clock. Status becomes 0, the sale category 8 and the discount the request's 5,
    // all in the same row.
    QCOMPARE(header->customerId, u"000"_s);
    QCOMPARE(header->saleDate, u"2567/03/01"_s);
    QCOMPARE(header->dueDate, u"2567/03/01"_s);
    QCOMPARE(header->atTime, u"09:30:15"_s);
    QCOMPARE(header->status, 0);
    QCOMPARE(header->saleCategory, 8);
    QCOMPARE(header->discountRate, Money::fromBaht(5));
    QCOMPARE(fixture.shop().rowCount(u"SaleOrder"_s), std::optional<qint64>(1));
}

void TestBillNumbering::writesNewBillHeader()
{
    QFETCH(QString, engine);
    SalesFixture fixture(engine, 7);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    const NewBillOutcome outcome = BillNumbering::openNewBill(fixture.shop(), cashier(7));
    QCOMPARE(outcome.status, NewBillOutcome::Status::Opened);

    QString error;
    const auto header = BillStore(fixture.shop()).loadHeader(outcome.billNumber, &error);
    QVERIFY2(header, qPrintable(error));
    QCOMPARE(header->employeeId, qint64(7));
    QCOMPARE(header->saleman, qint64(7));
    QCOMPARE(header->customerId, u"000"_s);
    QCOMPARE(header->vatRate, 7.0);
    // A fresh header has the requesting employee as both employee and saleman, VAT rate 7 and VAT
    // status 2.
    QCOMPARE(header->vatStatus, 2);
    QCOMPARE(header->saleCategory, 8);
    QCOMPARE(header->issueDate, u"2567/03/01"_s);
    QCOMPARE(header->saleDate, u"2567/03/01"_s);
    QCOMPARE(header->atTime, u"09:30:15"_s);
    QCOMPARE(header->branch, 3);
    QCOMPARE(header->discountRate, Money::fromBaht(5));
    // Refference2 is written with the same value as the bill number.
    QCOMPARE(fixture.shop().scalar(u"SELECT Refference2 FROM SaleOrder"_s)->toLongLong(), outcome.billNumber);
}

QTEST_GUILESS_MAIN(TestBillNumbering)
#include "tst_bill_numbering.moc"
