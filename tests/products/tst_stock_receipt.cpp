/*
 * Tests StockReceipt::commit on each engine row from TestDatabase::addEngineRows. A valid receipt
 * adds to stock and writes LogFile rows under one serial. A receipt naming an unknown code changes
 * nothing. Receipts committed on one connection mix with till sales on another without losing any
 * update. The helpers receiptOf and receive build receipts and run the clerk's side on its own
 * thread. The till's side comes from TillRunner.
 */
#include "core/job_codes.h"
#include "data/database.h"
#include "products/stock_receipt.h"
#include "tests/till/sales_fixture.h"
#include "tests/till/till_runner.h"

#include <QDir>
#include <QTest>

#include <latch>
#include <thread>

using namespace Qt::StringLiterals;

class TestStockReceipt : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void addsToStockAndLogs_data() { TestDatabase::addEngineRows(); }
    void addsToStockAndLogs();
    void unknownCodeWritesNothing_data() { TestDatabase::addEngineRows(); }
    void unknownCodeWritesNothing();
    void tillSellsWhileReceiptsCommit_data() { TestDatabase::addEngineRows(); }
    void tillSellsWhileReceiptsCommit();
};

namespace {

constexpr int Bills = 15;
constexpr double SoldPerBill = 3;  // each bill sells 3 of A
constexpr int Receipts = 15;
constexpr double ReceivedPerReceipt = 5;

// Every receipt carries employee 7, the fixture's sale time and reference INV-001.
// addsToStockAndLogs reads back the employee and reference in LogFile.
StockReceiptRequest receiptOf(const QList<ReceivedLine> &lines)
{
    return {lines, 7, SalesFixture::saleTime(), u"INV-001"_s};
}

// A stock clerk on another connection committing receipts of A and B.
void receive(const QString &shopConnection, std::latch &start, QString &error)
{
    auto shop = Database::open(shopConnection, &error);
    // Waits here before checking whether the open worked. The latch was made for two, so a failed
    // open still releases the till thread instead of leaving it blocked.
    start.arrive_and_wait();
    if (!shop)
        return;
    for (int i = 0; i < Receipts; ++i) {
        // Stops at the first failed commit and leaves its message in error for the test to report.
        if (!StockReceipt::commit(*shop, receiptOf({{u"A"_s, ReceivedPerReceipt, 0}, {u"B"_s, 1, 0}}), &error))
            return;
    }
}

} // namespace

void TestStockReceipt::addsToStockAndLogs()
{
    QFETCH(QString, engine);
    SalesFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    QVERIFY(fixture.addProduct(TestProduct(u"A"_s, u"น้ำดื่ม"_s, 7, 0, 10)));
    QVERIFY(fixture.addProduct(TestProduct(u"W"_s, u"หมูสับ"_s, 120, 0, 0)));
    QString error;
    // The third field of a line is a weight: W's 2.5 shows up as StockWeight and as QuantityB in
    // LogFile.
    const auto first = StockReceipt::commit(fixture.shop(), receiptOf({{u"A"_s, 24, 0}, {u"W"_s, 0, 2.5}}), &error);
    QVERIFY2(first, qPrintable(error));
    const auto second = StockReceipt::commit(fixture.shop(), receiptOf({{u"A"_s, 6, 0}}), &error);
    QVERIFY2(second, qPrintable(error));
    // Each commit takes the next serial, and all lines of one receipt share it.
    QCOMPARE(*second, *first + 1);
    // A starts at 10 and receives 24 and then 6: 10 + 24 + 6 = 40.
    QCOMPARE(fixture.productNumber(u"A"_s, u"StockQuantity"_s), 40.0);
    QCOMPARE(fixture.productNumber(u"W"_s, u"StockWeight"_s), 2.5);

    // Ordering by Serial and then ProductCode gives A and W of the first receipt, then A of the
    // second, so exactly three rows are expected.
    auto rows = fixture.shop().query(u"SELECT Serial, EmployeeId, ProductCode, Quantity, QuantityB, OnDate, "
                                     "RefferenceId FROM LogFile WHERE JobCode = ? ORDER BY Serial, ProductCode"_s,
                                     {JobCode::StockReceipt});
    QVERIFY(rows);
    QVERIFY(rows->next());
    QCOMPARE(rows->value(0).toLongLong(), *first);
    QCOMPARE(rows->value(1).toLongLong(), qint64(7));
    QCOMPARE(rows->value(2).toString(), u"A"_s);
    QCOMPARE(rows->value(3).toDouble(), 24.0);
    QCOMPARE(rows->value(5).toString(), u"2567/03/01"_s);
    QCOMPARE(rows->value(6).toString(), u"INV-001"_s);
    QVERIFY(rows->next());
    QCOMPARE(rows->value(2).toString(), u"W"_s);
    QCOMPARE(rows->value(4).toDouble(), 2.5);
    QVERIFY(rows->next());
    QCOMPARE(rows->value(0).toLongLong(), *second);
    QVERIFY(!rows->next());
}

void TestStockReceipt::unknownCodeWritesNothing()
{
    QFETCH(QString, engine);
    SalesFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    QVERIFY(fixture.addProduct(TestProduct(u"A"_s, u"น้ำดื่ม"_s, 7, 0, 10)));
    QString error;
    // A is valid but NOPE is not, so this checks that the whole receipt is refused. A stays at 10
    // and no log row is written for A either.
    QVERIFY(!StockReceipt::commit(fixture.shop(), receiptOf({{u"A"_s, 5, 0}, {u"NOPE"_s, 1, 0}}), &error));
    QVERIFY(error.contains(u"NOPE"_s));
    QCOMPARE(fixture.productNumber(u"A"_s, u"StockQuantity"_s), 10.0);
    QCOMPARE(fixture.shop().rowCount(u"LogFile"_s), std::optional<qint64>(0));
}

void TestStockReceipt::tillSellsWhileReceiptsCommit()
{
    QFETCH(QString, engine);
    SalesFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    QVERIFY(fixture.addProduct(TestProduct(u"A"_s, u"น้ำดื่ม"_s, 7, 0, 100)));
    QVERIFY(fixture.addProduct(TestProduct(u"B"_s, u"ขนมปัง"_s, 20, 0, 0)));
    TillRun till;
    QString clerkError;
    // Holds both threads until each has opened its connection, so sales and receipts overlap
    // instead of running one after the other.
    std::latch start(2);
    // The till keeps its own local file, till.db, in the fixture's folder, and sells Bills times
    // SoldPerBill of A against the shop.
    std::thread tillThread(TillRunner::run, fixture.shopConnection(), QDir(fixture.folder()).filePath(u"till.db"_s),
                           std::ref(start), Bills, SoldPerBill, std::ref(till));
    std::thread clerk(receive, fixture.shopConnection(), std::ref(start), std::ref(clerkError));
    tillThread.join();
    clerk.join();
    QVERIFY2(till.error.isEmpty(), qPrintable(till.error));
    QVERIFY2(clerkError.isEmpty(), qPrintable(clerkError));
    // 100 + 15 × 5 − 15 × 3 = 130. A lost update on either side would show as a different stock.
    QCOMPARE(fixture.productNumber(u"A"_s, u"StockQuantity"_s),
             100 + Receipts * ReceivedPerReceipt - Bills * SoldPerBill);
    // Each receipt also brings 1 of B, which no bill sells, so B ends at 15.
    QCOMPARE(fixture.productNumber(u"B"_s, u"StockQuantity"_s), double(Receipts));
}

QTEST_GUILESS_MAIN(TestStockReceipt)
#include "tst_stock_receipt.moc"
