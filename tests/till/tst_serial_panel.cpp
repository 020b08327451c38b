/*
 * Exercises SerialPanel, which keeps the serial numbers of one product on the fixture's bill, once
 * for each database engine the suite lists. Each test builds a PaymentFixture, sells the fan
 * product and seeds its serial register. It then opens a panel on the fixture's bill, enters,
 * removes and confirms numbers, and reads back both the panel's rows and the shop's ProductSerial
 * table. The panel is built over the shop and work databases, and the register is checked after
 * confirm calls and after a showBill copy.
 */
#include "data/database.h"
#include "tests/till/payment_fixture.h"
#include "till/serial_panel.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Lets the Action enum be a QTest data column that QFETCH can read.
Q_DECLARE_METATYPE(SerialEntryOutcome::Action)

class TestSerialPanel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void checksEnteredNumbers_data();
    void checksEnteredNumbers();
    // Each of these data slots only calls addEngineRows, so its test runs once per engine with the
    // engine column that QFETCH reads.
    void cutsLongNumbers_data() { TestDatabase::addEngineRows(); }
    void cutsLongNumbers();
    void unregisteredNumberLivesWhileSold_data() { TestDatabase::addEngineRows(); }
    void unregisteredNumberLivesWhileSold();
    void removedBoughtNumberIsFreed_data() { TestDatabase::addEngineRows(); }
    void removedBoughtNumberIsFreed();
    void numberSoldMeanwhileStopsWriting_data() { TestDatabase::addEngineRows(); }
    void numberSoldMeanwhileStopsWriting();
    void copiesSoldNumbersOfShownBill_data() { TestDatabase::addEngineRows(); }
    void copiesSoldNumbersOfShownBill();
};

namespace {

// The product whose serial numbers every test enters and checks.
const QString Fan = u"P107"_s;

// One ProductSerial row as the tests compare it. The -1 defaults make Register() mean no row was
// found, so comparing with Register() asserts that the number is gone.
struct Register
{
    qint64 sale = -1;
    int status = -1;
    double price = -1;
    bool operator==(const Register &) const = default;
};

// The shop register's row of a number; sale -1 when there is none.
Register registerOf(PaymentFixture &fixture, const QString &serialNo)
{
    // The lookup is limited to Fan, so a number seeded under another product, such as Z1 under
    // P40, is never returned.
    auto row = fixture.shop().query(u"SELECT Sale, Status, UnitPrice FROM ProductSerial "
                                    "WHERE ProductCode = ? AND SerialNo = ?"_s,
                                    {Fan, serialNo});
    // A failed query and a missing row both return Register().
    if (!row || !row->next())
        return {};
    return {row->value(0).toLongLong(), row->value(1).toInt(), row->value(2).toDouble()};
}

// Renders each panel row as serial:serialNo, for example 1:A2, so tests can check both order and
// numbering; a failed read gives an empty list and the error text is dropped.
QStringList listed(SerialPanel &panel)
{
    QString error;
    QStringList numbers;
    for (const SerialRow &row : panel.rows(&error).value_or(QList<SerialRow>()))
        numbers << u"%1:%2"_s.arg(row.serial).arg(row.serialNo);
    return numbers;
}

// Two fans on the bill, with the bought numbers A1 and A2 unsold in the register.
bool sellTwoBoughtFans(PaymentFixture &fixture)
{
    // The calls short-circuit: if the sale fails, no number is seeded, and the caller prints
    // fixture.error().
    return fixture.sell(Fan, 2) && fixture.addSerial(Fan, u"A1"_s, 11, 0) && fixture.addSerial(Fan, u"A2"_s, 11, 0);
}

bool openForFan(SerialPanel &panel, PaymentFixture &fixture, QString *error)
{
    // The panel opens on the fixture's current bill with the fan's display name, which caption()
    // later joins to the code.
    return panel.open(Fan, u"พัดลม"_s, fixture.billNumber(), error);
}

} // namespace

