/*
 * Checks CashKeypad, which turns key presses, banknote keys or text typed into the received box
 * into the amount received and the change due. Every test sets the amount due to 107 baht at
 * construction. The play helper maps a short key script onto press, pressDigit and pressBanknote,
 * so each table row reads as the cashier would type it. Once Enter ends a calculation the result
 * shows with two decimals and grouped thousands, while an entry still being typed shows as typed.
 */
#include "till/cash_keypad.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestCashKeypad : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void opensEmpty();
    void keySequences_data();
    void keySequences();
    void banknotesReplaceAndGiveChange_data();
    void banknotesReplaceAndGiveChange();
    void enterInReceivedBoxFormats_data();
    void enterInReceivedBoxFormats();
    void refusesAmountsBeyondBound_data();
    void refusesAmountsBeyondBound();
};

namespace {

// Plays keys written as "100 + 50 =": digits and "." are typed one by one, "+ - * /" are
// the operation keys, "=" is Enter, "del" is Delete and "n500" the 500-baht banknote key.
void play(CashKeypad &keypad, const QString &keys)
{
    for (const QString &token : keys.split(u' ', Qt::SkipEmptyParts)) {
        if (token == u"+"_s)
            keypad.press(CashKeypad::Key::Add);
        else if (token == u"-"_s)
            keypad.press(CashKeypad::Key::Subtract);
        else if (token == u"*"_s)
            keypad.press(CashKeypad::Key::Multiply);
        else if (token == u"/"_s)
            keypad.press(CashKeypad::Key::Divide);
        else if (token == u"="_s)
            keypad.press(CashKeypad::Key::Enter);
        else if (token == u"del"_s)
            keypad.press(CashKeypad::Key::Delete);
        else if (token.startsWith(u'n'))
            keypad.pressBanknote(token.mid(1).toInt());
        else {
            // Any other token is typed one character at a time, which is how "1.5.0" presses a
            // second point.
            for (QChar c : token) {
                if (c == u'.')
                    keypad.press(CashKeypad::Key::Point);
                else
                    keypad.pressDigit(c.digitValue());
            }
        }
    }
}

} // namespace

void TestCashKeypad::opensEmpty()
{
    // Before any key the received text is empty while changeText shows 0, even though change()
    // already gives -107, as the nothing-received banknote row shows.
    const CashKeypad keypad(Money::fromBaht(107));
    QCOMPARE(keypad.receivedText(), QString());
    QCOMPARE(keypad.changeText(), u"0"_s);
    QCOMPARE(keypad.received(), Money());
    QCOMPARE(keypad.operation(), CashKeypad::Operation::None);
}

void TestCashKeypad::keySequences_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("received");
    QTest::addColumn<QString>("change");

    const auto row = [](const char *name) -> QTestData & { return QTest::newRow(name); };
    // Each change is received minus 107, and a negative value means the customer still owes: 3 -
    // 107 = -104.00.
    row("100 + 50") << u"100 + 50 ="_s << u"150.00"_s << u"43.00"_s;
    row("then - 20 goes on from the result") << u"100 + 50 = - 20 ="_s << u"130.00"_s << u"23.00"_s;
    row("a digit after a result starts afresh") << u"100 + 50 = 3"_s << u"3"_s << u"-104.00"_s;
    row("chained products work out in turn") << u"2 * 3 * 4 ="_s << u"24.00"_s << u"-83.00"_s;
    row("subtraction before addition") << u"100 - 50 + 25 ="_s << u"75.00"_s << u"-32.00"_s;
    row("second operation key replaces the first") << u"100 + - 40 ="_s << u"60.00"_s << u"-47.00"_s;
    row("division") << u"10 / 4 ="_s << u"2.50"_s << u"-104.50"_s;
    // When no result can be shown, received counts as zero and the change is -107.00. After a
    // chained division by zero the next entry 5 stands alone, so the change is 5 - 107 = -102.00.
    row("division by zero shows no result") << u"10 / 0 ="_s << QString() << u"-107.00"_s;
    row("chained division by zero shows no result") << u"10 / 0 + 5"_s << u"5"_s << u"-102.00"_s;
    row("a fresh sum after no result") << u"10 / 0 = 200 ="_s << u"200.00"_s << u"93.00"_s;
    row("Enter alone shows the amount") << u"200 ="_s << u"200.00"_s << u"93.00"_s;
    row("a second point is ignored") << u"1.5.0"_s << u"1.50"_s << u"-105.50"_s;
    row("Delete clears the entry") << u"12 del 3"_s << u"3"_s << u"-104.00"_s;
    row("Delete ends a calculation") << u"12 + del 3 ="_s << u"3.00"_s << u"-104.00"_s;
    // 999 x 3 = 2,997.00, leaving 2,890.00 change.
    row("thousands are grouped") << u"999 * 3 ="_s << u"2,997.00"_s << u"2,890.00"_s;
    row("too large a product shows no result") << u"999999999999 * 999999999999 ="_s << QString() << u"-107.00"_s;
    // Entry stops at seven whole digits, since the bound is 9,999,999.99, so 8 and 9 are dropped:
    // 1,234,567 - 107 = 1,234,460.00.
    row("a digit past the largest amount is not taken") << u"123456789"_s << u"1234567"_s << u"1,234,460.00"_s;
}

