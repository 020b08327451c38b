/*
 * Checks BarcodeCheck on EAN-13, EAN-8 and UPC-A codes. verdict sorts a code into Valid,
 * WrongCheckDigit or NotABarcode, and checkDigit computes the digit expected after a run of data
 * digits. Only all-digit codes of those three lengths count as barcodes; anything else, such as a
 * shop's own short code, is NotABarcode rather than a wrong check digit.
 */
#include "products/barcode_check.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestBarcodeCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void verdict_data();
    void verdict();
    void checkDigitOfDataDigits();
};

// Registers the enum with the meta-type system so it can serve as a QTest data column.
Q_DECLARE_METATYPE(BarcodeCheck::Verdict)

void TestBarcodeCheck::verdict_data()
{
    using V = BarcodeCheck::Verdict;
    QTest::addColumn<QString>("code");
    QTest::addColumn<V>("expected");
    QTest::newRow("EAN-13 right") << u"8850999220017"_s << V::Valid;
    QTest::newRow("EAN-13 right, second") << u"4006381333931"_s << V::Valid;
    QTest::newRow("EAN-13 wrong") << u"8850999220018"_s << V::WrongCheckDigit;
    QTest::newRow("EAN-8 right") << u"96385074"_s << V::Valid;
    // For 9638507, weights 3,1,3,… from the left give 27+6+9+8+15+0+21 = 86, so the check digit is
    // 4 and a final 0 is wrong.
    QTest::newRow("EAN-8 wrong") << u"96385070"_s << V::WrongCheckDigit;
    QTest::newRow("UPC-A right") << u"036000291452"_s << V::Valid;
    QTest::newRow("UPC-A wrong") << u"036000291453"_s << V::WrongCheckDigit;
    QTest::newRow("shop's own short code") << u"00123"_s << V::NotABarcode;
    QTest::newRow("13 characters with a letter") << u"885099922001A"_s << V::NotABarcode;
    QTest::newRow("14 digits") << u"88509992200170"_s << V::NotABarcode;
    QTest::newRow("empty") << QString() << V::NotABarcode;
    // Thai digits are digits to Unicode, yet only ASCII 0 to 9 make a barcode here.
    QTest::newRow("Thai digits are not barcode digits") << u"๘๘๕๐๙๙๙๒"_s << V::NotABarcode;
}

void TestBarcodeCheck::verdict()
{
    QFETCH(QString, code);
    QFETCH(BarcodeCheck::Verdict, expected);
    QCOMPARE(BarcodeCheck::verdict(code), expected);
}

void TestBarcodeCheck::checkDigitOfDataDigits()
{
    // The odd positions of 885099922001 sum to 33 and the even ones to 20; 33 + 3×20 = 93, and (10
    // − 93 mod 10) mod 10 = 7, the last digit of 8850999220017.
    QCOMPARE(BarcodeCheck::checkDigit(u"885099922001"), std::optional<int>(7));
    // Any non-digit, or no digits at all, gives no check digit instead of a guess.
    QCOMPARE(BarcodeCheck::checkDigit(u"12a"), std::nullopt);
    QCOMPARE(BarcodeCheck::checkDigit(u""), std::nullopt);
}

QTEST_GUILESS_MAIN(TestBarcodeCheck)
#include "tst_barcode_check.moc"
