/*
 * Checks the string helpers of PlaceNames without a database: provincePart pads a province code to
 * two digits, and the box-text helpers put a leading word before a province or district name. Code
 * 10 and its districts take words of their own, code 72 behaves like any other province, and a
 * name that already carries the minor-district word is left as it is.
 */
#include "customers/place_names.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestPlaceNames : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void provincePart_data();
    void provincePart();
    void provinceBoxText_data();
    void provinceBoxText();
    void districtBoxText_data();
    void districtBoxText();
};

void TestPlaceNames::provincePart_data()
{
    QTest::addColumn<QString>("provinceCode");
    QTest::addColumn<QString>("expected");
    // "5" becomes "05", so a code stored without its leading zero still matches two-digit
    // prefixes.
    QTest::newRow("one digit gets a leading zero") << u"5"_s << u"05"_s;
    QTest::newRow("two digits unchanged") << u"50"_s << u"50"_s;
    QTest::newRow("Bangkok") << u"10"_s << u"10"_s;
}

void TestPlaceNames::provincePart()
{
    QFETCH(QString, provinceCode);
    QFETCH(QString, expected);
    QCOMPARE(PlaceNames::provincePart(provinceCode), expected);
}

void TestPlaceNames::provinceBoxText_data()
{
    QTest::addColumn<QString>("provinceCode");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("province") << u"50"_s << u"เชียงใหม่"_s << u"จังหวัดเชียงใหม่"_s;
    // Province 10 gets no word before its name.
    QTest::newRow("Bangkok has no province word") << u"10"_s << u"กรุงเทพมหานคร"_s << u"กรุงเทพมหานคร"_s;
    QTest::newRow("code 72 is an ordinary province") << u"72"_s << u"สุพรรณบุรี"_s << u"จังหวัดสุพรรณบุรี"_s;
}

void TestPlaceNames::provinceBoxText()
{
    QFETCH(QString, provinceCode);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(PlaceNames::provinceBoxText(provinceCode, name), expected);
}

void TestPlaceNames::districtBoxText_data()
{
    QTest::addColumn<QString>("districtCode");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    // Districts under 10 take a different leading word from districts elsewhere.
    QTest::newRow("Bangkok district") << u"1001"_s << u"พระนคร"_s << u"เขตพระนคร"_s;
    QTest::newRow("district elsewhere") << u"5001"_s << u"เมืองเชียงใหม่"_s << u"อำเภอเมืองเชียงใหม่"_s;
    // A name already starting with the minor-district word is shown unchanged rather than given a
    // second prefix.
    QTest::newRow("minor district unchanged") << u"5025"_s << u"กิ่งอำเภอดอยหล่อ"_s << u"กิ่งอำเภอดอยหล่อ"_s;
    // Code 72 shows that only 10 is treated specially; its district gets the ordinary prefix.
    QTest::newRow("code 72 district is an amphoe") << u"7201"_s << u"เมืองสุพรรณบุรี"_s << u"อำเภอเมืองสุพรรณบุรี"_s;
}

void TestPlaceNames::districtBoxText()
{
    QFETCH(QString, districtCode);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(PlaceNames::districtBoxText(districtCode, name), expected);
}

QTEST_GUILESS_MAIN(TestPlaceNames)
#include "tst_place_names.moc"
