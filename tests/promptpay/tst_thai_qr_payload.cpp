/*
 * Tests ThaiQrPayload. build assembles a payload from a receiver, an optional amount in satang and
 * up to two references, then appends a checksum that checksumHolds can check. satangOf and
 * satangFromText turn bill amounts and typed text into satang. referenceFrom turns a document
 * number into a reference. Data rows use NoAmount to stand for no amount, and amountOf turns it
 * into nullopt before comparing or building.
 */
#include "core/money.h"
#include "promptpay/thai_qr_payload.h"

#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(PromptPayReceiver::Kind)

namespace {

// −1 marks no amount in data rows, because a qint64 column cannot hold an empty value.
// satangFromText's row for −1 baht uses −100, so the two do not collide.
constexpr qint64 NoAmount = -1;

std::optional<qint64> amountOf(qint64 satang)
{
    return satang == NoAmount ? std::nullopt : std::optional<qint64>(satang);
}

} // namespace

class TestThaiQrPayload : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void publishedVectors_data();
    void publishedVectors();
    void refusedRequests_data();
    void refusedRequests();
    void satangOfBillAmount_data();
    void satangOfBillAmount();
    void satangFromText_data();
    void satangFromText();
    void referenceFromDocumentNumber();
    void checksumHolds_data();
    void checksumHolds();
};

// Payloads that other implementations publish as their own test vectors, byte for byte.
void TestThaiQrPayload::publishedVectors_data()
{
    using Kind = PromptPayReceiver::Kind;
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<qint64>("satang");
    QTest::addColumn<QString>("reference1");
    QTest::addColumn<QString>("reference2");
    QTest::addColumn<QString>("expected");
    QTest::newRow("mobile")
        << Kind::Mobile << u"0801234567"_s << NoAmount << QString() << QString()
        << u"00020101021129370016A000000677010111011300668012345675802TH530376463046197"_s;
    QTest::newRow("mobile given as +66")
        << Kind::Mobile << u"0891234567"_s << NoAmount << QString() << QString()
        << u"00020101021129370016A000000677010111011300668912345675802TH5303764630429C1"_s;
    // Satang 422 corresponds to 4.22 baht. The same payload is the first row of
    // TestQrImage::readsBack.
    QTest::newRow("mobile with amount")
        << Kind::Mobile << u"0000000000"_s << qint64(422) << QString() << QString()
        << u"00020101021229370016A000000677010111011300660000000005802TH530376454044.226304E469"_s;
    QTest::newRow("national id")
        << Kind::NationalId << u"1111111111111"_s << NoAmount << QString() << QString()
        << u"00020101021129370016A000000677010111021311111111111115802TH530376463047B5A"_s;
    QTest::newRow("tax id")
        << Kind::NationalId << u"0123456789012"_s << NoAmount << QString() << QString()
        << u"00020101021129370016A000000677010111021301234567890125802TH530376463040CBD"_s;
    QTest::newRow("tax id with amount")
        << Kind::NationalId << u"1234567890123"_s << qint64(5500) << QString() << QString()
        << u"00020101021229370016A000000677010111021312345678901235802TH5303764540555.006304F592"_s;
    QTest::newRow("e-wallet")
        << Kind::EWallet << u"012345678901234"_s << NoAmount << QString() << QString()
        << u"00020101021129390016A00000067701011103150123456789012345802TH530376463049781"_s;
    QTest::newRow("e-wallet of a bank app")
        << Kind::EWallet << u"004999000288505"_s << NoAmount << QString() << QString()
        << u"00020101021129390016A00000067701011103150049990002885055802TH530376463041521"_s;
    QTest::newRow("e-wallet with amount")
        << Kind::EWallet << u"004999000288505"_s << qint64(100) << QString() << QString()
        << u"00020101021229390016A00000067701011103150049990002885055802TH530376454041.006304B540"_s;
    QTest::newRow("bill payment")
        << Kind::Biller << u"099999999999990"_s << NoAmount << u"111222333444"_s << QString()
        << u"00020101021130550016A0000006770101120115099999999999990021211122233344453037645802TH63043EE7"_s;
    // Billers carry one or two references. Rows without a second reference pass an empty string.
    QTest::newRow("bill payment with amount and reference 2")
        << Kind::Biller << u"010556019950701"_s << qint64(100) << u"20230219183454924882"_s << u"90035005"_s
        << u"00020101021230750016A0000006770101120115010556019950701022020230219183454924882030890035005"
           "530376454041.005802TH63046B6A"_s;
    QTest::newRow("bill payment, whole baht")
        << Kind::Biller << u"099400016486604"_s << qint64(40000) << u"991127056700002"_s << u"20240527132301"_s
        << u"00020101021230760016A0000006770101120115099400016486604021599112705670000203142024052713230"
           "153037645406400.005802TH6304D63C"_s;
}

void TestThaiQrPayload::publishedVectors()
{
    QFETCH(PromptPayReceiver::Kind, kind);
    QFETCH(QString, digits);
    QFETCH(qint64, satang);
    QFETCH(QString, reference1);
    QFETCH(QString, reference2);
    QFETCH(QString, expected);
    QString error;
    const std::optional<QString> payload
        = ThaiQrPayload::build({{kind, digits}, amountOf(satang), reference1, reference2}, &error);
    QVERIFY2(payload, qPrintable(error));
    QCOMPARE(*payload, expected);
    // Every payload that build makes must also pass checksumHolds.
    QVERIFY(ThaiQrPayload::checksumHolds(*payload));
}

