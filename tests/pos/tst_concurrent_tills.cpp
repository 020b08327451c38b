#include "bill_lines.h"
#include "bill_numbering.h"
#include "bill_store.h"
#include "database.h"
#include "sales_fixture.h"
#include "work_database.h"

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

// What one till did, on its own thread and its own connections.
struct TillRun
{
    QList<qint64> bills;
    QString error;
};

NewBillRequest requestOf(qint64 employeeId)
{
    NewBillRequest request;
    request.employeeId = employeeId;
    request.right = 2;
    request.posRight1 = 1;
    request.now = SalesFixture::saleTime();
    request.choice = EmptyBillChoice::OpenNew;
    return request;
}

// Opens bills for employee 7 as fast as it can once every till is ready; when
// sellQuantity is above 0 each bill sells that much of product A, saved twice.
void runTill(const QString &shopConnection, const QString &workPath, std::latch &start, double sellQuantity,
             TillRun &run)
{
    auto shop = Database::open(shopConnection, &run.error);
    auto work = shop ? WorkDatabase::rebuild(workPath, u"Provinces"_s, &run.error) : nullptr;
    start.arrive_and_wait();
    if (!work)
        return;
    BillLines lines(*work);
    for (int i = 0; i < BillsPerTill; ++i) {
        const NewBillOutcome outcome = BillNumbering::openNewBill(*shop, requestOf(7));
        if (outcome.status != NewBillOutcome::Status::Opened) {
            run.error = outcome.message ? outcome.message->text : u"not opened"_s;
            return;
        }
        run.bills << outcome.billNumber;
        if (sellQuantity <= 0)
            continue;
        BillLine line;
        line.refferenceId = outcome.billNumber;
        line.productCode = u"A"_s;
        line.quantity = 1;
        BillHeader header;
        header.refferenceId = outcome.billNumber;
        if (!lines.clear() || !lines.append(line) || !BillStore::saveBill(*shop, lines, header, &run.error))
            return;
        line.quantity = sellQuantity;
        if (!lines.update(line) || !BillStore::saveBill(*shop, lines, header, &run.error))
            return;
    }
}

QList<TillRun> runTills(SalesFixture &fixture, double sellQuantity)
{
    QList<TillRun> runs(Tills);
    std::latch start(Tills);
    std::vector<std::thread> threads;
    for (int till = 0; till < Tills; ++till) {
        const QString workPath = QDir(fixture.folder()).filePath(u"till%1.db"_s.arg(till));
        threads.emplace_back(runTill, fixture.shopConnection(), workPath, std::ref(start), sellQuantity,
                             std::ref(runs[till]));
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
    QCOMPARE(fixture.productNumber(u"A"_s, u"StockQuantity"_s), 1000.0 - Tills * BillsPerTill * 3);
    QCOMPARE(fixture.productNumber(u"A"_s, u"SaledQuantity"_s), double(Tills * BillsPerTill * 3));
}

QTEST_GUILESS_MAIN(TestConcurrentTills)
#include "tst_concurrent_tills.moc"
