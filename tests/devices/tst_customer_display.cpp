/*
 * Tests CustomerDisplay end to end over a PseudoTerminal. Settings in a temporary store choose the
 * port, the command set and whether the display starts switched on. A series of show calls is run,
 * and the exact bytes the terminal received are compared. Output is sent only while the display is
 * on, and switching on or off is persisted under ShowDSP. A failure log, emptied in init, collects
 * port errors and refused line parameters, and successful runs must leave it empty.
 */
#include "devices/customer_display.h"
#include "devices/serial_link.h"
#include "tests/devices/pseudo_terminal.h"
#include "tests/devices/temp_failure_log.h"
#include "tests/devices/temp_settings.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString Shop = u"Ombra Shop"_s;
const QByteArray Blanks40(40, ' ');
// Exactly 40 characters, a full screen, so it appears in the expected bytes without padding.
const QByteArray ThankYou = "THANK YOU. VISIT US AGAIN LATER, PLEASE.";

} // namespace

class TestCustomerDisplay : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void runsCashSale_data();
    void runsCashSale();
    void sendsNothingWhileSwitchedOff();
    void staysOnWhenPortIsMissing();
    void switchesOffWithClearScreen();
    void savesPortAsItRuns();
    void restoresStoredLineParameters_data();
    void restoresStoredLineParameters();

private:
    TempSettings m_settings;
    TempFailureLog m_log;
};

void TestCustomerDisplay::init()
{
    m_log.clear();
}

void TestCustomerDisplay::runsCashSale_data()
{
    QTest::addColumn<QString>("commandSet");
    QTest::addColumn<QByteArray>("expected");

    // The Thai name is 6 single bytes and " x2= 50.00" is 10, so 4 blanks pad the upper line to
    // 20. Only one TOTAL-only screen follows, although both a second showItem with empty item text
    // and showTotal are called.
    QTest::newRow("default factory")
        << u"0"_s
        << QByteArray("\x1b@  WELCOME TO ... \x1b" "DOmbra Shop"
                      "\x1bU\x1b@    \xb9\xe9\xd3\xbb\xc5\xd2 x2= 50.00\x1b" "D       TOTAL = 50.00"
                      "\x1b@       TOTAL = 50.00"
                      "\x1b@\x1b@" "CASH          100.00\x1b" "DCHANGE         50.00")
               + Blanks40 + ThankYou + "\x1b@** THIS IS CLOSED **\x1b" "DNEXT STATION, PLEASE";
    QTest::newRow("epson")
        << u"1"_s
        << QByteArray("\x0c   WELCOME TO ... \x0a\x0dOmbra Shop"
                      "\x0c    \xb9\xe9\xd3\xbb\xc5\xd2 x2= 50.00       TOTAL = 50.00"
                      "\x0c       TOTAL = 50.00"
                      "\x0c" "CASH          100.00CHANGE         50.00")
               + Blanks40 + ThankYou + "\x0c** THIS IS CLOSED **NEXT STATION, PLEASE";
}

void TestCustomerDisplay::runsCashSale()
{
    QFETCH(QString, commandSet);
    QFETCH(QByteArray, expected);

    PseudoTerminal terminal;
    QVERIFY(terminal.isOpen());
    const auto store = m_settings.withDevice(4, terminal.devicePath());
    // CommPort2 must match the device number given to withDevice. ShowDSP "1" makes start switch
    // the display on, and cCommand selects the command set under test.
    store->setText(SettingsStore::PropertiesSection, u"CommPort2"_s, u"4"_s);
    store->setText(SettingsStore::PropertiesSection, u"cCommand"_s, commandSet);
    store->setText(SettingsStore::PropertiesSection, u"ShowDSP"_s, u"1"_s);
    CustomerDisplay display(*store);
    QSignalSpy closed(&display.port(), &SerialLink::closed);

    display.start(Shop);
    QVERIFY(display.isOn());
    display.showItem(u"น้ำปลา"_s, u" x2= 50.00"_s, u"50.00"_s);
    display.showItem(u"8850999"_s, QString(), u"50.00"_s);
    display.showTotal(u"50.00"_s);
    display.showCashResult(u"100.00"_s, u"50.00"_s);
    display.showThanks();
    display.showClosed();

    // The closed screen ends the session, and the port is closed once afterwards.
    QTRY_COMPARE(closed.count(), 1);
    QCOMPARE(terminal.received(), expected);
    QVERIFY(m_log.text().isEmpty());
}

