/*
 * Checks PromptPayCharge::forBill on its own. A known receiver with a positive net that rounds to
 * at least one satang yields a payload holding the expected fields and a valid checksum, with the
 * amount in satang recorded. Any other input yields no charge and a non-empty error.
 */
#include "promptpay/thai_qr_payload.h"
#include "till/bill_header.h"
#include "till/promptpay_charge.h"

#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(PromptPayReceiver)

namespace {

const PromptPayReceiver Mobile{PromptPayReceiver::Kind::Mobile, u"0812345678"_s};
const PromptPayReceiver Biller{PromptPayReceiver::Kind::Biller, u"010556019950701"_s};

// Only the number and the net are set; the net is scaled, so 1'075'000 stands for 107.50.
BillHeader billOf(qint64 number, qint64 scaledNet)
{
    BillHeader bill;
    bill.refferenceId = number;
    bill.netAmount = Money::fromScaled(scaledNet);
    return bill;
}

} // namespace

class TestPromptPayCharge : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void offered_data();
    void offered();
    void notOffered_data();
    void notOffered();
};

void TestPromptPayCharge::offered_data()
{
    QTest::addColumn<PromptPayReceiver>("receiver");
    QTest::addColumn<qint64>("scaledNet");
    QTest::addColumn<QString>("fields"); // what the payload must hold
    QTest::newRow("mobile, net with satang") << Mobile << qint64(1'075'000) << u"5406107.50"_s;
    // 107.5050 rounds half up to 107.51.
    QTest::newRow("net of four decimals rounds half up") << Mobile << qint64(1'075'050) << u"5406107.51"_s;
    QTest::newRow("one satang") << Mobile << qint64(100) << u"54040.01"_s;
    // A biller receiver puts the bill number, 1234 from offered, into the payload as its first
    // reference.
    QTest::newRow("bill payment, the bill number as reference 1") << Biller << qint64(500'000)
                                                                  << u"020412345303764540550.00"_s;
}

void TestPromptPayCharge::offered()
{
    QFETCH(PromptPayReceiver, receiver);
    QFETCH(qint64, scaledNet);
    QFETCH(QString, fields);
    QString error;
    const std::optional<PromptPayCharge> charge = PromptPayCharge::forBill(receiver, billOf(1234, scaledNet), &error);
    QVERIFY2(charge, qPrintable(error));
    QVERIFY2(charge->payload.contains(fields), qPrintable(charge->payload));
    QVERIFY(ThaiQrPayload::checksumHolds(charge->payload));
    QCOMPARE(charge->satang, ThaiQrPayload::satangOf(Money::fromScaled(scaledNet)));
}

void TestPromptPayCharge::notOffered_data()
{
    QTest::addColumn<bool>("receiverSet");
    QTest::addColumn<qint64>("scaledNet");
    QTest::newRow("bill of 0.00") << true << qint64(0);
    // 49 scaled is 0.0049, which rounds to zero satang and so is refused like a zero bill.
    QTest::newRow("below half a satang") << true << qint64(49);
    QTest::newRow("negative net") << true << qint64(-1'000'000);
    QTest::newRow("no PromptPay id") << false << qint64(1'000'000);
    QTest::newRow("overflowed net") << true << Money::overflow().scaled();
}

void TestPromptPayCharge::notOffered()
{
    QFETCH(bool, receiverSet);
    QFETCH(qint64, scaledNet);
    QString error;
    // The no-PromptPay-id row passes no receiver at all rather than an empty one.
    const std::optional<PromptPayReceiver> receiver = receiverSet ? std::optional(Mobile) : std::nullopt;
    QVERIFY(!PromptPayCharge::forBill(receiver, billOf(1, scaledNet), &error));
    QVERIFY(!error.isEmpty());
}

// QTEST_APPLESS_MAIN runs without any application object, since nothing here needs one.
QTEST_APPLESS_MAIN(TestPromptPayCharge)
#include "tst_promptpay_charge.moc"