void TestSerialPanel::checksEnteredNumbers_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("skipCheck");
    QTest::addColumn<SerialEntryOutcome::Action>("action");
    QTest::addColumn<QString>("message");

    using Action = SerialEntryOutcome::Action;
    for (const QString &engine : TestDatabase::engines()) {
        const auto row = [&engine](const char *name) -> QTestData & {
            return QTest::addRow("%s %s", qPrintable(engine), name) << engine;
        };
        // A1 is entered in the test body before each row's own entry, so entering A1 again is
        // AlreadyListed while the seeded, unsold A2 is Added.
        row("bought and unsold") << u"A2"_s << false << Action::Added << QString();
        row("already in the list") << u"A1"_s << false << Action::AlreadyListed
                                   << u"Serial No. : A1\nมีในตารางนี้แล้ว\n  No.  1"_s;
        row("sold on another bill") << u"S9"_s << false << Action::SoldElsewhere
                                    << u"พัดลม\n\nSerial No.  [S9]  \nได้ถูกขายไปแล้ว  Bill No. : 660500003\n\n"_s;
        // skipCheck does not let a number sold on another bill through. It only stops the question
        // about a number missing from the register, as the next pair of rows shows.
        row("sold on another bill, check off") << u"S9"_s << true << Action::SoldElsewhere << QString();
        row("not in the register") << u"X1"_s << false << Action::AskNotInRegister
                                   << u"พัดลม\nไม่มี Serial No.  [X1]  ในทะเบียน\n\nคุณต้องการใส่ Serial No. นี้ \n"
                                      "ไว้ในตารางขายก่อนหรือไม่ ?\n"_s;
        row("not in the register, check off") << u"X1"_s << true << Action::Added << QString();
        // An entry of spaces only gives Action::None and adds no row.
        row("blank") << u"   "_s << false << Action::None << QString();
    }
}

void TestSerialPanel::checksEnteredNumbers()
{
    QFETCH(QString, engine);
    QFETCH(QString, entry);
    QFETCH(bool, skipCheck);
    QFETCH(SerialEntryOutcome::Action, action);
    QFETCH(QString, message);
    PaymentFixture fixture(engine);
    // S9 is seeded as sold on bill 660500003, the bill number that the sold-elsewhere message
    // quotes.
    QVERIFY2(fixture.isReady() && fixture.sell(Fan) && fixture.addSerial(Fan, u"A1"_s, 11, 0)
                 && fixture.addSerial(Fan, u"A2"_s, 11, 0) && fixture.addSerial(Fan, u"S9"_s, 11, 660500003),
             qPrintable(fixture.error()));
    SerialPanel panel(fixture.shop(), fixture.work());
    QString error;
    QVERIFY2(openForFan(panel, fixture, &error), qPrintable(error));
    // A1 is always listed first, so the row count afterwards is 2 only when the row's own entry
    // was added.
    QCOMPARE(panel.enter(u"A1"_s, false).action, SerialEntryOutcome::Action::Added);

    const SerialEntryOutcome outcome = panel.enter(entry, skipCheck);
    QCOMPARE(outcome.action, action);
    if (!message.isEmpty()) {
        // The message is taken from the warning when there is one, and otherwise from the
        // question.
        const QString shown = outcome.warning ? outcome.warning->text : outcome.question->text;
        QCOMPARE(shown, message);
    }
    const int expectedRows = action == SerialEntryOutcome::Action::Added ? 2 : 1;
    QCOMPARE(listed(panel).size(), expectedRows);
}

