/*
 * Checks how bill claims keep two tills of one cashier off each other's open bill, once per
 * configured engine. The first test drives BillClaims directly with explicit clock values; the
 * others build TestTill objects that share the fixture's shop connection, each with its own work
 * file, and go through BillSession. A till falling silent is simulated by destroying it, by
 * shifting every claim's heartbeat back past StaleAfterSeconds, or both.
 */
#include "data/database.h"
#include "tests/till/sales_fixture.h"
#include "tests/till/test_till.h"
#include "till/bill_claims.h"

#include <QDir>
#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;

// Two tills of one employee share a shop: a bill being rung up on one is never offered to the other.
class TestBillClaims : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each _data slot adds one row per engine from OMBRAPOS_TEST_ENGINES, so every test below runs
    // once per engine.
    void claimGoesToOneTillAtATime_data() { TestDatabase::addEngineRows(); }
    void claimGoesToOneTillAtATime();
    void billOnOneTillIsNotReusedByAnother_data() { TestDatabase::addEngineRows(); }
    void billOnOneTillIsNotReusedByAnother();
    void billOfDeadTillIsReusedOnceSilent_data() { TestDatabase::addEngineRows(); }
    void billOfDeadTillIsReusedOnceSilent();
    void restartedTillReleasesItsClaims_data() { TestDatabase::addEngineRows(); }
    void restartedTillReleasesItsClaims();
    void billTakenOverIsNotSavedOverByItsOldTill_data() { TestDatabase::addEngineRows(); }
    void billTakenOverIsNotSavedOverByItsOldTill();
};

namespace {

constexpr qint64 Cashier = 7;

// Gives each till its own work database file in the fixture folder, e.g. "a" becomes a.db.
QString workPath(SalesFixture &fixture, const QString &name)
{
    return QDir(fixture.folder()).filePath(name + u".db"_s);
}

// Makes every claim look as if its till fell silent long ago.
bool ageClaims(Database &shop)
{
    // Moves every heartbeat back by StaleAfterSeconds plus 60 seconds, so even a claim written
    // just now is older than the stale limit.
    return shop.exec(u"UPDATE BillClaim SET Heartbeat = Heartbeat - ?"_s, {BillClaims::StaleAfterSeconds + 60});
}

qint64 savedLines(Database &shop, qint64 bill)
{
    // Counts the detail rows saved in the shop for one bill.
    return shop.scalar(u"SELECT COUNT(*) FROM SaleOrderDetails WHERE RefferenceId = ?"_s, {bill})->toLongLong();
}

// A shop selling product A, and two tills of the same cashier on it.
struct TwoTills
{
    explicit TwoTills(const QString &engine)
        : fixture(engine)
    {
        // The tills are built only when the fixture is ready and product A was added, so isReady
        // stays false otherwise.
        if (fixture.isReady() && fixture.addProduct(TestProduct(u"A"_s, u"น้ำดื่ม"_s, 10))) {
            a.emplace(fixture.shop(), workPath(fixture, u"a"_s), Cashier);
            b.emplace(fixture.shop(), workPath(fixture, u"b"_s), Cashier);
        }
    }
    bool isReady() const { return a && b && a->isReady() && b->isReady(); }
    // Till A opens a bill and rings up one line without saving it; 0 when that failed.
    qint64 ringUpOnA()
    {
        const qint64 bill = a->openBill(true);
        // Only LineAdded counts; the line is left unsaved so the bill stays open on till A.
        const bool added = bill && a->session().enterCode(u"A"_s, QTime(9, 0)).action == EntryOutcome::Action::LineAdded;
        return added ? bill : 0;
    }
    // Joins every part's error so a failed QVERIFY2 shows whichever step broke.
    QString error() const { return fixture.error() + (a ? a->error() : QString()) + (b ? b->error() : QString()); }

