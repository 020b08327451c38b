/*
 * Checks Crc16Ccitt::hexText on data rows pairing input bytes with the expected result as four
 * upper-case hex digits. The rows cover empty input, a result short enough to need leading zeros,
 * a full payment payload and a byte above 127.
 */
#include "promptpay/crc16_ccitt.h"

#include <QTest>

class TestCrc16Ccitt : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void checksum_data();
    void checksum();
};

void TestCrc16Ccitt::checksum_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");
    QTest::newRow("catalogue check value") << QByteArray("123456789") << QStringLiteral("29B1");
    QTest::newRow("nothing: the start value") << QByteArray() << QStringLiteral("FFFF");
    // The result is padded with leading zeros to four digits, so it never comes out shorter.
    QTest::newRow("short value padded to four digits") << QByteArray("B4") << QStringLiteral("0076");
    QTest::newRow("published PromptPay payload") << QByteArray("00020101021129370016A000000677010111011300668012345675802TH53037646304")
                                             << QStringLiteral("6197");
    QTest::newRow("byte above 127") << QByteArray("\xff") << QStringLiteral("FF00");
}

void TestCrc16Ccitt::checksum()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    QCOMPARE(Crc16Ccitt::hexText(bytes), expected);
}

QTEST_APPLESS_MAIN(TestCrc16Ccitt)
#include "tst_crc16_ccitt.moc"