void TestCustomerDisplay::sendsNothingWhileSwitchedOff()
{
    PseudoTerminal terminal;
    // Device 2 is the display's default port. With ShowDSP unset, start leaves the display off, so
    // none of the calls below may open the port or log anything.
    const auto store = m_settings.withDevice(2, terminal.devicePath());
    CustomerDisplay display(*store);

    display.start(Shop);
    QVERIFY(!display.isOn());
    display.showItem(u"8850999"_s, u" x1= 5.00"_s, u"5.00"_s);
    display.showTotal(u"5.00"_s);
    display.showCardWait(u"5.00"_s);
    display.showCardResult(u"5.00"_s);
    display.showCashResult(u"5.00"_s, u"0.00"_s);
    display.showThanks();
    display.showStandby();
    display.showClosed();

    QVERIFY(!display.port().isOpen());
    QCOMPARE(terminal.received(), QByteArray());
    QVERIFY(m_log.text().isEmpty());
}

void TestCustomerDisplay::staysOnWhenPortIsMissing()
{
    const auto store = m_settings.withDevice(2, u"/nonexistent/ttyPOS"_s);
    CustomerDisplay display(*store);

    // switchOn still reports the display as on and stores ShowDSP "1" when the port cannot be
    // opened, logging the path instead; later show calls must not open the port.
    display.switchOn(Shop);
    QVERIFY(display.isOn());
    QCOMPARE(store->text(SettingsStore::PropertiesSection, u"ShowDSP"_s), u"1"_s);
    QVERIFY(m_log.text().contains(u"Opening the customer display on /nonexistent/ttyPOS"_s));

    display.showItem(u"8850999"_s, u" x1= 5.00"_s, u"5.00"_s);
    display.showTotal(u"5.00"_s);
    QVERIFY(!display.port().isOpen());
}

void TestCustomerDisplay::switchesOffWithClearScreen()
{
    PseudoTerminal terminal;
    const auto store = m_settings.withDevice(2, terminal.devicePath());
    CustomerDisplay display(*store);
    QSignalSpy closed(&display.port(), &SerialLink::closed);

    display.switchOn(Shop);
    // The command set is changed after switchOn. The welcome still uses the default factory codes,
    // but the final byte is the Epson form feed, so switchOff reads the current settings.
    display.settings().commandSet = DisplayCommandSet::Epson;
    display.switchOff();

    QVERIFY(!display.isOn());
    QCOMPARE(store->text(SettingsStore::PropertiesSection, u"ShowDSP"_s), u"0"_s);
    QTRY_COMPARE(closed.count(), 1);
    QCOMPARE(terminal.received(), QByteArray("\x1b@  WELCOME TO ... \x1b" "DOmbra Shop\x0c"));
}

void TestCustomerDisplay::savesPortAsItRuns()
{
    const auto store = m_settings.fresh();
    CustomerDisplay display(*store);
    QVERIFY(display.port().setPortNumber(5));
    // The lower-case parity letter is saved upper-case ("E"), as the Settings2 check shows.
    QVERIFY(display.port().setLineParameters(u"19200,e,7,2"_s));
    QVERIFY(display.port().setFlowControl(2));
    display.settings().port.echo = true;
    // Empty input keeps the default thank text, which is then saved under DSPThank.
    display.settings().takeThankText(QString());
    display.saveSettings();

    const QString &section = SettingsStore::PropertiesSection;
    QCOMPARE(store->text(section, u"CommPort2"_s), u"5"_s);
    QCOMPARE(store->text(section, u"Settings2"_s), u"19200,E,7,2"_s);
    QCOMPARE(store->text(section, u"Handshaking"_s), u"2"_s);
    QCOMPARE(store->text(section, u"Echo"_s), u"True"_s);
    QCOMPARE(store->text(section, u"DSPThank"_s), DisplaySettings::DefaultThankText);
    // CommPort belongs to the drawer, so saving the display must leave it unset.
    QCOMPARE(store->text(section, u"CommPort"_s), QString());
}

void TestCustomerDisplay::restoresStoredLineParameters_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("applied");
    QTest::addColumn<bool>("logged");

    QTest::newRow("two stop bits") << u"19200,N,8,2"_s << u"19200,N,8,2"_s << false;
    // "1.5" stop bits parse (see tst_line_parameters) but are not applied to the port here. The
    // port keeps 9600,N,8,1 and a message is logged.
    QTest::newRow("unsupported keeps start-up line") << u"9600,O,7,1.5"_s << u"9600,N,8,1"_s << true;
}

void TestCustomerDisplay::restoresStoredLineParameters()
{
    QFETCH(QString, stored);
    QFETCH(QString, applied);
    QFETCH(bool, logged);

    const auto store = m_settings.fresh();
    store->setText(SettingsStore::PropertiesSection, u"Settings2"_s, stored);
    CustomerDisplay display(*store);

    QCOMPARE(display.port().lineParameters(), applied);
    QCOMPARE(m_log.text().contains(u"Restoring the line parameters of the customer display"_s), logged);
}

QTEST_GUILESS_MAIN(TestCustomerDisplay)
#include "tst_customer_display.moc"
