/*
 * Tests the byte-building layer that needs no device. DisplayLine helpers fit text into
 * 20-character lines or 40-character screens, and DisplayMessages::itemText formats the quantity
 * suffix. DisplayMessages builds each screen for a given command set. The default factory set uses
 * escape sequences to clear and to move to the lower line, while Epson clears with a form feed
 * and, except in the welcome screen, puts the two lines back to back.
 */
#include "devices/display_line.h"
#include "devices/display_messages.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Byte sequences the expected rows are built from; the rows show where each one appears.
const QByteArray Clear = "\x1b\x40";
const QByteArray Lower = "\x1b\x44";
const QByteArray BeforeItem = "\x1b\x55";
const QByteArray FormFeed = "\x0c";
const QByteArray Blanks40(40, ' ');

const DisplayMessages Factory(DisplayCommandSet::DefaultFactory);
const DisplayMessages Epson(DisplayCommandSet::Epson);

} // namespace

class TestDisplayMessages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fitsLines_data();
    void fitsLines();
    void composesItemText_data();
    void composesItemText();
    void composesMessages_data();
    void composesMessages();
};

void TestDisplayMessages::fitsLines_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("expected");

    using namespace DisplayLine;
    // rightKeepEnd right-aligns into 20, so "abc" gets 17 blanks. At 21 characters the first is
    // dropped, while rightKeepStart drops the last.
    QTest::newRow("keep end, short") << rightKeepEnd("abc") << QByteArray(17, ' ') + "abc";
    QTest::newRow("keep end, 20") << rightKeepEnd("12345678901234567890") << QByteArray("12345678901234567890");
    QTest::newRow("keep end, 21") << rightKeepEnd("x12345678901234567890") << QByteArray("12345678901234567890");
    QTest::newRow("keep start, 21") << rightKeepStart("12345678901234567890x") << QByteArray("12345678901234567890");
    // labelledAmount puts the label left and the amount right in 20: CASH (4) plus 1,000.00 (8)
    // leaves 8 blanks. If label plus amount exceeds 20, the label is dropped and the amount stands
    // alone, unpadded. Beyond 20, only its last 20 characters are kept.
    QTest::newRow("cash") << labelledAmount("CASH", "1,000.00") << QByteArray("CASH        1,000.00");
    QTest::newRow("cash, 16-character amount") << labelledAmount("CASH", "1,000,000,000.00")
                                               << QByteArray("CASH1,000,000,000.00");
    QTest::newRow("cash, 17-character amount stands alone") << labelledAmount("CASH", "10,000,000,000.00")
                                                            << QByteArray("10,000,000,000.00");
    QTest::newRow("change, 14-character amount") << labelledAmount("CHANGE", "100,000,000.00")
                                                 << QByteArray("CHANGE100,000,000.00");
    QTest::newRow("change, 15-character amount stands alone") << labelledAmount("CHANGE", "1,000,000,000.00")
                                                              << QByteArray("1,000,000,000.00");
    QTest::newRow("amount of 21 keeps its end") << labelledAmount("CASH", "1,000,000,000,000.00X")
                                                << QByteArray(",000,000,000,000.00X");
    // wholeScreen right-aligns into 40, so 39 characters get one blank.
    QTest::newRow("screen, 39") << wholeScreen(QByteArray(39, 'a')) << " " + QByteArray(39, 'a');
}

void TestDisplayMessages::fitsLines()
{
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, expected);

    QCOMPARE(line, expected);
}

void TestDisplayMessages::composesItemText_data()
{
    QTest::addColumn<double>("quantity");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("expected");

    // The quantity is written without trailing zeros or exponent, after " x", and followed by "= "
    // and the amount. double(1.1f) is not exactly 1.1 but still prints as 1.1, and 12345678 stays
    // in plain digits.
    QTest::newRow("whole") << 2.0 << u"1,250.00"_s << u" x2= 1,250.00"_s;
    QTest::newRow("half") << 1.5 << u"15.00"_s << u" x1.5= 15.00"_s;
    QTest::newRow("single precision") << double(1.1f) << u"11.00"_s << u" x1.1= 11.00"_s;
    QTest::newRow("twelve million in plain digits") << 12345678.0 << u"1.00"_s << u" x12345678= 1.00"_s;
    QTest::newRow("weighed") << 2.505 << u"4.98"_s << u" x2.505= 4.98"_s;
    QTest::newRow("small fraction") << 0.005 << u"0.01"_s << u" x0.005= 0.01"_s;
    QTest::newRow("negative") << -3.0 << u"-30.00"_s << u" x-3= -30.00"_s;
}

void TestDisplayMessages::composesItemText()
{
    QFETCH(double, quantity);
    QFETCH(QString, amount);
    QFETCH(QString, expected);

    QCOMPARE(DisplayMessages::itemText(quantity, amount), expected);
}

