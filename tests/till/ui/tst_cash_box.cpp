/*
 * Drives the cash box dialog for a 107-baht bill through its named controls and checks what it
 * shows and hands back. Each test builds a fresh dialog and works it with keypad tokens, typed
 * text or button clicks through the shared dialog helpers. It then reads the result label, the
 * received and change boxes, the pending-operation sign, the dialog result and the received() and
 * change() values.
 */
#include "tests/till/ui/dialog_controls.h"
#include "till/ui/cash_box.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace DialogControls;

class TestCashBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void opensEmpty();
    void keypadShowsResultAndChange_data();
    void keypadShowsResultAndChange();
    void okHandsBackReceivedAndChange_data();
    void okHandsBackReceivedAndChange();
    void enterInReceivedBoxFormatsIt();
    void typingShowsChange();
    void cancelHandsBackNothing();
};

namespace {

// Every case sells against 107 baht, so each expected change is the received amount minus 107: 200
// gives 93.00 and 10 gives -97.00.
const Money Net = Money::fromBaht(107);

} // namespace

void TestCashBox::opensEmpty()
{
    CashBox dialog(Net);
    QCOMPARE(dialog.windowTitle(), u"รับและทอนเงิน Cash & Change"_s);
    QCOMPARE(text(dialog, u"txtTotal"_s), u"107.00"_s);
    QCOMPARE(text(dialog, u"txtReceive"_s), QString());
    // The change box starts as a bare "0" rather than "0.00".
    QCOMPARE(text(dialog, u"txtChange"_s), u"0"_s);
    QVERIFY(box(dialog, u"txtTotal"_s)->isReadOnly());
    QVERIFY(box(dialog, u"txtChange"_s)->isReadOnly());
}

// Keys are space-separated tokens, as the row names spell them: digits, operators, "=" for Enter,
// "n" plus a value for a banknote, and "del" for Delete. Keyed digits show unformatted, while a
// finished sum shows two decimals. A failed sum leaves received empty, so the change falls to
// -107.00.
void TestCashBox::keypadShowsResultAndChange_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("received");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("sign");

    QTest::newRow("digits") << u"200"_s << u"200"_s << u"200"_s << u"93.00"_s << QString();
    QTest::newRow("100 + 50 Enter") << u"100 + 50 ="_s << u"150.00"_s << u"150.00"_s << u"43.00"_s << QString();
    QTest::newRow("then - 20 Enter") << u"100 + 50 = - 20 ="_s << u"130.00"_s << u"130.00"_s << u"23.00"_s
                                     << QString();
    // An unfinished "10 ×" already counts the 10 as received and puts the operator into imgSign,
    // while lblResult stays empty.
    QTest::newRow("pending operation shows its sign") << u"10 *"_s << QString() << u"10"_s << u"-97.00"_s << u"×"_s;
    QTest::newRow("division by zero shows no result") << u"10 / 0 ="_s << QString() << QString() << u"-107.00"_s
                                                      << QString();
    QTest::newRow("banknote 100 for 107") << u"n100"_s << u"100"_s << u"100"_s << u"-7.00"_s << QString();
    // A banknote replaces typed digits rather than adding to them: 55 and then a 1000 note leaves
    // 1000, with change 893.00.
    QTest::newRow("banknote replaces the entry") << u"55 n1000"_s << u"1000"_s << u"1000"_s << u"893.00"_s
                                                 << QString();
    QTest::newRow("two banknotes added") << u"n100 + n100 ="_s << u"200.00"_s << u"200.00"_s << u"93.00"_s
                                         << QString();
    QTest::newRow("Delete clears") << u"12 + del"_s << QString() << u"0"_s << u"-107.00"_s << QString();
}

void TestCashBox::keypadShowsResultAndChange()
{
    QFETCH(QString, keys);
    QFETCH(QString, result);
    QFETCH(QString, received);
    QFETCH(QString, change);
    QFETCH(QString, sign);
    CashBox dialog(Net);
    playCashKeys(dialog, keys);
    QCOMPARE(text(dialog, u"lblResult"_s), result);
    QCOMPARE(text(dialog, u"txtReceive"_s), received);
    QCOMPARE(text(dialog, u"txtChange"_s), change);
    QCOMPARE(text(dialog, u"imgSign"_s), sign);
}

void TestCashBox::okHandsBackReceivedAndChange_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<Money>("received");
    QTest::addColumn<Money>("change");

    QTest::newRow("200 for 107") << u"200"_s << Money::fromBaht(200) << Money::fromBaht(93);
    QTest::newRow("100 for 107") << u"n100"_s << Money::fromBaht(100) << Money::fromBaht(-7);
    // An empty amount comes back as a default Money, and the change is the whole net short: -107.
    QTest::newRow("nothing received") << QString() << Money() << Money::fromBaht(-107);
    QTest::newRow("no result counts as nothing") << u"10 / 0 ="_s << Money() << Money::fromBaht(-107);
}

void TestCashBox::okHandsBackReceivedAndChange()
{
    QFETCH(QString, keys);
    QFETCH(Money, received);
    QFETCH(Money, change);
    CashBox dialog(Net);
    playCashKeys(dialog, keys);
    // OK accepts in every row, including a 100 note against 107, so the dialog itself does not
    // refuse short payments.
    click(dialog, u"cmdOK"_s);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.received(), received);
    QCOMPARE(dialog.change(), change);
}

void TestCashBox::enterInReceivedBoxFormatsIt()
{
    CashBox dialog(Net);
    // Enter in the received box reformats the typed 1500 with grouping and two decimals, and OK
    // still reads it back as 1500 baht.
    typeAndEnter(dialog, u"txtReceive"_s, u"1500"_s);
    QCOMPARE(text(dialog, u"txtReceive"_s), u"1,500.00"_s);
    QCOMPARE(text(dialog, u"txtChange"_s), u"1,393.00"_s);
    click(dialog, u"cmdOK"_s);
    QCOMPARE(dialog.received(), Money::fromBaht(1500));
}

void TestCashBox::typingShowsChange()
{
    CashBox dialog(Net);
    // Typing alone, without Enter, already updates the change: 120 - 107 = 13.00.
    type(dialog, u"txtReceive"_s, u"120"_s);
    QCOMPARE(text(dialog, u"txtChange"_s), u"13.00"_s);
}

void TestCashBox::cancelHandsBackNothing()
{
    CashBox dialog(Net);
    playCashKeys(dialog, u"500"_s);
    // Cancel discards the keyed 500, and both received() and change() come back as default Money.
    click(dialog, u"cmdCancel"_s);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(dialog.received(), Money());
    QCOMPARE(dialog.change(), Money());
}

QTEST_MAIN(TestCashBox)
#include "tst_cash_box.moc"
