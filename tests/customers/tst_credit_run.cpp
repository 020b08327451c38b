/*
 * Tests CreditPassword and CreditRun on every engine that TestDatabase lists; CreditRun brings
 * members' used and remaining credit in line with their bills over a date range. settle gives back
 * the range's unpaid credit bills so they stop counting as unpaid. recompute rebuilds used from
 * those bills without touching them, and reset returns the whole line. The last test runs settle
 * again and again on one connection while a till sells on credit on another. It then checks that
 * the stored amounts still match the unpaid bills.
 */
#include "core/thai_dates.h"
#include "customers/credit_password.h"
#include "customers/credit_run.h"
#include "data/database.h"
#include "tests/customers/credit_fixture.h"
#include "till/payment_state.h"
#include "till/settlement.h"

#include <QTest>

#include <atomic>
#include <latch>
#include <thread>

using namespace Qt::StringLiterals;

class TestCreditRun : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void passwordOfLoggedInEmployee_data();
    void passwordOfLoggedInEmployee();
    void settle_data();
    void settle();
    void recompute_data();
    void recompute();
    void resetGivesBackTheLine_data() { TestDatabase::addEngineRows(); }
    void resetGivesBackTheLine();
    void settleWhileTillSellsOnCredit_data() { TestDatabase::addEngineRows(); }
    void settleWhileTillSellsOnCredit();
};

namespace {

const QString Member = u"M001"_s;
const QString Other = u"M002"_s;

Money baht(int amount)
{
    return Money::fromBaht(amount);
}

QDate rangeStart()
{
    return QDate(2024, 3, 1);
}

QDate rangeEnd()
{
    return QDate(2024, 3, 31);
}

QDate outOfRange()
{
    return QDate(2024, 4, 5);
}

// The member's bills: unpaid on credit in the range, one unpaid outside it, one paid in it (0 for none).
bool addBills(CreditFixture &fixture, const QList<int> &unpaidInRange, int unpaidOutside, int paidInRange)
{
    // Numbers start at 101, and each day is rangeStart plus the number mod 20, so every in-range
    // bill lands inside March. The outside and paid bills take the next numbers, and a 0 skips
    // them through the short-circuit.
    qint64 number = 100;
    for (int amount : unpaidInRange) {
        ++number;
        if (!fixture.addCreditBill(number, Member, rangeStart().addDays(int(number % 20)), baht(amount)))
            return false;
    }
    return (unpaidOutside == 0 || fixture.addCreditBill(++number, Member, outOfRange(), baht(unpaidOutside)))
           && (paidInRange == 0 || fixture.addCreditBill(++number, Member, rangeEnd(), baht(paidInRange), true));
}

void addCreditColumns()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("used");
    QTest::addColumn<int>("remaining");
    QTest::addColumn<QList<int>>("unpaidInRange");
    QTest::addColumn<int>("unpaidOutside");
    QTest::addColumn<int>("paidInRange");
    QTest::addColumn<int>("expectedUsed");
    QTest::addColumn<int>("expectedRemaining");
}

// One row of the settle and recompute tables, amounts in baht.
struct CreditCase
{
    QString engine;
    int line = 0;
    int used = 0;
    int remaining = 0;
    QList<int> unpaidInRange;
    int unpaidOutside = 0;
    int paidInRange = 0;
    int expectedUsed = 0;
    int expectedRemaining = 0;
};

// QFETCH reads the current row by column name, so this helper works only in a test whose data
// function called addCreditColumns.
CreditCase fetchCreditCase()
{
    QFETCH(QString, engine);
    QFETCH(int, line);
    QFETCH(int, used);
    QFETCH(int, remaining);
    QFETCH(QList<int>, unpaidInRange);
    QFETCH(int, unpaidOutside);
    QFETCH(int, paidInRange);
    QFETCH(int, expectedUsed);
    QFETCH(int, expectedRemaining);
    return {engine, line, used, remaining, unpaidInRange, unpaidOutside, paidInRange, expectedUsed, expectedRemaining};
}

} // namespace