void TestDisplayMessages::composesMessages_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("clear, factory") << Factory.clear() << Clear;
    QTest::newRow("clear, epson") << Epson.clear() << FormFeed;

    QTest::newRow("welcome, factory") << Factory.welcome(u"Ombra Shop"_s)
                                      << Clear + "  WELCOME TO ... " + Lower + "Ombra Shop";
    QTest::newRow("welcome, epson") << Epson.welcome(u"Ombra Shop"_s)
                                    << FormFeed + "   WELCOME TO ... " + "\x0a\x0d" + "Ombra Shop";
    QTest::newRow("welcome, long shop name cut to 20")
        << Factory.welcome(u"Ombra Minimart Bangkok Branch"_s) << Clear + "  WELCOME TO ... " + Lower + "Ombra Minimart Bangk";
    QTest::newRow("welcome, shop name of 20 kept")
        << Epson.welcome(u"Ombra Minimart Bangk"_s) << FormFeed + "   WELCOME TO ... \x0a\x0dOmbra Minimart Bangk";

    // The default factory item screen starts with BeforeItem before Clear. Code plus item text is
    // 17 characters, so 3 blanks lead the upper line, and the lower line is "TOTAL = " plus the
    // total, right-aligned.
    QTest::newRow("item, factory") << Factory.item(u"8850999"_s, u" x2= 50.00"_s, u"150.00"_s)
                                   << BeforeItem + Clear + "   8850999 x2= 50.00" + Lower + "      TOTAL = 150.00";
    QTest::newRow("item, epson") << Epson.item(u"8850999"_s, u" x2= 50.00"_s, u"150.00"_s)
                                 << FormFeed + "   8850999 x2= 50.00" + "      TOTAL = 150.00";
    QTest::newRow("item, thai name in windows-874")
        << Epson.item(u"น้ำปลา"_s, u" x1= 25.00"_s, u"25.00"_s)
        << FormFeed + "    \xb9\xe9\xd3\xbb\xc5\xd2 x1= 25.00" + "       TOTAL = 25.00";
    // Code plus item text is 33 characters, so only the last 20 ("O 325ML x2= 1,250.00") remain.
    QTest::newRow("item, long text keeps its last 20")
        << Factory.item(u"COCA COLA ZERO 325ML"_s, u" x2= 1,250.00"_s, u"1,250.00"_s)
        << BeforeItem + Clear + "O 325ML x2= 1,250.00" + Lower + "    TOTAL = 1,250.00";
    // On the item screen an over-long total line keeps its end, whereas total() below keeps the
    // start of the same kind of text.
    QTest::newRow("item, long total keeps its last 20")
        << Epson.item(u"A"_s, u" x1= 5.00"_s, u"1,234,567,890.00"_s)
        << FormFeed + "          A x1= 5.00" + "L = 1,234,567,890.00";

    QTest::newRow("total, factory") << Factory.total(u"1,250.00"_s) << Clear + "    TOTAL = 1,250.00";
    QTest::newRow("total, epson") << Epson.total(u"1,250.00"_s) << FormFeed + "    TOTAL = 1,250.00";
    QTest::newRow("total, long total keeps its first 20")
        << Epson.total(u"1,234,567,890.00"_s) << FormFeed + "TOTAL = 1,234,567,89";

    QTest::newRow("card wait, factory") << Factory.cardWait(u"99.50"_s)
                                        << Clear + "       TOTAL = 99.50" + Lower + "Processing Pls, Wait";
    QTest::newRow("card wait, epson") << Epson.cardWait(u"99.50"_s)
                                      << FormFeed + "       TOTAL = 99.50" + "Processing Pls, Wait";

    // The default factory cash and card results begin with two Clear sequences, while Epson uses
    // one form feed.
    QTest::newRow("cash result, factory") << Factory.cashResult(u"1,000.00"_s, u"250.00"_s)
                                          << Clear + Clear + "CASH        1,000.00" + Lower + "CHANGE        250.00";
    QTest::newRow("cash result, epson") << Epson.cashResult(u"1,000.00"_s, u"0.00"_s)
                                        << FormFeed + "CASH        1,000.00" + "CHANGE          0.00";

    QTest::newRow("card result, factory") << Factory.cardResult(u"99.50"_s)
                                          << Clear + Clear + "       Credit Card  " + Lower + "         NET = 99.50";
    // An over-long NET line keeps its first 20 characters, cutting the amount after the last
    // group.
    QTest::newRow("card result, epson") << Epson.cardResult(u"1,234,567,890.00"_s)
                                        << FormFeed + "       Credit Card  " + "NET = 1,234,567,890.";

    const QString thanks40 = u"THANK YOU. VISIT US AGAIN LATER, PLEASE."_s;
    // Thanks sends a blank 40-character screen, then the text right-aligned in 40. "THANK YOU" (9)
    // gets 31 blanks, and text over 40 keeps its first 40.
    QTest::newRow("thanks, short text padded to 40") << Factory.thanks(u"THANK YOU"_s)
                                                     << Blanks40 + QByteArray(31, ' ') + "THANK YOU";
    QTest::newRow("thanks, 40 characters without blanks") << Epson.thanks(thanks40) << Blanks40 + thanks40.toLatin1();
    QTest::newRow("thanks, 41 characters cut to 40") << Factory.thanks(thanks40 + u'!')
                                                     << Blanks40 + thanks40.toLatin1();
    // Standby sends two blank screens, then the 35-character text with 5 leading blanks.
    QTest::newRow("standby") << Epson.standby(u"NOW... WE ARE READY TO SERVICE YOU."_s)
                             << Blanks40 + Blanks40 + "     NOW... WE ARE READY TO SERVICE YOU.";

    QTest::newRow("closed, factory") << Factory.closed()
                                     << Clear + "** THIS IS CLOSED **" + Lower + "NEXT STATION, PLEASE";
    QTest::newRow("closed, epson") << Epson.closed() << FormFeed + "** THIS IS CLOSED **NEXT STATION, PLEASE";
}

void TestDisplayMessages::composesMessages()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, expected);

    QCOMPARE(bytes, expected);
}

QTEST_GUILESS_MAIN(TestDisplayMessages)
#include "tst_display_messages.moc"
