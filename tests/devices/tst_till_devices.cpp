/*
 * Tests TillDevices, which holds the customer display and cash drawer over one settings store and
 * ties them to the sales screen. Opening the sales screen reloads both devices from the store and
 * drops unsaved changes; if the display is on, it then sends a greeting with the shop name.
 * Closing the sales screen sends a closing screen and closes the port. switchDisplay turns the
 * display on or off at any time, greets with the name from the latest opening and stores the
 * ShowDSP choice.
 */
#include "devices/cash_drawer.h"
#include "devices/customer_display.h"
#include "devices/serial_link.h"
#include "devices/till_devices.h"
#include "tests/devices/pseudo_terminal.h"
#include "tests/devices/temp_failure_log.h"
#include "tests/devices/temp_settings.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString Properties = SettingsStore::PropertiesSection;
const QString Shop = u"Ombra Shop"_s;
// The bytes expected when the sales screen closes while the display is on; the quoted literal is
// split so that the letter D is not read as a hex digit of the escape.
const QByteArray Closed = "\x1b@** THIS IS CLOSED **\x1b" "DNEXT STATION, PLEASE";

// The greeting of the default command set.
QByteArray welcome(const QString &shop)
{
    // toLatin1 matches the device encoding only for ASCII names, which both shop names here are.
    return "\x1b@  WELCOME TO ... \x1b" "D" + shop.toLatin1();
}

} // namespace

class TestTillDevices : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void salesScreenStartsFromStoredChoices();
    void displayGreetsWithTheOpenScreensShop_data();
    void displayGreetsWithTheOpenScreensShop();

private:
    TempSettings m_settings;
    TempFailureLog m_log;
};

void TestTillDevices::init()
{
    m_log.clear();
}

void TestTillDevices::salesScreenStartsFromStoredChoices()
{
    PseudoTerminal terminal;
    QVERIFY(terminal.isOpen());
    auto store = m_settings.withDevice(4, terminal.devicePath());
    // CommPort2 chooses port 4, the port mapped to the terminal, and ShowDSP 1 starts the display
    // on.
    store->setText(Properties, u"CommPort2"_s, u"4"_s);
    store->setText(Properties, u"ShowDSP"_s, u"1"_s);
    // The drawer's mode and control text are read from the settings section, not the properties
    // section.
    store->setText(SettingsStore::SettingsSection, u"OpenDrawer"_s, u"1"_s);
    store->setText(SettingsStore::SettingsSection, u"DrawControl"_s, u"X"_s);
    TillDevices devices(*store);
    // Clicked in a settings window that was then cancelled: the next sales screen forgets it.
    devices.display().settings().commandSet = DisplayCommandSet::Epson;
    // An unsaved flow control change is also expected to fall back to the stored value, 0.
    QVERIFY(devices.display().port().setFlowControl(1));

    devices.salesScreenOpened(Shop);
    QVERIFY(devices.display().isOn());
    QCOMPARE(devices.display().settings().commandSet, DisplayCommandSet::DefaultFactory);
    QCOMPARE(devices.display().port().flowControl(), 0);
    QCOMPARE(devices.drawer().mode(), DrawerMode::DoNotOpen);
    QCOMPARE(devices.drawer().settings().controlText, u"X"_s);

    QSignalSpy closed(&devices.display().port(), &SerialLink::closed);
    devices.salesScreenClosed();
    QVERIFY(!devices.display().port().isOpen());
    QTRY_COMPARE(closed.count(), 1);
    // Exactly the greeting and then the closing screen arrive, in that order.
    QCOMPARE(terminal.received(), welcome(Shop) + Closed);
}

void TestTillDevices::displayGreetsWithTheOpenScreensShop_data()
{
    QTest::addColumn<QStringList>("openings");

    QTest::newRow("first opening") << QStringList{Shop};
    // The second opening carries a different name, standing for a renamed shop.
    QTest::newRow("opened again after the shop was renamed") << QStringList{Shop, u"Sukjai Minimart"_s};
}

// 3.11 greets with the English name the sales screen opened with, and switching off is stored.
void TestTillDevices::displayGreetsWithTheOpenScreensShop()
{
    QFETCH(QStringList, openings);

    PseudoTerminal terminal;
    QVERIFY(terminal.isOpen());
    auto store = m_settings.withDevice(DisplaySettings::DefaultPort, terminal.devicePath());
    TillDevices devices(*store);
    for (const QString &shop : openings) {
        // Each opening is preceded by a close, as the screen cycle would do; closing before any
        // opening must have no effect.
        devices.salesScreenClosed();
        devices.salesScreenOpened(shop);
    }
    // No ShowDSP key is stored, so the display stays off after opening and sends nothing.
    QVERIFY(!devices.display().isOn());

    devices.switchDisplay(true);
    QVERIFY(devices.display().isOn());
    // The greeting uses the name from the last opening, not the first.
    QTRY_COMPARE(terminal.received(), welcome(openings.constLast()));
    QCOMPARE(store->text(Properties, u"ShowDSP"_s), u"1"_s);

    QSignalSpy closed(&devices.display().port(), &SerialLink::closed);
    devices.switchDisplay(false);
    QVERIFY(!devices.display().isOn());
    QTRY_COMPARE(closed.count(), 1);
    // Switching off writes 0 to the store, so the next start-up keeps the display off.
    QCOMPARE(store->text(Properties, u"ShowDSP"_s), u"0"_s);
}

QTEST_MAIN(TestTillDevices)
#include "tst_till_devices.moc"