    SalesFixture fixture;
    std::optional<TestTill> a;
    std::optional<TestTill> b;
};

NewBillOutcome::Status openAsking(TestTill &till)
{
    // Opens with no reuse choice, so the returned status shows whether the session would ask about
    // reusing a bill.
    return till.session().openNewBill(SalesFixture::saleTime(), Money()).status;
}

} // namespace

void TestBillClaims::claimGoesToOneTillAtATime()
{
    QFETCH(QString, engine);
    SalesFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    const qint64 now = 1'900'000'000;
    // A takes the free claim, B is refused while A's claim is fresh, and A taking it again at now
    // + 2 succeeds and renews it.
    QCOMPARE(BillClaims::take(fixture.shop(), 670700001, u"A"_s, now), std::optional<bool>(true));
    QCOMPARE(BillClaims::take(fixture.shop(), 670700001, u"B"_s, now + 1), std::optional<bool>(false));
    QCOMPARE(BillClaims::take(fixture.shop(), 670700001, u"A"_s, now + 2), std::optional<bool>(true));
    // Seen from B, the bill is held elsewhere while A's last take at now + 2 is recent.
    QCOMPARE(BillClaims::heldElsewhere(fixture.shop(), 670700001, u"B"_s, now + 3), std::optional<bool>(true));
    // One second past the stale limit counted from A's last take at now + 2, so A's claim no
    // longer blocks B.
    const qint64 silent = now + 2 + BillClaims::StaleAfterSeconds + 1;
    QCOMPARE(BillClaims::heldElsewhere(fixture.shop(), 670700001, u"B"_s, silent), std::optional<bool>(false));
    QCOMPARE(BillClaims::take(fixture.shop(), 670700001, u"B"_s, silent), std::optional<bool>(true));
    // Once B holds the claim, A can neither take nor refresh it, and only B's refresh succeeds.
    QCOMPARE(BillClaims::take(fixture.shop(), 670700001, u"A"_s, silent), std::optional<bool>(false));
    QCOMPARE(BillClaims::refresh(fixture.shop(), 670700001, u"A"_s, silent), std::optional<bool>(false));
    QCOMPARE(BillClaims::refresh(fixture.shop(), 670700001, u"B"_s, silent), std::optional<bool>(true));
}

void TestBillClaims::billOnOneTillIsNotReusedByAnother()
{
    QFETCH(QString, engine);
    TwoTills shop(engine);
    QVERIFY2(shop.isReady(), qPrintable(shop.error()));
    const qint64 billA = shop.ringUpOnA();
    QVERIFY2(billA, qPrintable(shop.error()));
    SalesFixture &fixture = shop.fixture;
    TestTill &tillA = *shop.a;
    TestTill &tillB = *shop.b;

    // Till B is not even asked about A's bill, and answering Yes cannot take it either.
    QCOMPARE(openAsking(tillB), NewBillOutcome::Status::Opened);
    // B opened a new bill of its own instead, read from its session header.
    const qint64 billB = tillB.session().header().refferenceId;
    QVERIFY(billB != billA);
    // Answering Yes to reuse still returns B's own bill, not A's.
    QCOMPARE(tillB.openBill(true), billB);

    QString error;
    // Saving A's bill writes its one line, and the last check shows its claim row is gone
    // afterwards.
    QVERIFY2(tillA.session().saveBill(&error), qPrintable(error));
    QCOMPARE(savedLines(fixture.shop(), billA), 1);
    QCOMPARE(savedLines(fixture.shop(), billB), 0);
    QCOMPARE(fixture.shop().scalar(u"SELECT COUNT(*) FROM BillClaim WHERE RefferenceId = ?"_s, {billA})->toInt(), 0);
}

