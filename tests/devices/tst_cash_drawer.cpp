/*
 * Tests CashDrawer with a PseudoTerminal as the serial drawer port and an LpStandIn that records
 * the job and arguments passed to the print command. Each test builds settings in a temporary
 * store and constructs the drawer from that store and the LpStandIn command. It then triggers an
 * opening and checks which path fired (the serial link's closed signal or the printer's finished
 * signal) and what bytes each path received. Error messages are read back from a temporary failure
 * log, which init empties before every test.
 */
#include "devices/cash_drawer.h"
#include "devices/printer_drawer.h"
#include "devices/serial_link.h"
#include "tests/devices/lp_stand_in.h"
#include "tests/devices/pseudo_terminal.h"
#include "tests/devices/temp_failure_log.h"
#include "tests/devices/temp_settings.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Exact bytes expected as the print job whenever the drawer opens through the printer; compared
// byte for byte.
const QByteArray Pulse("\x1b\x70\x00\x19\xfa", 5);

} // namespace

class TestCashDrawer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void opensBySerialWithDrawerText();
    void opensByMode_data();
    void opensByMode();
    void storesChosenMode();
    void savesPortAsItRuns();
    void skipsMissingDrawerPort();

private:
    TempSettings m_settings;
    TempFailureLog m_log;
};

void TestCashDrawer::init()
{
    // Emptying the log keeps a message left by an earlier test from satisfying a contains() check
    // in a later one.
    m_log.clear();
}

void TestCashDrawer::opensBySerialWithDrawerText()
{
    PseudoTerminal terminal;
    QVERIFY(terminal.isOpen());
    // Port 1 is the drawer's default port number read from an empty store (see
    // tst_drawer_settings), so mapping it to the terminal routes the drawer's serial output there.
    const auto store = m_settings.withDevice(1, terminal.devicePath());
    // The drawer text is a Thai character followed by a control character. The expected bytes
    // below show each character arriving as one byte, not as multi-byte UTF-8.
    store->setText(SettingsStore::SettingsSection, u"DrawControl"_s, u"ก\x07"_s);
    const LpStandIn lp;
    CashDrawer drawer(*store, lp.command());
    QSignalSpy closed(&drawer.port(), &SerialLink::closed);

    drawer.openBySerial();
    // The port is already shut when openBySerial returns. QTRY_COMPARE then polls the event loop,
    // so a closed signal delivered after the call is still counted.
    QVERIFY(!drawer.port().isOpen());
    QTRY_COMPARE(closed.count(), 1);
    QCOMPARE(terminal.received(), QByteArray("\xa1\x07"));
}

void TestCashDrawer::opensByMode_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QByteArray>("serial");
    QTest::addColumn<QByteArray>("printerJob");

    // In each printer row, exactly one Pulse job is expected across the openAutomatically and
    // openNow calls. Mode 2 sends the default drawer text "0" once per call, giving "00" on the
    // serial line with a single close.
    QTest::newRow("1 do not open: printer on command only") << u"1"_s << QByteArray() << Pulse;
    QTest::newRow("2 on payment: serial both times") << u"2"_s << QByteArray("00") << QByteArray();
    QTest::newRow("3 printer direct") << u"3"_s << QByteArray() << Pulse;
    QTest::newRow("4 printer via form") << u"4"_s << QByteArray() << Pulse;
}

void TestCashDrawer::opensByMode()
{
    QFETCH(QString, mode);
    QFETCH(QByteArray, serial);
    QFETCH(QByteArray, printerJob);

    PseudoTerminal terminal;
    const auto store = m_settings.withDevice(1, terminal.devicePath());
    store->setText(SettingsStore::SettingsSection, u"OpenDrawer"_s, mode);
    const LpStandIn lp;
    CashDrawer drawer(*store, lp.command());
    // This printer name becomes the -d argument checked at the end of the test.
    drawer.setReceiptPrinter(u"Receipt"_s);
    QSignalSpy printed(&drawer.printer(), &PrinterDrawer::finished);
    QSignalSpy closed(&drawer.port(), &SerialLink::closed);

    drawer.openAutomatically();
    drawer.openNow();

    const bool bySerial = !serial.isEmpty();
    // Waiting on the sum lets the test continue once either path has finished; the next lines then
    // check which one it was.
    QTRY_COMPARE(closed.count() + printed.count(), 1);
    QCOMPARE(closed.count(), bySerial ? 1 : 0);
    QCOMPARE(terminal.received(), serial);
    QCOMPARE(lp.job(), printerJob);
    if (!bySerial)
        QCOMPARE(lp.arguments(), QByteArray("-d\nReceipt\n-o\nraw\n"));
}

void TestCashDrawer::storesChosenMode()
{
    const auto store = m_settings.fresh();
    const LpStandIn lp;
    CashDrawer drawer(*store, lp.command());
    // A fresh store gives OpenOnPayment; setMode writes the mode number ("1" for DoNotOpen) to the
    // store at once, without saveSettings.
    QCOMPARE(drawer.mode(), DrawerMode::OpenOnPayment);

    drawer.setMode(DrawerMode::DoNotOpen);
    QCOMPARE(drawer.mode(), DrawerMode::DoNotOpen);
    QCOMPARE(store->text(SettingsStore::SettingsSection, u"OpenDrawer"_s), u"1"_s);
}

void TestCashDrawer::savesPortAsItRuns()
{
    const auto store = m_settings.fresh();
    const LpStandIn lp;
    CashDrawer drawer(*store, lp.command());
    QVERIFY(drawer.port().setPortNumber(3));
    QVERIFY(drawer.port().setLineParameters(u"4800,O,8,1"_s));
    // Blank input keeps the default drawer text "0", which saveSettings writes under DrawControl.
    drawer.settings().takeControlText(u"   "_s);
    drawer.saveSettings();

    QCOMPARE(store->text(SettingsStore::PropertiesSection, u"CommPort"_s), u"3"_s);
    QCOMPARE(store->text(SettingsStore::PropertiesSection, u"Settings"_s), u"4800,O,8,1"_s);
    QCOMPARE(store->text(SettingsStore::PropertiesSection, u"Handshaking"_s), u"0"_s);
    QCOMPARE(store->text(SettingsStore::SettingsSection, u"DrawControl"_s), u"0"_s);
    // CommPort2 belongs to the customer display, so saving the drawer must leave it unset.
    QCOMPARE(store->text(SettingsStore::PropertiesSection, u"CommPort2"_s), QString());
}

void TestCashDrawer::skipsMissingDrawerPort()
{
    // With a device path that does not exist, openAutomatically must leave the port closed and log
    // a message naming the path.
    const auto store = m_settings.withDevice(1, u"/nonexistent/ttyDrawer"_s);
    const LpStandIn lp;
    CashDrawer drawer(*store, lp.command());

    drawer.openAutomatically();
    QVERIFY(!drawer.port().isOpen());
    QVERIFY(m_log.text().contains(u"Opening the cash drawer on /nonexistent/ttyDrawer"_s));
}

QTEST_GUILESS_MAIN(TestCashDrawer)
#include "tst_cash_drawer.moc"
