/*
 * Tests PromptPayReceivers. readId turns typed ids into a kind and bare digits, or refuses them
 * with a Thai message. readBillerId accepts only billers' ids. displayText formats stored digits
 * for display. The Kind enum is registered as a metatype so that QTest data rows can carry it.
 */
#include "promptpay/promptpay_receiver.h"

#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(PromptPayReceiver::Kind)

class TestPromptPayReceiver : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void acceptedIds_data();
    void acceptedIds();
    void refusedIds_data();
    void refusedIds();
    void billerIds_data();
    void billerIds();
    void displayText_data();
    void displayText();
};

void TestPromptPayReceiver::acceptedIds_data()
{
    using Kind = PromptPayReceiver::Kind;
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("digits");
    QTest::newRow("mobile") << u"0812345678"_s << Kind::Mobile << u"0812345678"_s;
    QTest::newRow("mobile with dashes") << u"081-234-5678"_s << Kind::Mobile << u"0812345678"_s;
    // Blanks around the text and dashes are dropped, and the leading +66 becomes 0:
    // +66-89-123-4567 reads as 0891234567.
    QTest::newRow("mobile as +66") << u" +66-89-123-4567 "_s << Kind::Mobile << u"0891234567"_s;
    QTest::newRow("national id, blanks as on the card") << u"3 1006 01234 56 5"_s << Kind::NationalId
                                                        << u"3100601234565"_s;
    QTest::newRow("company tax id") << u"0107544000108"_s << Kind::NationalId << u"0107544000108"_s;
    // Fifteen digits make an e-wallet id.
    QTest::newRow("e-wallet") << u"004999000288505"_s << Kind::EWallet << u"004999000288505"_s;
}

void TestPromptPayReceiver::acceptedIds()
{
    QFETCH(QString, typed);
    QFETCH(PromptPayReceiver::Kind, kind);
    QFETCH(QString, digits);
    QString error;
    const std::optional<PromptPayReceiver> receiver = PromptPayReceivers::readId(typed, &error);
    QVERIFY2(receiver, qPrintable(error));
    QCOMPARE(receiver->kind, kind);
    QCOMPARE(receiver->digits, digits);
}

void TestPromptPayReceiver::refusedIds_data()
{
    QTest::addColumn<QString>("typed");
    // Each row checks only that the message contains this fragment, so the rest of the wording can
    // change.
    QTest::addColumn<QString>("messageHas"); // a part of the Thai message that names the fault
    QTest::newRow("nine-digit mobile") << u"081234567"_s << u"10 หลัก"_s;
    QTest::newRow("ten digits not starting with 0") << u"8123456789"_s << u"10 หลัก"_s;
    // After +66 becomes 0, eight digits leave too few for a mobile number, and this gets the
    // digits message rather than the 10-digit one.
    QTest::newRow("+66 and eight digits") << u"+6681234567"_s << u"ตัวเลข"_s;
    QTest::newRow("tax id, wrong check digit") << u"0107544000109"_s << u"หลักตรวจสอบ"_s;
    QTest::newRow("letters") << u"08123A5678"_s << u"ตัวเลข"_s;
    // Only ASCII digits are accepted. The same number in Thai numerals is refused.
    QTest::newRow("Thai digits") << u"๐๘๑๒๓๔๕๖๗๘"_s << u"ตัวเลข"_s;
    // Blank-only input counts as empty.
    QTest::newRow("empty") << u"  "_s << u"กรุณาใส่"_s;
    // Fourteen digits fit neither a 13-digit id nor a 15-digit e-wallet, and the message names the
    // 15-digit length.
    QTest::newRow("fourteen digits") << u"01234567890123"_s << u"15 หลัก"_s;
}

void TestPromptPayReceiver::refusedIds()
{
    QFETCH(QString, typed);
    QFETCH(QString, messageHas);
    QString error;
    QVERIFY(!PromptPayReceivers::readId(typed, &error));
    QVERIFY2(error.contains(messageHas), qPrintable(error));
}

void TestPromptPayReceiver::billerIds_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("fifteen digits") << u"010556019950701"_s << true;
    QTest::newRow("with blanks") << u"0105560199507 01"_s << true;
    QTest::newRow("thirteen digits") << u"0105560199507"_s << false;
    QTest::newRow("letter") << u"01055601995070A"_s << false;
}

void TestPromptPayReceiver::billerIds()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QString error;
    const std::optional<PromptPayReceiver> receiver = PromptPayReceivers::readBillerId(typed, &error);
    QCOMPARE(receiver.has_value(), accepted);
    // An error message is set exactly when the id is refused, and an accepted id is always of kind
    // Biller.
    QCOMPARE(error.isEmpty(), accepted);
    if (receiver)
        QCOMPARE(receiver->kind, PromptPayReceiver::Kind::Biller);
}

void TestPromptPayReceiver::displayText_data()
{
    using Kind = PromptPayReceiver::Kind;
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QString>("shown");
    // Mobile digits are grouped 3-3-4. National ids are grouped 1-4-5-2-1. E-wallet ids are shown
    // unchanged.
    QTest::newRow("mobile") << Kind::Mobile << u"0812345678"_s << u"081-234-5678"_s;
    QTest::newRow("national id") << Kind::NationalId << u"3100601234565"_s << u"3-1006-01234-56-5"_s;
    QTest::newRow("e-wallet") << Kind::EWallet << u"004999000288505"_s << u"004999000288505"_s;
}

void TestPromptPayReceiver::displayText()
{
    QFETCH(PromptPayReceiver::Kind, kind);
    QFETCH(QString, digits);
    QFETCH(QString, shown);
    QCOMPARE(PromptPayReceivers::displayText({kind, digits}), shown);
}

QTEST_APPLESS_MAIN(TestPromptPayReceiver)
#include "tst_promptpay_receiver.moc"