void TestCreditRun::passwordOfLoggedInEmployee_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<CreditPassword::Match>("expected");
    for (const QString &engine : TestDatabase::engines()) {
        const char *e = qPrintable(engine);
        QTest::addRow("%s: nothing typed", e) << engine << QString() << CreditPassword::Match::Empty;
        QTest::addRow("%s: wrong", e) << engine << u"admin2"_s << CreditPassword::Match::Wrong;
        QTest::addRow("%s: the employee's own", e) << engine << u"admin"_s << CreditPassword::Match::Right;
    }
}

// Employee 99 must be Wrong even with the password that employee 1 is expected to have, so the
// check depends on the employee and not only on the typed text.
void TestCreditRun::passwordOfLoggedInEmployee()
{
    QFETCH(QString, engine);
    QFETCH(QString, typed);
    QFETCH(CreditPassword::Match, expected);
    CreditFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    QCOMPARE(CreditPassword::check(fixture.shop(), 1, typed), expected);
    QCOMPARE(CreditPassword::check(fixture.shop(), 99, u"admin"_s), CreditPassword::Match::Wrong);
}

// Used 300 with in-range bills of 100 and 200 drops to 0, and remaining rises to the 1000 line.
// Used never goes below 0 and remaining never above the line: 100 used with a 300 bill gives 0 and
// 1000, not -200 and 1200. With no bills, a remaining of 1200 is cut to 1000 and a used of -50 is
// lifted to 0.
void TestCreditRun::settle_data()
{
    addCreditColumns();
    for (const QString &engine : TestDatabase::engines()) {
        const char *e = qPrintable(engine);
        QTest::addRow("%s: two unpaid bills given back", e)
            << engine << 1000 << 300 << 700 << QList<int>{100, 200} << 0 << 0 << 0 << 1000;
        QTest::addRow("%s: bill outside the range stays", e)
            << engine << 1000 << 300 << 700 << QList<int>{100} << 200 << 0 << 200 << 800;
        QTest::addRow("%s: paid bill gives nothing back", e)
            << engine << 1000 << 300 << 700 << QList<int>{100} << 0 << 50 << 200 << 800;
        QTest::addRow("%s: no unpaid bills cuts remaining to the line", e)
            << engine << 1000 << 200 << 1200 << QList<int>{} << 0 << 0 << 200 << 1000;
        QTest::addRow("%s: no unpaid bills lifts negative used to 0", e)
            << engine << 1000 << -50 << 900 << QList<int>{} << 0 << 0 << 0 << 900;
        QTest::addRow("%s: more given back than used", e)
            << engine << 1000 << 100 << 900 << QList<int>{300} << 0 << 0 << 0 << 1000;
    }
}

