/*
 * Runs two tills at once, each on its own thread and database connection against one shop
 * database, once per engine row, to check invoice numbering under contention. In the plain run
 * each till drafts and stores fifteen invoices, and together their numbers must be exactly 6700001
 * to 6700030 with none repeated. In the contested run every draft tries to claim the same bill
 * through CoveredBill::claim. Across both tills exactly one claim may win, and the refused claims
 * must store no invoice.
 */
#include "core/thai_dates.h"
#include "data/database.h"
#include "invoice/covered_bill.h"
#include "invoice/invoice_numbering.h"
#include "invoice/invoice_store.h"
#include "tests/till/sales_fixture.h"

#include <QSet>
#include <QTest>

#include <latch>
#include <thread>

using namespace Qt::StringLiterals;

class TestConcurrentInvoices : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tillsGetConsecutiveNumbers_data() { TestDatabase::addEngineRows(); }
    void tillsGetConsecutiveNumbers();
    void contestedBillGetsOneInvoice_data() { TestDatabase::addEngineRows(); }
    void contestedBillGetsOneInvoice();
};

namespace {

constexpr int Tills = 2;
constexpr int InvoicesPerTill = 15;
constexpr qint64 ContestedBill = 670700009;

// What one till did, on its own thread and its own connection.
struct TillRun
{
    // Numbers of the invoices this till stored in the plain run, in the order they were stored.
    QList<qint64> invoices;
    // Claim outcomes counted in the contested run; claimed plus refused reaches InvoicesPerTill
    // only when no error ended the loop early.
    int claimed = 0;
    int refused = 0;
    // The error that stopped this till; the tests require it to be empty.
    QString error;
};

// Stores new invoices with a customer as fast as it can once every till is ready; with
// contest, each new invoice instead tries to be stored with the same bill.
void runTill(const QString &shopConnection, std::latch &start, bool contest, TillRun &run)
{
    // The connection is opened before the latch so that opening does not stagger the tills. Each
    // thread arrives even when opening failed, or the other till would wait at the latch forever.
    auto shop = Database::open(shopConnection, &run.error);
    start.arrive_and_wait();
    if (!shop)
        return;
    for (int i = 0; i < InvoicesPerTill; ++i) {
        auto opened = InvoiceNumbering::draft(*shop, 7, SalesFixture::saleTime(), &run.error);
        if (!opened)
            return;
        InvoiceHeader &invoice = opened->header;
        if (!contest) {
            invoice.customerId = u"C1"_s;
            // Anything but an engaged true ends this till's run, leaving any error text in
            // run.error.
            if (InvoiceNumbering::store(*shop, invoice, &run.error) != std::optional(true))
                return;
            run.invoices << invoice.number;
            continue;
        }
        const ClaimOutcome outcome = CoveredBill::claim(*shop, invoice, ContestedBill, SystemConfig());
        if (outcome.status == ClaimOutcome::Status::Failed) {
            run.error = outcome.error;
            return;
        }
        (outcome.status == ClaimOutcome::Status::Claimed ? run.claimed : run.refused)++;
    }
}

QList<TillRun> runTills(SalesFixture &fixture, bool contest)
{
    // One TillRun per thread, sized before any thread starts, so the references handed to the
    // threads keep pointing at their own entries.
    QList<TillRun> runs(Tills);
    std::latch start(Tills);
    std::vector<std::thread> threads;
    for (int till = 0; till < Tills; ++till)
        threads.emplace_back(runTill, fixture.shopConnection(), std::ref(start), contest, std::ref(runs[till]));
    for (std::thread &thread : threads)
        thread.join();
    return runs;
}

} // namespace

void TestConcurrentInvoices::tillsGetConsecutiveNumbers()
{
    QFETCH(QString, engine);
    SalesFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    QSet<qint64> numbers;
    for (const TillRun &run : runTills(fixture, false)) {
        QVERIFY2(run.error.isEmpty(), qPrintable(run.error));
        QCOMPARE(run.invoices.size(), InvoicesPerTill);
        for (qint64 number : run.invoices)
            numbers.insert(number);
    }
    QCOMPARE(numbers.size(), Tills * InvoicesPerTill);
    // The expected range is 6700000 plus 1 through 30. With 30 distinct numbers already counted,
    // finding each of them proves the set is exactly this range.
    for (qint64 number = 6700001; number <= 6700000 + Tills * InvoicesPerTill; ++number)
        QVERIFY2(numbers.contains(number), qPrintable(QString::number(number)));
}

void TestConcurrentInvoices::contestedBillGetsOneInvoice()
{
    QFETCH(QString, engine);
    SalesFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    // The contested bill must exist as a sale order before any till tries to claim it.
    QVERIFY(fixture.shop().exec(u"INSERT INTO SaleOrder (RefferenceId, SaleDate, CustomerId, SumTotal) "
                                "VALUES (?, '2567/03/01', '000', 100)"_s,
                                {ContestedBill}));
    int claimed = 0;
    int refused = 0;
    for (const TillRun &run : runTills(fixture, true)) {
        QVERIFY2(run.error.isEmpty(), qPrintable(run.error));
        claimed += run.claimed;
        refused += run.refused;
    }
    QCOMPARE(claimed, 1);
    QCOMPARE(refused, Tills * InvoicesPerTill - 1);
    QCOMPARE(fixture.shop().scalar(u"SELECT COUNT(*) FROM SalePOSINV WHERE ABB_Bill = ?"_s, {ContestedBill})->toInt(),
             1);
    // the refused ones stored nothing
    QCOMPARE(fixture.shop().scalar(u"SELECT COUNT(*) FROM SalePOSINV"_s)->toInt(), 1);
}

QTEST_GUILESS_MAIN(TestConcurrentInvoices)
#include "tst_concurrent_invoices.moc"
