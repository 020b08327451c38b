/*
 * Holds and recalls a sold 107-baht bill on each database engine. Holding leaves one row in
 * ItemFile with ItemCode1 888. The recall takes a picker that returns the held bill number to
 * bring back, or 0 for none. A successful recall removes that row and makes the held bill the
 * session's open bill again, with no prompt shown.
 */
#include "data/database.h"
#include "tests/till/payment_fixture.h"
#include "till/ui/held_bill_commands.h"
#include "widgets/scripted_prompts.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestHeldBillCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void holdThenRecall_data() { TestDatabase::addEngineRows(); }
    void holdThenRecall();
    void nothingPickedRecallsNothing_data() { TestDatabase::addEngineRows(); }
    void nothingPickedRecallsNothing();
};

namespace {

const QDate HoldingDay(2024, 3, 15);

// Counts held-bill rows; the tests expect 1 after hold() and 0 after a successful recall.
qint64 heldRows(PaymentFixture &fixture)
{
    return fixture.value(u"SELECT COUNT(*) FROM ItemFile WHERE ItemCode1 = 888"_s).toLongLong();
}

} // namespace

void TestHeldBillCommands::holdThenRecall()
{
    QFETCH(QString, engine);
    PaymentFixture fixture(engine);
    QVERIFY2(fixture.isReady() && fixture.sell(u"P107"_s), qPrintable(fixture.error()));
    ScriptedPrompts prompts;
    const qint64 held = fixture.billNumber();
    QVERIFY(HeldBillCommands::hold(fixture.session(), fixture.context(), HoldingDay, prompts));
    QCOMPARE(heldRows(fixture), 1);

    // The next customer gets a new bill meanwhile.
    const NewBillOutcome next = fixture.session().openNewBill(SalesFixture::saleTime().addSecs(60), Money());
    QCOMPARE(next.status, NewBillOutcome::Status::Opened);
    QVERIFY(fixture.billNumber() != held);
    // Recall works while another bill is open and puts the held number back into the header.
    const qint64 recalled =
        HeldBillCommands::recall(fixture.session(), fixture.context(), prompts, [held] { return held; });
    QCOMPARE(recalled, held);
    QCOMPARE(fixture.session().header().refferenceId, held);
    QVERIFY(fixture.session().isBillOpen());
    QCOMPARE(heldRows(fixture), 0);
    QVERIFY(prompts.shown().isEmpty());
}

void TestHeldBillCommands::nothingPickedRecallsNothing()
{
    QFETCH(QString, engine);
    PaymentFixture fixture(engine);
    QVERIFY2(fixture.isReady() && fixture.sell(u"P107"_s), qPrintable(fixture.error()));
    ScriptedPrompts prompts;
    QVERIFY(HeldBillCommands::hold(fixture.session(), fixture.context(), HoldingDay, prompts));

    // A picker returning 0 means nothing was picked: recall returns 0 and leaves the held row in
    // place.
    QCOMPARE(HeldBillCommands::recall(fixture.session(), fixture.context(), prompts, [] { return qint64(0); }), 0);
    QCOMPARE(heldRows(fixture), 1);
    QVERIFY(prompts.shown().isEmpty());
}

QTEST_MAIN(TestHeldBillCommands)
#include "tst_held_bill_commands.moc"
