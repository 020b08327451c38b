/*
 * Tests the serial number panel of a till sale against each database engine, with the fan sold on
 * a PaymentFixture bill. Each test types serials into txtSN with Enter and presses the panel's
 * buttons by object name. It then checks the listed serials, the prompts ScriptedPrompts recorded,
 * the panel's signals and the Sale column of ProductSerial. CmdSerial0 closes the panel and writes
 * the bill number against the listed serials. CmdSerial1 asks first, then removes the last listed
 * serial.
 */
#include "data/database.h"
#include "tests/till/payment_fixture.h"
#include "tests/till/ui/dialog_controls.h"
#include "till/ui/serial_number_panel.h"
#include "widgets/scripted_prompts.h"

#include <QCheckBox>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace DialogControls;

class TestSerialNumberPanel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cutsLongNumbers_data() { TestDatabase::addEngineRows(); }
    void cutsLongNumbers();
    void missingNumberAsksFirst_data();
    void missingNumberAsksFirst();
    void duplicateIsRefused_data() { TestDatabase::addEngineRows(); }
    void duplicateIsRefused();
    void deleteAsksAndRemoves_data() { TestDatabase::addEngineRows(); }
    void deleteAsksAndRemoves();
};

namespace {

const QString Fan = u"P107"_s;

// A serial panel opened for the fan sold on the fixture's bill.
struct PanelUnderTest
{
    // Members are built in declaration order, so prompts exists before the panel that takes it.
    // The spies attach only after the panel is built, so they count signals from open() on;
    // open()'s result is kept in opened for each test to check.
    explicit PanelUnderTest(PaymentFixture &fixture)
        : panel(fixture.shop(), fixture.work(), prompts)
        , changed(&panel, &SerialNumberPanel::billChanged)
        , closed(&panel, &SerialNumberPanel::closed)
    {
        opened = panel.open(Fan, u"พัดลม"_s, PaymentFixture::baht(107), fixture.billNumber());
    }

    ScriptedPrompts prompts;
    SerialNumberPanel panel;
    QSignalSpy changed;
    QSignalSpy closed;
    bool opened = false;
};

// Gives the bill number a serial of the fan is sold on, or 0 once it is unsold, as after the
// delete in deleteAsksAndRemoves.
qint64 saleOf(PaymentFixture &fixture, const QString &serialNo)
{
    return fixture.value(u"SELECT Sale FROM ProductSerial WHERE ProductCode = ? AND SerialNo = ?"_s, {Fan, serialNo})
        .toLongLong();
}

} // namespace

void TestSerialNumberPanel::cutsLongNumbers()
{
    QFETCH(QString, engine);
    PaymentFixture fixture(engine);
    QVERIFY2(fixture.isReady() && fixture.sell(Fan), qPrintable(fixture.error()));
    PanelUnderTest test(fixture);
    QVERIFY(test.opened);
    QVERIFY(test.panel.isVisible());
    // With ChKSN checked, a number that ProductSerial lacks is listed without a confirm prompt;
    // missingNumberAsksFirst leaves it unchecked and gets the prompt.
    test.panel.findChild<QCheckBox *>(u"ChKSN"_s)->setChecked(true);

    // Thirty characters in, 25 kept: the list must hold only "ABCDEFGHIJKLMNOPQRSTUVWXY", and the
    // box is emptied for the next number.
    const QString thirty = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ1234"_s;
    typeAndEnter(test.panel, u"txtSN"_s, thirty);
    QCOMPARE(test.panel.listedSerials(), QStringList{thirty.left(25)});
    QCOMPARE(text(test.panel, u"txtSN"_s), QString());
    // One billChanged for the one accepted serial.
    QCOMPARE(test.changed.size(), 1);
    QVERIFY(test.prompts.shown().isEmpty());

    click(test.panel, u"CmdSerial0"_s);
    QVERIFY(!test.panel.isVisible());
    QCOMPARE(test.closed.size(), 1);
    // The sale is written against the cut 25-character serial, not the 30 typed.
    QCOMPARE(saleOf(fixture, thirty.left(25)), fixture.billNumber());
}

