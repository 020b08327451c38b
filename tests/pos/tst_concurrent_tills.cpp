/*
 * Checks that bills made at the same time from several tills on one shop database stay consistent.
 * runTills starts one thread per till, each with its own work database file and a shared latch,
 * and every thread writes its results into its own TillRun. One test checks that all bill numbers
 * are distinct and that every order is stored; the other checks that stock and sold quantities
 * move by the exact total sold.
 */
#include "database.h"
#include "sales_fixture.h"
#include "till_runner.h"

#include <QDir>
#include <QSet>
#include <QTest>

#include <latch>
#include <thread>

using namespace Qt::StringLiterals;

class TestConcurrentTills : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sameEmployeeGetsDistinctNumbers_data() { TestDatabase::addEngineRows(); }
    void sameEmployeeGetsDistinctNumbers();
    void stockMovesBySum_data() { TestDatabase::addEngineRows(); }
    void stockMovesBySum();
};

namespace {

constexpr int Tills = 2;
constexpr int BillsPerTill = 15;

// runs is sized before any thread starts, so each thread writes only its own element and the list
// never reallocates. The latch, sized to the till count, is passed to every runner, and all
// threads are joined before the results are read.
QList<TillRun> runTills(SalesFixture &fixture, double sellQuantity)
{
    QList<TillRun> runs(Tills);
    std::latch start(Tills);
    std::vector<std::thread> threads;
    for (int till = 0; till < Tills; ++till) {
        const QString workPath = QDir(fixture.folder()).filePath(u"till%1.db"_s.arg(till));
        threads.emplace_back(TillRunner::run, fixture.shopConnection(), workPath, std::ref(start), BillsPerTill,
                             sellQuantity, std::ref(runs[till]));
    }
    for (std::thread &thread : threads)
        thread.join();
    return runs;
}

} // namespace

void TestConcurrentTills::sameEmployeeGetsDistinctNumbers()
{
    QFETCH(QString, engine);
    SalesFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    const QList<TillRun> runs = runTills(fixture, 0);
    QSet<qint64> numbers;
    for (const TillRun &run : runs) {
        QVERIFY2(run.error.isEmpty(), qPrintable(run.error));
        QCOMPARE(run.bills.size(), BillsPerTill);
        for (qint64 bill : run.bills)
            numbers.insert(bill);
    }
    // 2 tills × 15 bills = 30 numbers, all distinct, 30 SaleOrder rows, and a highest number 30
    // above the base.
    QCOMPARE(numbers.size(), Tills * BillsPerTill);
    QCOMPARE(fixture.shop().rowCount(u"SaleOrder"_s), std::optional<qint64>(Tills * BillsPerTill));
    QCOMPARE(*std::max_element(numbers.cbegin(), numbers.cend()), qint64(670700000 + Tills * BillsPerTill));
}

void TestConcurrentTills::stockMovesBySum()
{
    QFETCH(QString, engine);
    SalesFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    QVERIFY(fixture.addProduct(TestProduct(u"A"_s, u"น้ำดื่ม"_s, 7, 2, 1000)));
    const QList<TillRun> runs = runTills(fixture, 3);
    for (const TillRun &run : runs)
        QVERIFY2(run.error.isEmpty(), qPrintable(run.error));
    // Each of the 30 bills sells 3 units, so stock goes from 1000 to 910 and the sold quantity
    // reaches 90.
    QCOMPARE(fixture.productNumber(u"A"_s, u"StockQuantity"_s), 1000.0 - Tills * BillsPerTill * 3);
    QCOMPARE(fixture.productNumber(u"A"_s, u"SaledQuantity"_s), double(Tills * BillsPerTill * 3));
}

QTEST_GUILESS_MAIN(TestConcurrentTills)
#include "tst_concurrent_tills.moc"