void TestBillClaims::billOfDeadTillIsReusedOnceSilent()
{
    QFETCH(QString, engine);
    SalesFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    qint64 billA = 0;
    {
        TestTill tillA(fixture.shop(), workPath(fixture, u"a"_s), Cashier);
        QVERIFY2(tillA.isReady(), qPrintable(tillA.error()));
        // Opening the bill claims it for till A; leaving the block destroys till A without saving
        // or closing, so the claim stays behind.
        billA = tillA.openBill(true);
        QVERIFY2(billA, qPrintable(tillA.error()));
    } // till A dies with the bill open and its claim left behind
    TestTill tillB(fixture.shop(), workPath(fixture, u"b"_s), Cashier);
    QVERIFY2(tillB.isReady(), qPrintable(tillB.error()));
    // The leftover claim is still fresh, so B is not asked and gets the next number, billA + 1.
    QCOMPARE(openAsking(tillB), NewBillOutcome::Status::Opened);
    QCOMPARE(tillB.session().header().refferenceId, billA + 1);

    // After ageing the claims and closing B's empty bill, A's abandoned bill is offered to B,
    // which reuses it.
    QVERIFY2(ageClaims(fixture.shop()), qPrintable(fixture.shop().lastError()));
    QString error;
    QVERIFY(tillB.session().closeScreen(&error)); // bill A+1 was empty: it goes
    QCOMPARE(openAsking(tillB), NewBillOutcome::Status::AskReuse);
    QCOMPARE(tillB.openBill(true), billA);
}

void TestBillClaims::restartedTillReleasesItsClaims()
{
    QFETCH(QString, engine);
    SalesFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    qint64 billA = 0;
    {
        TestTill tillA(fixture.shop(), workPath(fixture, u"a"_s), Cashier);
        QVERIFY2(tillA.isReady(), qPrintable(tillA.error()));
        billA = tillA.openBill(true);
    }
    // A new till on A's work file starts a session; the check that follows expects it to have
    // removed A's leftover claim, so B may reuse billA at once.
    TestTill restarted(fixture.shop(), workPath(fixture, u"a"_s), Cashier);
    QVERIFY2(restarted.isReady(), qPrintable(restarted.error()));
    QCOMPARE(fixture.shop().rowCount(u"BillClaim"_s), std::optional<qint64>(0));
    TestTill tillB(fixture.shop(), workPath(fixture, u"b"_s), Cashier);
    QVERIFY2(tillB.isReady(), qPrintable(tillB.error()));
    QCOMPARE(tillB.openBill(true), billA);
}

void TestBillClaims::billTakenOverIsNotSavedOverByItsOldTill()
{
    QFETCH(QString, engine);
    TwoTills shop(engine);
    QVERIFY2(shop.isReady(), qPrintable(shop.error()));
    const qint64 billA = shop.ringUpOnA();
    QVERIFY2(billA, qPrintable(shop.error()));
    SalesFixture &fixture = shop.fixture;
    TestTill &tillA = *shop.a;
    TestTill &tillB = *shop.b;
    // With the claims aged, B takes over A's unsaved bill and rings up A twice, the second entry
    // merging into one line of quantity 2.
    QVERIFY(ageClaims(fixture.shop()));
    QCOMPARE(tillB.openBill(true), billA);
    QCOMPARE(tillB.session().enterCode(u"A"_s, QTime(9, 5)).action, EntryOutcome::Action::LineAdded);
    QCOMPARE(tillB.session().enterCode(u"A"_s, QTime(9, 5)).action, EntryOutcome::Action::LineMerged);

    QString error;
    QVERIFY2(tillB.session().saveBill(&error), qPrintable(error));
    // A's save is refused with a message the test checks for, and the stored quantity stays at B's
    // 2.
    QVERIFY(!tillA.session().saveBill(&error));
    QVERIFY2(error.contains(u"เครื่องอื่น"_s), qPrintable(error));
    QCOMPARE(fixture.shop().scalar(u"SELECT Quantity FROM SaleOrderDetails WHERE RefferenceId = ?"_s, {billA})
                 ->toDouble(),
             2.0);
}

QTEST_GUILESS_MAIN(TestBillClaims)
#include "tst_bill_claims.moc"
