/*
 * Tests LineParameters, the value for text of the form speed,parity,data bits,stop bits. parse
 * returns an empty result for malformed text. A parsed value exposes each field, writes canonical
 * text and maps parity, data bits and stop bits to QSerialPort values. compose builds the same
 * canonical text from the separate strings chosen in a window, so both paths must agree.
 */
#include "devices/line_parameters.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestLineParameters : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundTrips_data();
    void roundTrips();
    void refusesMalformedText_data();
    void refusesMalformedText();
    void composesWindowChoices_data();
    void composesWindowChoices();
    void mapsToSerialPort_data();
    void mapsToSerialPort();
};

void TestLineParameters::roundTrips_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("speed");
    QTest::addColumn<QString>("parityEntry");
    QTest::addColumn<int>("dataBits");
    QTest::addColumn<QString>("stopBits");
    QTest::addColumn<QString>("written");

    // parityEntry is the full parity word, and written is the canonical text toText must give
    // back.
    QTest::newRow("start-up line") << u"9600,N,8,1"_s << 9600 << u"None"_s << 8 << u"1"_s << u"9600,N,8,1"_s;
    QTest::newRow("odd, one and a half") << u"9600,O,7,1.5"_s << 9600 << u"Odd"_s << 7 << u"1.5"_s
                                         << u"9600,O,7,1.5"_s;
    QTest::newRow("mark") << u"110,M,5,2"_s << 110 << u"Mark"_s << 5 << u"2"_s << u"110,M,5,2"_s;
    QTest::newRow("space, four bits") << u"256000,S,4,1.5"_s << 256000 << u"Space"_s << 4 << u"1.5"_s
                                      << u"256000,S,4,1.5"_s;
    // Parsing upper-cases the parity letter and trims surrounding blanks, so written differs from
    // the input in these rows.
    QTest::newRow("lower-case parity") << u"115200,e,8,1"_s << 115200 << u"Even"_s << 8 << u"1"_s
                                       << u"115200,E,8,1"_s;
    QTest::newRow("blanks around") << u" 19200,N,8,2 "_s << 19200 << u"None"_s << 8 << u"2"_s << u"19200,N,8,2"_s;
}

void TestLineParameters::roundTrips()
{
    QFETCH(QString, text);
    QFETCH(int, speed);
    QFETCH(QString, parityEntry);
    QFETCH(int, dataBits);
    QFETCH(QString, stopBits);
    QFETCH(QString, written);

    const auto parameters = LineParameters::parse(text);
    QVERIFY(parameters);
    QCOMPARE(parameters->speed(), speed);
    QCOMPARE(parameters->parityEntry(), parityEntry);
    QCOMPARE(parameters->dataBits(), dataBits);
    QCOMPARE(parameters->stopBitsText(), stopBits);
    QCOMPARE(parameters->toText(), written);
    // Rebuilding the text from the parsed fields through compose must give the same canonical text
    // as toText.
    const QString composed = LineParameters::compose(QString::number(speed), parityEntry, QString::number(dataBits),
                                                     stopBits);
    QCOMPARE(composed, written);
}

void TestLineParameters::refusesMalformedText_data()
{
    QTest::addColumn<QString>("text");

    // Refused: fewer than four fields, separators other than commas, an unknown parity letter, 9
    // data bits, 3 stop bits, and a speed that is not a positive whole number.
    QTest::newRow("empty") << QString();
    QTest::newRow("no stop bits") << u"9600,N,8"_s;
    QTest::newRow("semicolons") << u"9600;N;8;1"_s;
    QTest::newRow("unknown parity") << u"9600,X,8,1"_s;
    QTest::newRow("nine data bits") << u"9600,N,9,1"_s;
    QTest::newRow("three stop bits") << u"9600,N,8,3"_s;
    QTest::newRow("speed not a number") << u"fast,N,8,1"_s;
    QTest::newRow("speed zero") << u"0,N,8,1"_s;
    QTest::newRow("point in the speed") << u"9600.5,N,8,1"_s;
}

void TestLineParameters::refusesMalformedText()
{
    QFETCH(QString, text);

    QVERIFY(!LineParameters::parse(text));
}

void TestLineParameters::composesWindowChoices_data()
{
    QTest::addColumn<QString>("speed");
    QTest::addColumn<QString>("parity");
    QTest::addColumn<QString>("dataBits");
    QTest::addColumn<QString>("stopBits");
    QTest::addColumn<QString>("expected");

    // compose trims each piece and turns the parity word into its letter: Odd gives O, Space gives
    // S.
    QTest::newRow("trimmed") << u" 9600 "_s << u"Odd"_s << u" 7"_s << u"1.5 "_s << u"9600,O,7,1.5"_s;
    QTest::newRow("space") << u"4800"_s << u"Space"_s << u"8"_s << u"2"_s << u"4800,S,8,2"_s;
}

void TestLineParameters::composesWindowChoices()
{
    QFETCH(QString, speed);
    QFETCH(QString, parity);
    QFETCH(QString, dataBits);
    QFETCH(QString, stopBits);
    QFETCH(QString, expected);

    QCOMPARE(LineParameters::compose(speed, parity, dataBits, stopBits), expected);
}

void TestLineParameters::mapsToSerialPort_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSerialPort::Parity>("parity");
    QTest::addColumn<int>("dataBits");
    QTest::addColumn<QSerialPort::StopBits>("stopBits");

    QTest::newRow("none") << u"9600,N,8,1"_s << QSerialPort::NoParity << int(QSerialPort::Data8)
                          << QSerialPort::OneStop;
    QTest::newRow("even") << u"9600,E,7,2"_s << QSerialPort::EvenParity << int(QSerialPort::Data7)
                          << QSerialPort::TwoStop;
    QTest::newRow("odd") << u"9600,O,6,1.5"_s << QSerialPort::OddParity << int(QSerialPort::Data6)
                         << QSerialPort::OneAndHalfStop;
    QTest::newRow("mark") << u"9600,M,5,1"_s << QSerialPort::MarkParity << int(QSerialPort::Data5)
                          << QSerialPort::OneStop;
    // 4 data bits parse but have no QSerialPort value, so qtDataBits is empty and reads as 0
    // below.
    QTest::newRow("space, four bits unsupported") << u"9600,S,4,1"_s << QSerialPort::SpaceParity << 0
                                                  << QSerialPort::OneStop;
}

void TestLineParameters::mapsToSerialPort()
{
    QFETCH(QString, text);
    QFETCH(QSerialPort::Parity, parity);
    QFETCH(int, dataBits);
    QFETCH(QSerialPort::StopBits, stopBits);

    const auto parameters = LineParameters::parse(text);
    QVERIFY(parameters);
    QCOMPARE(parameters->qtParity(), parity);
    // value_or(0) turns an empty qtDataBits into 0 so that one comparison covers every row.
    QCOMPARE(int(parameters->qtDataBits().value_or(QSerialPort::DataBits(0))), dataBits);
    QCOMPARE(parameters->qtStopBits(), stopBits);
}

QTEST_GUILESS_MAIN(TestLineParameters)
#include "tst_line_parameters.moc"
