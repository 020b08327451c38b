#include "money.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestMoney : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parsesText_data();
    void parsesText();
    void roundsHalvesAwayFromZero_data();
    void roundsHalvesAwayFromZero();
    void multipliesWithoutBinaryDrift_data();
    void multipliesWithoutBinaryDrift();
    void readsDatabaseValues_data();
    void readsDatabaseValues();
};

void TestMoney::parsesText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qint64>("units");

    QTest::newRow("whole") << u"107"_s << true << qint64(1070000);
    QTest::newRow("grouped negative") << u"-1,234.5"_s << true << qint64(-12345000);
    QTest::newRow("blanks") << u" 0.25 "_s << true << qint64(2500);
    QTest::newRow("fifth decimal rounds") << u"0.00005"_s << true << qint64(1);
    QTest::newRow("leading point") << u".5"_s << true << qint64(5000);
    QTest::newRow("letters") << u"12a"_s << false << qint64(0);
    QTest::newRow("empty") << QString() << false << qint64(0);
    QTest::newRow("thai digits refused") << u"๑๒"_s << false << qint64(0);
}

void TestMoney::parsesText()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(qint64, units);

    const auto money = Money::fromString(text);
    QCOMPARE(money.has_value(), valid);
    if (valid)
        QCOMPARE(money->scaled(), units);
}

void TestMoney::roundsHalvesAwayFromZero_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("expected");

    QTest::newRow("2.675 up") << 2.675 << 2 << u"2.68"_s;
    QTest::newRow("-2.675 down") << -2.675 << 2 << u"-2.68"_s;
    QTest::newRow("0.5 to whole") << 0.5 << 0 << u"1"_s;
    QTest::newRow("1.005 up") << 1.005 << 2 << u"1.01"_s;
    QTest::newRow("below half") << 1.0049 << 2 << u"1.00"_s;
}

void TestMoney::roundsHalvesAwayFromZero()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, expected);

    QCOMPARE(Money::fromDouble(value).toString(decimals), expected);
}

void TestMoney::multipliesWithoutBinaryDrift_data()
{
    QTest::addColumn<QString>("amount");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QString>("expected");

    QTest::newRow("single quantity 0.1") << u"100"_s << double(0.1f) << u"10.0000"_s;
    QTest::newRow("three at 19.99") << u"19.99"_s << 3.0 << u"59.9700"_s;
    QTest::newRow("half unit rounds away") << u"0.0001"_s << 0.5 << u"0.0001"_s;
}

void TestMoney::multipliesWithoutBinaryDrift()
{
    QFETCH(QString, amount);
    QFETCH(double, factor);
    QFETCH(QString, expected);

    QCOMPARE(Money::fromString(amount)->times(factor).toString(4), expected);
}

void TestMoney::readsDatabaseValues_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("null") << QVariant() << u"0.0000"_s;
    QTest::newRow("double") << QVariant(12.34) << u"12.3400"_s;
    QTest::newRow("integer") << QVariant(7) << u"7.0000"_s;
    QTest::newRow("numeric text") << QVariant(u"99.9950"_s) << u"99.9950"_s;
}

void TestMoney::readsDatabaseValues()
{
    QFETCH(QVariant, value);
    QFETCH(QString, expected);

    QCOMPARE(Money::fromVariant(value).toString(4), expected);
}

QTEST_GUILESS_MAIN(TestMoney)
#include "tst_money.moc"