void TestSerialNumberPanel::missingNumberAsksFirst_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<bool>("yes");

    for (const QString &engine : TestDatabase::engines()) {
        QTest::addRow("%s Yes adds it", qPrintable(engine)) << engine << true;
        QTest::addRow("%s No leaves it out", qPrintable(engine)) << engine << false;
    }
}

void TestSerialNumberPanel::missingNumberAsksFirst()
{
    QFETCH(QString, engine);
    QFETCH(bool, yes);
    PaymentFixture fixture(engine);
    QVERIFY2(fixture.isReady() && fixture.sell(Fan), qPrintable(fixture.error()));
    PanelUnderTest test(fixture);
    QVERIFY(test.opened);
    // The answer is set before typing because the confirm prompt comes up during the Enter key.
    test.prompts.answerConfirm(yes);

    typeAndEnter(test.panel, u"txtSN"_s, u"X1"_s);
    QCOMPARE(test.prompts.shown().size(), 1);
    QCOMPARE(test.prompts.shown().first().kind, ShownPrompt::Kind::Confirm);
    QCOMPARE(test.prompts.shown().first().title, u"ไม่พบ Serial No."_s);
    QCOMPARE(test.panel.listedSerials(), yes ? QStringList{u"X1"_s} : QStringList());
}

void TestSerialNumberPanel::duplicateIsRefused()
{
    QFETCH(QString, engine);
    PaymentFixture fixture(engine);
    // A1 is already in ProductSerial and unsold, so the first entry goes in without a prompt. The
    // second entry is refused with the single prompt, and the list keeps one A1.
    QVERIFY2(fixture.isReady() && fixture.sell(Fan) && fixture.addSerial(Fan, u"A1"_s, 11, 0),
             qPrintable(fixture.error()));
    PanelUnderTest test(fixture);
    QVERIFY(test.opened);

    typeAndEnter(test.panel, u"txtSN"_s, u"A1"_s);
    typeAndEnter(test.panel, u"txtSN"_s, u"A1"_s);
    QCOMPARE(test.panel.listedSerials(), QStringList{u"A1"_s});
    QCOMPARE(test.prompts.shown().size(), 1);
    QCOMPARE(test.prompts.shown().first().title, u"It is in the table, Now !"_s);
}

void TestSerialNumberPanel::deleteAsksAndRemoves()
{
    QFETCH(QString, engine);
    PaymentFixture fixture(engine);
    QVERIFY2(fixture.isReady() && fixture.sell(Fan) && fixture.addSerial(Fan, u"A1"_s, 11, 0)
                 && fixture.addSerial(Fan, u"A2"_s, 11, 0),
             qPrintable(fixture.error()));
    PanelUnderTest test(fixture);
    QVERIFY(test.opened);
    typeAndEnter(test.panel, u"txtSN"_s, u"A1"_s);
    typeAndEnter(test.panel, u"txtSN"_s, u"A2"_s);
    // Closing writes the bill number against both A1 and A2.
    click(test.panel, u"CmdSerial0"_s);
    QCOMPARE(saleOf(fixture, u"A2"_s), fixture.billNumber());

    // Opening again for the same bill lists the serials already sold on it, in the order they were
    // entered.
    QVERIFY(test.panel.open(Fan, u"พัดลม"_s, PaymentFixture::baht(107), fixture.billNumber()));
    // No confirm answer has been scripted yet, and the row is kept.
    click(test.panel, u"CmdSerial1"_s);   // No: the last row stays
    QCOMPARE(test.panel.listedSerials(), (QStringList{u"A1"_s, u"A2"_s}));
    test.prompts.answerConfirm(true);
    // The confirm prompt names the last row; a Yes answer drops it from the list only.
    click(test.panel, u"CmdSerial1"_s);
    QCOMPARE(test.prompts.shown().last().title, u"Delete A2"_s);
    QCOMPARE(test.panel.listedSerials(), QStringList{u"A1"_s});
    // Closing after the delete clears A2's sale back to 0 and leaves A1 on the bill.
    click(test.panel, u"CmdSerial0"_s);
    QCOMPARE(saleOf(fixture, u"A2"_s), 0);
    QCOMPARE(saleOf(fixture, u"A1"_s), fixture.billNumber());
}

QTEST_MAIN(TestSerialNumberPanel)
#include "tst_serial_number_panel.moc"