void TestCashKeypad::keySequences()
{
    QFETCH(QString, keys);
    QFETCH(QString, received);
    QFETCH(QString, change);
    CashKeypad keypad(Money::fromBaht(107));
    play(keypad, keys);
    QCOMPARE(keypad.receivedText(), received);
    QCOMPARE(keypad.changeText(), change);
}

void TestCashKeypad::banknotesReplaceAndGiveChange_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<Money>("received");
    QTest::addColumn<Money>("change");

    QTest::newRow("200 for 107") << u"n200"_s << Money::fromBaht(200) << Money::fromBaht(93);
    // The 100 note replaces the typed 55 rather than adding to it, giving 100 - 107 = -7.
    QTest::newRow("a banknote replaces the entry") << u"55 n100"_s << Money::fromBaht(100) << Money::fromBaht(-7);
    QTest::newRow("a banknote in a sum") << u"n100 + n20 ="_s << Money::fromBaht(120) << Money::fromBaht(13);
    QTest::newRow("nothing received") << QString() << Money() << Money::fromBaht(-107);
}

void TestCashKeypad::banknotesReplaceAndGiveChange()
{
    QFETCH(QString, keys);
    QFETCH(Money, received);
    QFETCH(Money, change);
    CashKeypad keypad(Money::fromBaht(107));
    play(keypad, keys);
    QCOMPARE(keypad.received(), received);
    QCOMPARE(keypad.change(), change);
}

void TestCashKeypad::enterInReceivedBoxFormats_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<Money>("received");

    // Confirming an empty box shows 0.00, while text that is no number stays as typed; both count
    // as nothing received.
    QTest::newRow("empty") << QString() << u"0.00"_s << Money();
    QTest::newRow("amount") << u"1500"_s << u"1,500.00"_s << Money::fromBaht(1500);
    QTest::newRow("not a number") << u"abc"_s << u"abc"_s << Money();
}

void TestCashKeypad::enterInReceivedBoxFormats()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(Money, received);
    CashKeypad keypad(Money::fromBaht(107));
    keypad.setReceivedText(typed);
    keypad.confirmReceived();
    QCOMPARE(keypad.receivedText(), shown);
    QCOMPARE(keypad.received(), received);
}

void TestCashKeypad::refusesAmountsBeyondBound_data()
{
    QTest::addColumn<QString>("typed");
    // Each text lies past 9,999,999.99, including a scanned barcode pasted into the box.
    QTest::newRow("one satang past the bound") << u"10,000,000.00"_s;
    QTest::newRow("fourteen digits") << u"92233720368547"_s;
    QTest::newRow("a barcode") << u"8850123000027"_s;
}

void TestCashKeypad::refusesAmountsBeyondBound()
{
    QFETCH(QString, typed);
    CashKeypad keypad(Money::fromBaht(107));
    // An amount past the bound is refused whole: the box keeps the previous 500 and resultText
    // names the limit. Exactly the bound is then accepted and clears that message.
    keypad.setReceivedText(u"500"_s);
    keypad.setReceivedText(typed);
    QCOMPARE(keypad.receivedText(), u"500"_s);
    QCOMPARE(keypad.received(), Money::fromBaht(500));
    QCOMPARE(keypad.resultText(), u"> 9,999,999.99"_s);
    keypad.setReceivedText(u"9,999,999.99"_s);
    QCOMPARE(keypad.received(), EntryBounds::DefaultMaxAmount);
    QCOMPARE(keypad.resultText(), QString());
}

QTEST_GUILESS_MAIN(TestCashKeypad)
#include "tst_cash_keypad.moc"