void TestCreditRun::settle()
{
    const CreditCase c = fetchCreditCase();
    CreditFixture fixture(c.engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    QVERIFY(fixture.addMember(Member, baht(c.line), baht(c.used), baht(c.remaining)));
    QVERIFY(fixture.addMember(Other, baht(500), baht(40), baht(460)));
    QVERIFY(fixture.addCreditBill(1, Other, rangeStart(), baht(40)));
    QVERIFY(addBills(fixture, c.unpaidInRange, c.unpaidOutside, c.paidInRange));

    // settle is limited to Member, so Other's bill and amounts must come through unchanged.
    const CreditRun::Result result = CreditRun(fixture.shop(), rangeStart(), rangeEnd()).settle({Member});

    QVERIFY2(result.ok(), qPrintable(result.error));
    QCOMPARE(result.bills, int(c.unpaidInRange.size()));
    // An optional compares equal to a plain tuple only when it holds an equal one, so a failed
    // read fails the check.
    QCOMPARE(fixture.amounts(Member), std::tuple(baht(c.line), baht(c.expectedUsed), baht(c.expectedRemaining)));
    QCOMPARE(fixture.unpaidTotal(Member), baht(c.unpaidOutside));
    QCOMPARE(fixture.amounts(Other), std::tuple(baht(500), baht(40), baht(460)));
    QCOMPARE(fixture.unpaidTotal(Other), baht(40));
}

// recompute sets used to the range's unpaid credit bills and remaining to the line minus used,
// with no floor. 300 + 400 = 700 on a 500 line gives -200. Bills outside the range and paid bills
// do not count.
void TestCreditRun::recompute_data()
{
    addCreditColumns();
    for (const QString &engine : TestDatabase::engines()) {
        const char *e = qPrintable(engine);
        QTest::addRow("%s: used becomes the unpaid bills", e)
            << engine << 1000 << 0 << 1000 << QList<int>{300, 400} << 0 << 0 << 700 << 300;
        QTest::addRow("%s: bills above the line give a negative remaining", e)
            << engine << 500 << 0 << 500 << QList<int>{300, 400} << 0 << 0 << 700 << -200;
        QTest::addRow("%s: only unpaid credit bills of the range count", e)
            << engine << 1000 << 900 << 100 << QList<int>{300} << 200 << 100 << 300 << 700;
        QTest::addRow("%s: no bills gives back the line", e)
            << engine << 1000 << 250 << 750 << QList<int>{} << 0 << 0 << 0 << 1000;
    }
}

void TestCreditRun::recompute()
{
    const CreditCase c = fetchCreditCase();
    CreditFixture fixture(c.engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    QVERIFY(fixture.addMember(Member, baht(c.line), baht(c.used), baht(c.remaining)));
    QVERIFY(addBills(fixture, c.unpaidInRange, c.unpaidOutside, c.paidInRange));
    CreditRun run(fixture.shop(), rangeStart(), rangeEnd());

    const CreditRun::Result result = run.recompute(*run.allCustomers());

    QVERIFY2(result.ok(), qPrintable(result.error));
    QCOMPARE(fixture.amounts(Member), std::tuple(baht(c.line), baht(c.expectedUsed), baht(c.expectedRemaining)));
    // recompute leaves the bills as they were, so the unpaid total still holds both the range's
    // bills and the outside one.
    QCOMPARE(fixture.unpaidTotal(Member), baht(c.expectedUsed + c.unpaidOutside));
}

void TestCreditRun::resetGivesBackTheLine()
{
    QFETCH(QString, engine);
    CreditFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    QVERIFY(fixture.addMember(Member, baht(1000), baht(300), baht(700)));
    QVERIFY(fixture.addMember(Other, baht(500), baht(40), baht(460)));

    // reset needs no range. It sets Member's used to zero and remaining to the full line, and
    // leaves Other, which is not in the list, as seeded.
    const CreditRun::Result result = CreditRun::reset(fixture.shop(), {Member});

    QVERIFY2(result.ok(), qPrintable(result.error));
    QCOMPARE(fixture.amounts(Member), std::tuple(baht(1000), Money(), baht(1000)));
    QCOMPARE(fixture.amounts(Other), std::tuple(baht(500), baht(40), baht(460)));
}

namespace {

// The till sells 10 + i baht for i from 1 to 40, which is 11 to 50 baht and 1220 baht in all.
constexpr int CreditSales = 40;

// A till on its own connection: saves each bill, then sells it on the member's credit.
void sellOnCredit(const QString &connection, std::latch &start, std::atomic<bool> &done, QString &error)
{
    // Each thread opens its own connection before the latch and arrives even if opening failed, so
    // neither is left waiting. Work starts only once both threads have tried.
    auto shop = Database::open(connection, &error);
    start.arrive_and_wait();
    if (shop) {
        Settlement settlement(*shop);
        // A credit far above the total sales means the till never refuses a sale for lack of
        // credit, so every sale must end Settled.
        const CustomerCredit credit{baht(1000000), Money(), baht(1000000)};
        for (int i = 1; i <= CreditSales && error.isEmpty(); ++i) {
            BillHeader header;
            header.refferenceId = 1000 + i;
            header.customerId = Member;
            header.saleDate = ThaiDates::dateKey(rangeStart());
            header.netAmount = baht(10 + i);
            if (!shop->exec(u"INSERT INTO SaleOrder (RefferenceId, CustomerId, SaleDate, NetAmount) VALUES (?, ?, ?, ?)"_s,
                            {header.refferenceId, Member, header.saleDate, header.netAmount.toSqlValue()})) {
                error = shop->lastError();
                break;
            }
            PaymentState state;
            const SettlementOutcome outcome = settlement.settleCash(header, state, Money(), credit, u"till"_s);
            if (outcome.status != SettlementOutcome::Status::Settled)
                error = u"not sold on credit: "_s + outcome.error;
        }
    }
    // done is set even after a failure, so the settling thread's loop still ends.
    done = true;
}

// The settle command over every customer, run again and again while the till sells.
void settleRepeatedly(const QString &connection, std::latch &start, std::atomic<bool> &tillDone, QString &error,
                      int &runs)
{
    auto shop = Database::open(connection, &error);
    start.arrive_and_wait();
    if (!shop)
        return;
    CreditRun run(*shop, rangeStart(), rangeEnd());
    // The do-while gives at least one run even if the till has already finished. When the customer
    // list cannot be read, the error comes from the connection instead of a Result.
    do {
        const auto customers = run.allCustomers();
        const CreditRun::Result result = customers ? run.settle(*customers) : CreditRun::Result{};
        error = customers ? result.error : shop->lastError();
        ++runs;
    } while (error.isEmpty() && !tillDone);
}

} // namespace

void TestCreditRun::settleWhileTillSellsOnCredit()
{
    QFETCH(QString, engine);
    CreditFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    // A bill outside the range keeps credit in use, so no wrong return hides behind the cut to 0.
    QVERIFY(fixture.addMember(Member, baht(1000000), baht(500), baht(999500)));
    QVERIFY(fixture.addCreditBill(2, Member, outOfRange(), baht(500)));
    QVERIFY(fixture.addMember(Other, baht(500), baht(40), baht(460)));
    QVERIFY(fixture.addCreditBill(1, Other, rangeStart(), baht(40)));

    std::latch start(2);
    std::atomic<bool> tillDone = false;
    QString tillError;
    QString settleError;
    int runs = 0;
    // std::thread copies its arguments, so std::ref is needed to share the latch, the flag and the
    // strings. Each thread writes only its own error string.
    std::thread till(sellOnCredit, fixture.shopConnection(), std::ref(start), std::ref(tillDone), std::ref(tillError));
    std::thread settler(settleRepeatedly, fixture.shopConnection(), std::ref(start), std::ref(tillDone),
                        std::ref(settleError), std::ref(runs));
    till.join();
    settler.join();

    QVERIFY2(tillError.isEmpty(), qPrintable(tillError));
    QVERIFY2(settleError.isEmpty(), qPrintable(settleError));
    QVERIFY(runs >= 1);
    qInfo("settle ran %d times", runs);
    const auto amounts = fixture.amounts(Member);
    QVERIFY(amounts);
    // Whatever the interleaving, used must equal the unpaid credit bills and remaining must equal
    // the line minus them. If no sale were ever given back, used would be 500 + 1220 = 1720 baht.
    // An update lost between a sale and a settle would break this equality.
    QCOMPARE(std::get<1>(*amounts), fixture.unpaidTotal(Member));
    QCOMPARE(std::get<2>(*amounts), baht(1000000) - fixture.unpaidTotal(Member));
    // Other's bill lies in the range and the runs cover every customer, so it must end up settled.
    QCOMPARE(fixture.unpaidTotal(Other), Money());
}

QTEST_GUILESS_MAIN(TestCreditRun)
#include "tst_credit_run.moc"
