/*
 * Checks the bill clean-up helpers in BillHousekeeping on each database engine that TestDatabase
 * offers. Every case builds a fresh SalesFixture and seeds bill headers, each with one line or
 * none. It then runs one BillHousekeeping call and counts what is left in SaleOrder and
 * SaleOrderDetails.
 */
#include "tests/till/sales_fixture.h"
#include "till/bill_housekeeping.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestBillHousekeeping : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void findsLowBillNumbers_data();
    void findsLowBillNumbers();
    void deletesUnnumberedBills_data() { TestDatabase::addEngineRows(); }
    void deletesUnnumberedBills();
    void deletesOnlyEmptyBills_data();
    void deletesOnlyEmptyBills();
};

void TestBillHousekeeping::findsLowBillNumbers_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QList<qint64>>("numbers");
    QTest::addColumn<int>("low");
    QTest::addColumn<bool>("ask");

    // Bill numbers -1 through 9 make eleven values, and the count below reports every one of them
    // as low, so the expected count is 11.
    QList<qint64> eleven;
    for (qint64 n = -1; n <= 9; ++n)
        eleven << n;
    for (const QString &engine : TestDatabase::engines()) {
        const auto row = [&](const char *name) -> QTestData & {
            return QTest::addRow("%s: %s", qPrintable(engine), name) << engine;
        };
        // The rows show which numbers count as low: 10 and 670700001 do not, while 1, 2 and 9 do,
        // so {1, 2, 9, 10} gives 3. Asking is expected for 3 and 10 low bills but not for 0 or 11.
        row("none") << QList<qint64>{10, 670700001} << 0 << false;
        row("three") << QList<qint64>{1, 2, 9, 10} << 3 << true;
        row("ten") << QList<qint64>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9} << 10 << true;
        row("eleven") << eleven << 11 << false;
    }
}

void TestBillHousekeeping::findsLowBillNumbers()
{
    QFETCH(QString, engine);
    QFETCH(QList<qint64>, numbers);
    QFETCH(int, low);
    QFETCH(bool, ask);
    SalesFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    // Each bill gets exactly one line, so after deleting, the detail count must drop by the same
    // amount as the header count.
    for (qint64 number : numbers)
        QVERIFY2(fixture.addBill(number, 7, 10, 7, {u"A"_s}), qPrintable(fixture.error()));

    QCOMPARE(BillHousekeeping::countLowBillNumbers(fixture.shop()), std::optional<int>(low));
    QCOMPARE(BillHousekeeping::shouldAskAboutLowBillNumbers(low), ask);
    QVERIFY(BillHousekeeping::lowBillNumbersQuestion(low).text.contains(u"จำนวน %1 ใบ"_s.arg(low)));

    QString error;
    // Deleting the low bills also removes their lines: with {1, 2, 9, 10}, one header and one line
    // are left.
    QVERIFY2(BillHousekeeping::deleteLowBillNumbers(fixture.shop(), &error), qPrintable(error));
    QCOMPARE(BillHousekeeping::billCount(fixture.shop()), std::optional<qint64>(numbers.size() - low));
    QCOMPARE(fixture.shop().scalar(u"SELECT COUNT(*) FROM SaleOrderDetails"_s)->toInt(), int(numbers.size()) - low);
}

void TestBillHousekeeping::deletesUnnumberedBills()
{
    QFETCH(QString, engine);
    SalesFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    // A bill numbered 0 sits next to a numbered one. After the delete, the smallest number in both
    // tables is 670700001, so bill 0 and its line are gone and the other bill stays.
    QVERIFY(fixture.addBill(0, 7, 10, 7, {u"A"_s}));
    QVERIFY(fixture.addBill(670700001, 7, 10, 7, {u"A"_s}));
    QString error;
    QVERIFY2(BillHousekeeping::deleteUnnumberedBills(fixture.shop(), &error), qPrintable(error));
    QCOMPARE(fixture.shop().scalar(u"SELECT MIN(RefferenceId) FROM SaleOrder"_s)->toLongLong(), 670700001);
    QCOMPARE(fixture.shop().scalar(u"SELECT MIN(RefferenceId) FROM SaleOrderDetails"_s)->toLongLong(), 670700001);
}

void TestBillHousekeeping::deletesOnlyEmptyBills_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<qint64>("billEmployee");
    QTest::addColumn<double>("sumTotal");
    QTest::addColumn<bool>("hasLines");
    QTest::addColumn<bool>("deleted");

    for (const QString &engine : TestDatabase::engines()) {
        const auto row = [&](const char *name) -> QTestData & {
            return QTest::addRow("%s: %s", qPrintable(engine), name) << engine;
        };
        // Only a bill of the given employee (7) with a zero total and no lines is removed. A
        // zero-total bill that still has lines, or an empty bill of employee 8, stays.
        row("empty bill of the employee") << qint64(7) << 0.0 << false << true;
        row("bill with lines") << qint64(7) << 30.0 << true << false;
        row("free gifts only") << qint64(7) << 0.0 << true << false;
        row("empty bill of another employee") << qint64(8) << 0.0 << false << false;
    }
}

void TestBillHousekeeping::deletesOnlyEmptyBills()
{
    QFETCH(QString, engine);
    QFETCH(qint64, billEmployee);
    QFETCH(double, sumTotal);
    QFETCH(bool, hasLines);
    QFETCH(bool, deleted);
    SalesFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    QVERIFY(fixture.addBill(670700005, billEmployee, sumTotal, 7, hasLines ? QStringList{u"A"_s} : QStringList()));
    QString error;
    // deleteIfEmpty returns true in the rows where it keeps the bill as well, so the outcome shows
    // only in the bill count.
    QVERIFY2(BillHousekeeping::deleteIfEmpty(fixture.shop(), 7, 670700005, &error), qPrintable(error));
    QCOMPARE(BillHousekeeping::billCount(fixture.shop()), std::optional<qint64>(deleted ? 0 : 1));
}

QTEST_GUILESS_MAIN(TestBillHousekeeping)
#include "tst_bill_housekeeping.moc"
