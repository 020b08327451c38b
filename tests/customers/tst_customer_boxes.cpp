/*
 * Data-driven checks of three customer form helpers. CustomerBoxes::numberOrZero keeps numeric
 * text, including comma-grouped amounts, and turns empty or non-numeric text into "0".
 * CustomerBoxes::remaining subtracts the used amount from a line as Money. PrintedAddress::of
 * splits a street address, sub-district, district, province and postcode into two printed lines
 * plus a province line.
 */
#include "customers/customer_boxes.h"
#include "customers/printed_address.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestCustomerBoxes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void numberOrZero_data();
    void numberOrZero();
    void remaining_data();
    void remaining();
    void printedAddress_data();
    void printedAddress();
};

void TestCustomerBoxes::numberOrZero_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("number") << u"12"_s << u"12"_s;
    QTest::newRow("amount with comma") << u"1,500.50"_s << u"1,500.50"_s;
    QTest::newRow("empty") << QString() << u"0"_s;
    QTest::newRow("text") << u"สิบ"_s << u"0"_s;
}

void TestCustomerBoxes::numberOrZero()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QCOMPARE(CustomerBoxes::numberOrZero(typed), kept);
}

void TestCustomerBoxes::remaining_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("used");
    QTest::addColumn<qint64>("expectedBaht");
    // Text on either side counts as zero: 5,000 − 1,200 = 3,800, an empty used gives 500 − 0 =
    // 500, and a text line gives 0 − 100 = −100; nothing clamps a negative result.
    QTest::newRow("line less used") << u"5,000"_s << u"1200"_s << qint64(3800);
    QTest::newRow("used above the line") << u"500"_s << u"700"_s << qint64(-200);
    QTest::newRow("empty used") << u"500"_s << QString() << qint64(500);
    QTest::newRow("text line") << u"มาก"_s << u"100"_s << qint64(-100);
}

void TestCustomerBoxes::remaining()
{
    QFETCH(QString, line);
    QFETCH(QString, used);
    QFETCH(qint64, expectedBaht);
    QCOMPARE(CustomerBoxes::remaining(line, used), Money::fromBaht(expectedBaht));
}

void TestCustomerBoxes::printedAddress_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("line1");
    QTest::addColumn<QString>("line2");
    const QString short39 = QString(39, u'ก');
    const QString long40 = QString(40, u'ก');
    QTest::newRow("39 characters keep the sub-district")
        << short39 << short39 + u" ตำบลช้างเผือก"_s << u"อำเภอเมืองเชียงใหม่ จังหวัดเชียงใหม่ 50300"_s;
    QTest::newRow("40 characters move it to line 2")
        << long40 << long40 << u"ตำบลช้างเผือก อำเภอเมืองเชียงใหม่ จังหวัดเชียงใหม่ 50300"_s;
}

void TestCustomerBoxes::printedAddress()
{
    QFETCH(QString, address);
    QFETCH(QString, line1);
    QFETCH(QString, line2);
    const PrintedAddress printed = PrintedAddress::of(address, u"ตำบลช้างเผือก"_s, u"อำเภอเมืองเชียงใหม่"_s,
                                                      u"จังหวัดเชียงใหม่"_s, u"50300"_s);
    QCOMPARE(printed.line1, line1);
    QCOMPARE(printed.line2, line2);
    // The province line joins province and postcode with two spaces, whichever line the
    // sub-district lands on.
    QCOMPARE(printed.province, u"จังหวัดเชียงใหม่  50300"_s);
}

QTEST_GUILESS_MAIN(TestCustomerBoxes)
#include "tst_customer_boxes.moc"