void TestThaiQrPayload::refusedRequests_data()
{
    using Kind = PromptPayReceiver::Kind;
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<qint64>("satang");
    QTest::addColumn<QString>("reference1");
    QTest::addColumn<QString>("reference2");
    // Zero and negative amounts are refused. A bill with nothing to pay gets no code.
    QTest::newRow("bill of 0.00") << Kind::Mobile << qint64(0) << QString() << QString();
    QTest::newRow("negative net") << Kind::NationalId << qint64(-150) << QString() << QString();
    // 1,000,000,000,000 satang is 10000000000.00 baht, fourteen characters, one past the thirteen
    // allowed.
    QTest::newRow("amount beyond thirteen characters") << Kind::Mobile << qint64(1'000'000'000'000) << QString()
                                                       << QString();
    // A biller payload needs reference 1. The amount of 100 satang isolates that as the only
    // fault.
    QTest::newRow("bill payment without reference 1") << Kind::Biller << qint64(100) << QString() << QString();
    // References are refused if they contain lower-case letters, a dash or more than 20
    // characters.
    QTest::newRow("reference 1 of small letters") << Kind::Biller << qint64(100) << u"inv001"_s << QString();
    QTest::newRow("reference 1 of 21 characters") << Kind::Biller << qint64(100) << QString(21, u'1') << QString();
    QTest::newRow("reference 2 with a dash") << Kind::Biller << qint64(100) << u"INV001"_s << u"A-1"_s;
}

void TestThaiQrPayload::refusedRequests()
{
    QFETCH(PromptPayReceiver::Kind, kind);
    QFETCH(qint64, satang);
    QFETCH(QString, reference1);
    QFETCH(QString, reference2);
    // The Mobile rows get a mobile number and the other rows a 15-digit biller id.
    const QString digits = kind == PromptPayReceiver::Kind::Mobile ? u"0812345678"_s : u"010556019950701"_s;
    QString error;
    // satang is passed straight through here, not via amountOf, so every row carries an amount,
    // including 0 and negative ones.
    QVERIFY(!ThaiQrPayload::build({{kind, digits}, satang, reference1, reference2}, &error));
    QVERIFY(!error.isEmpty());
}

void TestThaiQrPayload::satangOfBillAmount_data()
{
    QTest::addColumn<Money>("amount");
    QTest::addColumn<qint64>("satang");
    // A Money of 42200 scaled units is 422 satang, so 100 units make one satang.
    QTest::newRow("two decimals") << Money::fromScaled(42200) << qint64(422);
    // 123450 units is 1234.50 satang, and half a satang rounds up to 1235.
    QTest::newRow("half a satang rounds up") << Money::fromScaled(123450) << qint64(1235);
    QTest::newRow("below half rounds down") << Money::fromScaled(123449) << qint64(1234);
    // Integer scaling keeps this exact. 99999999990100 / 100 gives 999999999901 without the error
    // a double might add.
    QTest::newRow("large total, no binary rounding") << Money::fromScaled(99999999990100) << qint64(999999999901);
}

void TestThaiQrPayload::satangOfBillAmount()
{
    QFETCH(Money, amount);
    QFETCH(qint64, satang);
    QCOMPARE(ThaiQrPayload::satangOf(amount), satang);
}

void TestThaiQrPayload::satangFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("satang"); // NoAmount: refused
    QTest::newRow("two decimals") << u"4.22"_s << qint64(422);
    QTest::newRow("one decimal") << u"4.5"_s << qint64(450);
    QTest::newRow("whole baht") << u"150"_s << qint64(15000);
    // satangFromText accepts a leading minus, and build is what refuses the negative amount.
    QTest::newRow("negative reads, build refuses it") << u"-1"_s << qint64(-100);
    // More than two decimals, thousands separators, letters and empty text all read as no amount.
    QTest::newRow("three decimals") << u"4.225"_s << NoAmount;
    QTest::newRow("grouping") << u"1,000"_s << NoAmount;
    QTest::newRow("letters") << u"12a"_s << NoAmount;
    QTest::newRow("empty") << QString() << NoAmount;
}

void TestThaiQrPayload::satangFromText()
{
    QFETCH(QString, text);
    QFETCH(qint64, satang);
    QCOMPARE(ThaiQrPayload::satangFromText(text), amountOf(satang));
}

void TestThaiQrPayload::referenceFromDocumentNumber()
{
    // Letters are upper-cased and everything that is not an ASCII letter or digit is dropped:
    // iv69/0012-ก gives IV690012.
    QCOMPARE(ThaiQrPayload::referenceFrom(u"iv69/0012-ก"_s), u"IV690012"_s);
}

void TestThaiQrPayload::checksumHolds_data()
{
    QTest::addColumn<QString>("payload");
    QTest::addColumn<bool>("holds");
    const QString published = u"00020101021129370016A000000677010111011300668012345675802TH530376463046197"_s;
    QTest::newRow("published") << published << true;
    QTest::newRow("lower-case checksum")
        << u"00020101021129370016A000000677010111021311111111111115802TH530376463047b5a"_s << true;
    // Changing one digit of the id without recomputing the checksum has to fail.
    QTest::newRow("one digit of the id changed") << QString(published).replace(u"0066801"_s, u"0066802"_s) << false;
    // Dropping the final eight characters removes the CRC tag as well, and without it the payload
    // fails.
    QTest::newRow("no CRC tag") << published.left(published.size() - 8) << false;
    QTest::newRow("empty") << QString() << false;
}

void TestThaiQrPayload::checksumHolds()
{
    QFETCH(QString, payload);
    QFETCH(bool, holds);
    QCOMPARE(ThaiQrPayload::checksumHolds(payload), holds);
}

QTEST_APPLESS_MAIN(TestThaiQrPayload)
#include "tst_thai_qr_payload.moc"
