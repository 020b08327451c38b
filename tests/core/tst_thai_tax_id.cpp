/*
 * Checks ThaiTaxId::check on thirteen-digit ids. Blanks and dashes between digits are skipped. Any
 * other character, or a digit count other than thirteen, gives NotThirteenDigits, and a wrong last
 * digit gives WrongCheckDigit.
 */
#include "core/thai_tax_id.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestThaiTaxId : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void check_data();
    void check();
};

// The rows fit weights 13 down to 2 on the first twelve digits. For 0107544000108 the sum is 190,
// 190 mod 11 is 3, and 11 − 3 = 8 is the last digit. Remainders 1 and 0 give 10 and 11, which are
// kept as 0 and 1.
void TestThaiTaxId::check_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<ThaiTaxId::Validity>("expected");
    QTest::newRow("company") << u"0107544000108"_s << ThaiTaxId::Validity::Valid;
    QTest::newRow("person, blanks as on the card") << u"3 1006 01234 56 5"_s << ThaiTaxId::Validity::Valid;
    QTest::newRow("dashes, remainder 1 gives 0") << u"1-1017-00203-45-0"_s << ThaiTaxId::Validity::Valid;
    QTest::newRow("remainder 0 gives 1") << u"1234567890121"_s << ThaiTaxId::Validity::Valid;
    QTest::newRow("last digit changed") << u"0107544000109"_s << ThaiTaxId::Validity::WrongCheckDigit;
    QTest::newRow("two digits swapped") << u"0107544001008"_s << ThaiTaxId::Validity::WrongCheckDigit;
    QTest::newRow("twelve digits") << u"010754400010"_s << ThaiTaxId::Validity::NotThirteenDigits;
    QTest::newRow("fourteen digits") << u"01075440001080"_s << ThaiTaxId::Validity::NotThirteenDigits;
    QTest::newRow("empty") << QString() << ThaiTaxId::Validity::NotThirteenDigits;
    QTest::newRow("letter") << u"010754400010A"_s << ThaiTaxId::Validity::NotThirteenDigits;
    // Thai digit characters are refused rather than read as 0 to 9.
    QTest::newRow("Thai digits") << u"๐๑๐๗๕๔๔๐๐๐๑๐๘"_s << ThaiTaxId::Validity::NotThirteenDigits;
}

void TestThaiTaxId::check()
{
    QFETCH(QString, text);
    QFETCH(ThaiTaxId::Validity, expected);
    QCOMPARE(ThaiTaxId::check(text), expected);
}

QTEST_APPLESS_MAIN(TestThaiTaxId)
#include "tst_thai_tax_id.moc"