void TestSerialPanel::cutsLongNumbers()
{
    QFETCH(QString, engine);
    PaymentFixture fixture(engine);
    QVERIFY2(fixture.isReady() && fixture.sell(Fan), qPrintable(fixture.error()));
    SerialPanel panel(fixture.shop(), fixture.work());
    QString error;
    QVERIFY2(openForFan(panel, fixture, &error), qPrintable(error));
    // Thirty characters are cut to the first 25, so the entry is listed, and stored on confirm, as
    // ABCDEFGHIJKLMNOPQRSTUVWXY.
    const QString thirty = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ1234"_s;
    const SerialEntryOutcome outcome = panel.enter(thirty, true);
    QCOMPARE(outcome.action, SerialEntryOutcome::Action::Added);
    QCOMPARE(outcome.serialNo, thirty.left(25));
    QVERIFY2(panel.confirm(PaymentFixture::baht(107), &error), qPrintable(error));
    // After confirm, the register row carries this bill's number, status 2 and the 107 passed to
    // confirm.
    QCOMPARE(registerOf(fixture, thirty.left(25)), (Register{fixture.billNumber(), 2, 107}));
    // The same number typed again in full is the one in the list.
    QCOMPARE(panel.enter(thirty, true).action, SerialEntryOutcome::Action::AlreadyListed);
}

void TestSerialPanel::unregisteredNumberLivesWhileSold()
{
    QFETCH(QString, engine);
    PaymentFixture fixture(engine);
    QVERIFY2(fixture.isReady() && fixture.sell(Fan), qPrintable(fixture.error()));
    SerialPanel panel(fixture.shop(), fixture.work());
    QString error;
    QVERIFY2(openForFan(panel, fixture, &error), qPrintable(error));
    // With the third argument true, X1 is added at once, where the two-argument call in
    // checksEnteredNumbers returns AskNotInRegister. The row has purchase 0 and an empty price.
    QCOMPARE(panel.enter(u"X1"_s, false, true).action, SerialEntryOutcome::Action::Added);
    const auto rows = panel.rows(&error);
    QVERIFY(rows && rows->size() == 1);
    QCOMPARE(rows->first().purchase, 0);
    QCOMPARE(rows->first().unitPrice, Money());

    QVERIFY2(panel.confirm(PaymentFixture::baht(107), &error), qPrintable(error));
    // X1 was never seeded, so confirming creates its register row tied to this bill.
    QCOMPARE(registerOf(fixture, u"X1"_s).sale, fixture.billNumber());

    // Removing an unbought number and confirming again deletes its row outright, unlike A1 in the
    // next test, which keeps its row with sale 0.
    QVERIFY2(panel.remove(u"X1"_s, &error), qPrintable(error));
    QVERIFY2(panel.confirm(PaymentFixture::baht(107), &error), qPrintable(error));
    QCOMPARE(registerOf(fixture, u"X1"_s), Register());
}

void TestSerialPanel::removedBoughtNumberIsFreed()
{
    QFETCH(QString, engine);
    PaymentFixture fixture(engine);
    QVERIFY2(fixture.isReady() && sellTwoBoughtFans(fixture), qPrintable(fixture.error()));
    SerialPanel panel(fixture.shop(), fixture.work());
    QString error;
    QVERIFY2(openForFan(panel, fixture, &error), qPrintable(error));
    QCOMPARE(panel.enter(u"A2"_s, false).action, SerialEntryOutcome::Action::Added);
    QCOMPARE(panel.enter(u"A1"_s, false).action, SerialEntryOutcome::Action::Added);
    // Before confirm, the list keeps entry order; after confirm it reads back renumbered as 1:A1,
    // 2:A2.
    QCOMPARE(listed(panel), (QStringList{u"1:A2"_s, u"2:A1"_s}));
    QVERIFY2(panel.confirm(PaymentFixture::baht(107), &error), qPrintable(error));
    QCOMPARE(listed(panel), (QStringList{u"1:A1"_s, u"2:A2"_s}));
    QCOMPARE(registerOf(fixture, u"A1"_s), (Register{fixture.billNumber(), 2, 107}));

    QCOMPARE(panel.removeQuestion(u"A1"_s).title, u"Delete A1"_s);
    QVERIFY2(panel.remove(u"A1"_s, &error), qPrintable(error));
    QVERIFY2(panel.confirm(PaymentFixture::baht(107), &error), qPrintable(error));
    // A bought number that is removed keeps its register row with sale reset to 0, while A2 stays
    // on this bill.
    QCOMPARE(registerOf(fixture, u"A1"_s).sale, 0);
    QCOMPARE(registerOf(fixture, u"A2"_s).sale, fixture.billNumber());
    QCOMPARE(listed(panel), QStringList{u"1:A2"_s});

    // Opened again on the same bill, its own sold number is no number of another bill.
    SerialPanel again(fixture.shop(), fixture.work());
    QVERIFY2(openForFan(again, fixture, &error), qPrintable(error));
    // A2 is removed and entered again within the new panel with nothing confirmed in between, so
    // the register still shows it sold on this bill when it is re-entered.
    QVERIFY2(again.remove(u"A2"_s, &error), qPrintable(error));
    QCOMPARE(again.enter(u"A2"_s, false).action, SerialEntryOutcome::Action::Added);
}

