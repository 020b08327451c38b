/*
 * Runs several tills at once in threads against one shared shop database, each till with its own
 * work database file in the fixture folder, then checks that the shop stayed consistent. A
 * std::latch holds each thread until all have arrived, so their work overlaps. Two tests use
 * TillRunner for a short run on each engine and check bill numbers and stock. The eight-till shift
 * drives TestTill and Settlement directly, mixing cash bills, credit bills and bills left open,
 * and then compares per-bill quantities, stock and each member's debit with the saved bills.
 */
#include "data/database.h"
#include "tests/till/sales_fixture.h"
#include "tests/till/test_till.h"
#include "tests/till/till_runner.h"
#include "till/settlement.h"

#include <QDir>
#include <QHash>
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
    void eightTillsNeverShareABill();
};

namespace {

// 2 tills x 15 bills gives 30 bills, so the largest number expected is 670700030.
constexpr int Tills = 2;
constexpr int BillsPerTill = 15;

QList<TillRun> runTills(SalesFixture &fixture, double sellQuantity)
{
    QList<TillRun> runs(Tills);
    std::latch start(Tills);
    std::vector<std::thread> threads;
    for (int till = 0; till < Tills; ++till) {
        // Each till gets its own work file, named by its index.
        const QString workPath = QDir(fixture.folder()).filePath(u"till%1.db"_s.arg(till));
        // runs[till] is passed by reference and written only by its own thread; the main thread
        // reads it only after join.
        threads.emplace_back(TillRunner::run, fixture.shopConnection(), workPath, std::ref(start), BillsPerTill,
                             sellQuantity, std::ref(runs[till]));
    }
    for (std::thread &thread : threads)
        thread.join();
    return runs;
}

// The shift of eight tills: half of them one employee who answers Yes to every reuse question.
constexpr int ShiftTills = 8;
// 50 bills per till, with every tenth (bills 9, 19, ...) left open and empty.
constexpr int ShiftBills = 50;
const QStringList Members = {u"M1"_s, u"M2"_s};

// What one till of the shift sold: quantity of product A per bill it settled.
struct ShiftRun
{
    // Bill number to the quantity of A sold on it, filled only once payment has settled.
    QHash<qint64, double> sold;
    QString error;
};

// Stores the error and returns false, so callers can write return fail(...).
bool fail(ShiftRun &run, const QString &error)
{
    run.error = error;
    return false;
}

// Rings up one bill: a line or two of product A, every third bill on a member's credit,
// every tenth opened and left empty for the next bill to reuse.
bool sellOneBill(TestTill &till, int bill, ShiftRun &run)
{
    // openBill gives 0 on failure, otherwise the number of the bill now open, which may be one
    // left empty earlier.
    const qint64 number = till.openBill(true);
    if (number == 0)
        return fail(run, till.error());
    // Bills 9, 19, 29, 39 and 49 stop here, open and empty.
    if (bill % 10 == 9)
        return true;
    BillSession &session = till.session();
    // Bills 0, 3, 6, ... go on credit, and bill % 2 picks the member: bill 0 goes to M1 and bill 3
    // to M2, so both members end up with debt.
    const bool onCredit = bill % 3 == 0;
    if (onCredit) {
        session.setCustomer(Members.at(bill % Members.size()), u"สมาชิก"_s, 0);
        session.setCredit(Money::fromBaht(1'000'000), Money::fromBaht(1'000'000));
    }
    // Odd bills enter A twice, which may add a second line or merge into the first; the test
    // counts one unit of A per entry and records that in run.sold.
    const int lines = 1 + bill % 2;
    for (int line = 0; line < lines; ++line) {
        const EntryOutcome entered = session.enterCode(u"A"_s, QTime(10, 0));
        if (entered.action != EntryOutcome::Action::LineAdded && entered.action != EntryOutcome::Action::LineMerged)
            return fail(run, u"entry: "_s + entered.error);
    }
    QString error;
    if (!session.saveBill(&error))
        return fail(run, error);
    // Settlement works on the header after saveBill has filled in its totals. A credit bill hands
    // over no cash and passes the credit limit of 1,000,000 baht instead.
    BillHeader &header = session.editableHeader();
    PaymentState state = PaymentState::forShownBill(header);
    const CustomerCredit credit{Money::fromBaht(1'000'000), Money(), Money::fromBaht(1'000'000)};
    const SettlementOutcome paid = Settlement(till.shop()).settleCash(
        header, state, onCredit ? Money() : header.netAmount, onCredit ? credit : CustomerCredit(), u"สมชาย"_s);
    if (paid.status != SettlementOutcome::Status::Settled)
        return fail(run, u"payment of %1: %2"_s.arg(number).arg(paid.error));
    // Closing the bill lets the next openBill start a new bill or reuse another.
    session.setBillOpen(false);
    run.sold.insert(number, lines);
    return true;
}

void runShiftTill(const QString &shopConnection, const QString &workPath, qint64 employeeId, std::latch &start,
                  ShiftRun &run)
{
    // The till is built before the latch so that set-up time does not spread the threads apart. A
    // till that failed to start still arrives at the latch, so the others are not left waiting.
    TestTill till(shopConnection, workPath, employeeId);
    start.arrive_and_wait();
    if (!till.isReady()) {
        run.error = till.error();
        return;
    }
    for (int bill = 0; bill < ShiftBills; ++bill) {
        if (!sellOneBill(till, bill, run))
            return;
    }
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
    // 30 distinct numbers, the largest being 670700030.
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
    // 1000 - 2 x 15 x 3 = 910 left and 90 sold; if one till's stock change overwrote the other's,
    // stock would end higher.
    QCOMPARE(fixture.productNumber(u"A"_s, u"StockQuantity"_s), 1000.0 - Tills * BillsPerTill * 3);
    QCOMPARE(fixture.productNumber(u"A"_s, u"SaledQuantity"_s), double(Tills * BillsPerTill * 3));
}

void TestConcurrentTills::eightTillsNeverShareABill()
{
    // Skipped unless postgres is among the test engines.
    if (!TestDatabase::engines().contains(u"postgres"_s))
        QSKIP("eight tills at once need the database server");
    SalesFixture fixture(u"postgres"_s);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    QVERIFY(fixture.addProduct(TestProduct(u"A"_s, u"น้ำดื่ม"_s, 7, 0, 100000)));
    for (const QString &member : Members) {
        // Each member gets a credit amount of 1,000,000.
        QVERIFY(fixture.shop().exec(u"INSERT INTO Customers (CustomerId, CustomerName, AmtCredit) VALUES (?, ?, ?)"_s,
                                    {member, u"สมาชิก"_s, 1'000'000}));
    }

    QList<ShiftRun> runs(ShiftTills);
    std::latch start(ShiftTills);
    std::vector<std::thread> threads;
    for (int till = 0; till < ShiftTills; ++till) {
        // Tills 0 to 3 share employee 7, and tills 4 to 7 get employees 12 to 15.
        const qint64 employee = till < ShiftTills / 2 ? 7 : 8 + till;
        const QString workPath = QDir(fixture.folder()).filePath(u"shift%1.db"_s.arg(till));
        threads.emplace_back(runShiftTill, fixture.shopConnection(), workPath, employee, std::ref(start),
                             std::ref(runs[till]));
    }
    for (std::thread &thread : threads)
        thread.join();

    QHash<qint64, double> sold;
    double total = 0;
    for (const ShiftRun &run : runs) {
        QVERIFY2(run.error.isEmpty(), qPrintable(run.error));
        for (auto bill = run.sold.cbegin(); bill != run.sold.cend(); ++bill) {
            // A number appearing in two tills' results means two tills settled the same bill.
            QVERIFY2(!sold.contains(bill.key()), qPrintable(u"bill %1 settled on two tills"_s.arg(bill.key())));
            sold.insert(bill.key(), bill.value());
            total += bill.value();
        }
    }
    Database &shop = fixture.shop();
    for (auto bill = sold.cbegin(); bill != sold.cend(); ++bill) {
        const auto saved = shop.scalar(u"SELECT SUM(Quantity) FROM SaleOrderDetails WHERE RefferenceId = ?"_s,
                                       {bill.key()});
        QCOMPARE(saved->toDouble(), bill.value());
    }
    // The overall sum includes the empty bills left open, which add nothing, so it must equal the
    // total of the settled quantities.
    QCOMPARE(shop.scalar(u"SELECT SUM(Quantity) FROM SaleOrderDetails"_s)->toDouble(), total);
    // Stock moved by exactly what was settled.
    QCOMPARE(fixture.productNumber(u"A"_s, u"StockQuantity"_s), 100000.0 - total);
    for (const QString &member : Members) {
        const auto used = shop.scalar(u"SELECT AmtDebit FROM Customers WHERE CustomerId = ?"_s, {member});
        // Each member's AmtDebit must equal the summed net of that member's bills with Payby 2 and
        // Status 0, and must not be zero, so both members really bought on credit.
        const auto owed = shop.scalar(u"SELECT COALESCE(SUM(NetAmount), 0) FROM SaleOrder "
                                      "WHERE CustomerId = ? AND Payby = 2 AND Status = 0"_s,
                                      {member});
        QCOMPARE(Money::fromVariant(*used), Money::fromVariant(*owed));
        QVERIFY(!Money::fromVariant(*owed).isZero());
    }
}

QTEST_GUILESS_MAIN(TestConcurrentTills)
#include "tst_concurrent_tills.moc"