void TestSerialPanel::numberSoldMeanwhileStopsWriting()
{
    QFETCH(QString, engine);
    PaymentFixture fixture(engine);
    QVERIFY2(fixture.isReady() && sellTwoBoughtFans(fixture), qPrintable(fixture.error()));
    SerialPanel panel(fixture.shop(), fixture.work());
    QString error;
    QVERIFY2(openForFan(panel, fixture, &error), qPrintable(error));
    QCOMPARE(panel.enter(u"A1"_s, false).action, SerialEntryOutcome::Action::Added);
    QCOMPARE(panel.enter(u"A2"_s, false).action, SerialEntryOutcome::Action::Added);
    // Another till sells A2 before this one confirms.
    QVERIFY(fixture.shop().exec(u"UPDATE ProductSerial SET Sale = 670800001 WHERE SerialNo = 'A2'"_s));

    // confirm refuses and names the other bill in the error. A1 still has sale 0, so nothing from
    // this confirm reached the register.
    QVERIFY(!panel.confirm(PaymentFixture::baht(107), &error));
    QVERIFY(error.contains(u"670800001"_s));
    QCOMPARE(registerOf(fixture, u"A1"_s).sale, 0);
    QCOMPARE(registerOf(fixture, u"A2"_s).sale, 670800001);
}

void TestSerialPanel::copiesSoldNumbersOfShownBill()
{
    QFETCH(QString, engine);
    PaymentFixture fixture(engine);
    // A1 and Z1 are sold on this bill under two products, and A9 under the fan on another bill;
    // only Fan is sold on the bill.
    QVERIFY2(fixture.isReady() && fixture.sell(Fan) && fixture.addSerial(Fan, u"A1"_s, 11, fixture.billNumber())
                 && fixture.addSerial(u"P40"_s, u"Z1"_s, 11, fixture.billNumber())
                 && fixture.addSerial(Fan, u"A9"_s, 11, 660500003),
             qPrintable(fixture.error()));
    QString error;
    // showing the bill copies the numbers sold on it with its products
    QVERIFY2(fixture.session().showBill(fixture.billNumber(), &error), qPrintable(error));
    // Z1's product is not on the bill and A9 belongs to another bill, so the work copy holds a
    // single row.
    QCOMPARE(fixture.work().scalar(u"SELECT COUNT(*) FROM ProductSerial"_s)->toInt(), 1);
    SerialPanel panel(fixture.shop(), fixture.work());
    QVERIFY2(openForFan(panel, fixture, &error), qPrintable(error));
    QCOMPARE(panel.caption(), u"P107 : พัดลม"_s);
    QCOMPARE(listed(panel).size(), 1);
}

QTEST_GUILESS_MAIN(TestSerialPanel)
#include "tst_serial_panel.moc"
