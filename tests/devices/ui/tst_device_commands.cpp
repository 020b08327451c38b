/*
 * Tests DeviceCommands, the settings windows for the customer display and cash drawer, driven
 * through their named controls. OK checks the whole port choice and refuses with the same message
 * SerialLink gives; on a refusal it shows one warning prompt, keeps the window open and stores
 * nothing. On success it writes the port, line parameters, flow, echo and text keys and updates
 * the live devices. Cancel stores nothing, but some display options take effect when clicked.
 * ScriptedPrompts records each prompt instead of showing it, so kind, icon, title and text can be
 * checked.
 */
#include "devices/cash_drawer.h"
#include "devices/customer_display.h"
#include "devices/serial_link.h"
#include "devices/till_devices.h"
#include "devices/ui/device_commands.h"
#include "devices/ui/display_settings_window.h"
#include "devices/ui/drawer_settings_window.h"
#include "devices/windows874.h"
#include "tests/devices/pseudo_terminal.h"
#include "tests/devices/temp_failure_log.h"
#include "tests/devices/temp_settings.h"
#include "tests/devices/ui/window_controls.h"
#include "widgets/scripted_prompts.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace WindowControls;

namespace {

const QString Properties = SettingsStore::PropertiesSection;
const QString Shop = u"Ombra Shop"_s;
const QString AppTitle = u"POS OMBRA2023 for LAN"_s;
const QByteArray Welcome = "\x1b@  WELCOME TO ... \x1b" "DOmbra Shop";

// The till's devices over a settings store and the settings windows' commands over them.
struct Till
{
    explicit Till(std::unique_ptr<SettingsStore> store)
        : settings(std::move(store))
    {
    }

    // Members are built in declaration order, so settings must come before devices and devices
    // before commands; reordering them would pass references to members not yet built.
    std::unique_ptr<SettingsStore> settings;
    // Shared with commands, so every prompt a window raises is recorded here.
    ScriptedPrompts prompts;
    TillDevices devices{*settings};
    DeviceCommands commands{devices, prompts, AppTitle};
};

bool isDisplay(const QString &device)
{
    // Any device text other than display means the drawer.
    return device == u"display"_s;
}

std::unique_ptr<DeviceSettingsWindow> settingsWindow(DeviceCommands &commands, const QString &device)
{
    if (isDisplay(device))
        return commands.displaySettingsWindow(nullptr);
    return commands.drawerSettingsWindow(nullptr);
}

SerialLink &portOf(TillDevices &devices, const QString &device)
{
    return isDisplay(device) ? devices.display().port() : devices.drawer().port();
}

// The keys of the device's port number and line parameters.
QStringList portKeys(const QString &device)
{
    // The display's keys carry a 2 suffix and the drawer's do not; the last key of each pair is
    // the line parameters key, which later checks use.
    return isDisplay(device) ? QStringList{u"CommPort2"_s, u"Settings2"_s} : QStringList{u"CommPort"_s, u"Settings"_s};
}

} // namespace

class TestDeviceCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void displayOkStoresChoices();
    void cancelStoresNothing();
    void drawerCancelStoresNothing();
    void refusedPortShowsSerialMessage_data();
    void refusedPortShowsSerialMessage();
    void reopenedWindowSelectsSavedParity_data();
    void reopenedWindowSelectsSavedParity();
    void drawerWindowShowsLineParametersFirst();
    void drawerOkTakesTextUnlessEmpty_data();
    void drawerOkTakesTextUnlessEmpty();
    void portChangeWhileOnSilencesDisplay();

private:
    TempSettings m_settings;
    TempFailureLog m_log;
};

void TestDeviceCommands::init()
{
    m_log.clear();
}

void TestDeviceCommands::displayOkStoresChoices()
{
    Till till(m_settings.fresh());
    auto window = till.commands.displaySettingsWindow(nullptr);
    choose(*window, u"cboPort"_s, u"Com3"_s);
    choose(*window, u"cboSpeed"_s, u"4800"_s);
    choose(*window, u"cboParity"_s, u"Odd"_s);
    choose(*window, u"cboDataBits"_s, u"7"_s);
    choose(*window, u"cboStopBits"_s, u"2"_s);
    button(*window, u"optFlow_1"_s)->click();
    button(*window, u"optEcho_1"_s)->click();
    button(*window, u"optItem_1"_s)->click();
    button(*window, u"optCom_1"_s)->click();
    // Leading and trailing spaces are trimmed before the text is stored as DSPThank.
    box(*window, u"txtDSP_1"_s)->setText(u"  ขอบคุณที่มาอุดหนุน  "_s);
    // A cleared standby box stores the default standby text, not an empty value.
    box(*window, u"txtDSP_2"_s)->clear();
    // accept runs the OK path without clicking any button.
    window->accept();

    QCOMPARE(window->result(), int(QDialog::Accepted));
    // A valid choice raises no prompt at all.
    QVERIFY(till.prompts.shown().isEmpty());
    const QList<std::pair<QString, QString>> stored = {
        {u"CommPort2"_s, u"3"_s},
        {u"Settings2"_s, u"4800,O,7,2"_s},
        {u"Handshaking"_s, u"1"_s},
        {u"Echo"_s, u"True"_s},
        {u"ItemDSP"_s, u"1"_s},
        {u"cCommand"_s, u"1"_s},
        {u"DSPThank"_s, u"ขอบคุณที่มาอุดหนุน"_s},
        {u"DSPStand"_s, DisplaySettings::DefaultStandbyText},
    };
    for (const auto &[key, value] : stored)
        QCOMPARE(till.settings->text(Properties, key), value);
    QCOMPARE(till.devices.display().port().portNumber(), 3);
    QCOMPARE(till.devices.display().port().flowControl(), 1);
    QCOMPARE(till.devices.display().settings().thankText, u"ขอบคุณที่มาอุดหนุน"_s);
}

void TestDeviceCommands::cancelStoresNothing()
{
    Till till(m_settings.fresh());
    auto window = till.commands.displaySettingsWindow(nullptr);
    choose(*window, u"cboPort"_s, u"Com4"_s);
    button(*window, u"optItem_1"_s)->click();
    button(*window, u"optCom_1"_s)->click();
    box(*window, u"txtDSP_1"_s)->setText(u"BYE"_s);
    // A real click on cmdCancel must reject the window, just as reject does.
    QTest::mouseClick(button(*window, u"cmdCancel"_s), Qt::LeftButton);

    QCOMPARE(window->result(), int(QDialog::Rejected));
    const QStringList keys = {u"CommPort2"_s, u"Settings2"_s, u"Handshaking"_s, u"Echo"_s,
                              u"ItemDSP"_s,   u"cCommand"_s,  u"DSPThank"_s,    u"DSPStand"_s};
    // An empty value means the key was never written.
    for (const QString &key : keys)
        QCOMPARE(till.settings->text(Properties, key), QString());
    QCOMPARE(till.devices.display().port().portNumber(), DisplaySettings::DefaultPort);
    QCOMPARE(till.devices.display().settings().thankText, DisplaySettings::DefaultThankText);
    // What to show and the command set were taken when clicked.
    QCOMPARE(till.devices.display().settings().itemField, DisplayItemField::ProductName);
    QCOMPARE(till.devices.display().settings().commandSet, DisplayCommandSet::Epson);
}

void TestDeviceCommands::drawerCancelStoresNothing()
{
    Till till(m_settings.fresh());
    auto window = till.commands.drawerSettingsWindow(nullptr);
    choose(*window, u"cboPort"_s, u"Com5"_s);
    choose(*window, u"cboSpeed"_s, u"2400"_s);
    box(*window, u"txtControl"_s)->setText(u"ZZ"_s);
    window->reject();

    for (const QString &key : {u"CommPort"_s, u"Settings"_s, u"Handshaking"_s, u"Echo"_s})
        QCOMPARE(till.settings->text(Properties, key), QString());
    QCOMPARE(till.settings->text(SettingsStore::SettingsSection, u"DrawControl"_s), QString());
    // With no DrawControl stored, the drawer's control text is 0.
    QCOMPARE(till.devices.drawer().settings().controlText, u"0"_s);
    QCOMPARE(till.devices.drawer().port().portNumber(), DrawerSettings::DefaultPort);
    // The live link keeps the default parameters 9600,N,8,1.
    QCOMPARE(till.devices.drawer().port().lineParameters(), u"9600,N,8,1"_s);
}

void TestDeviceCommands::refusedPortShowsSerialMessage_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("message");

    // The texts are the same as those SerialLink gives for these values.
    const QString fourDataBits = u"4 data bits are not supported by this serial port"_s;
    const QString oneAndAHalf = u"1.5 stop bits are not supported on this system"_s;
    QTest::newRow("display, four data bits") << u"display"_s << u"cboDataBits"_s << u"4"_s << fourDataBits;
    QTest::newRow("display, 1.5 stop bits") << u"display"_s << u"cboStopBits"_s << u"1.5"_s << oneAndAHalf;
    QTest::newRow("drawer, four data bits") << u"drawer"_s << u"cboDataBits"_s << u"4"_s << fourDataBits;
    QTest::newRow("drawer, 1.5 stop bits") << u"drawer"_s << u"cboStopBits"_s << u"1.5"_s << oneAndAHalf;
}

void TestDeviceCommands::refusedPortShowsSerialMessage()
{
    QFETCH(QString, device);
    QFETCH(QString, list);
    QFETCH(QString, entry);
    QFETCH(QString, message);

    Till till(m_settings.fresh());
    const int portBefore = portOf(till.devices, device).portNumber();
    auto window = settingsWindow(till.commands, device);
    // Opening the drawer window already shows a line parameters prompt, so the list is cleared to
    // count only the refusal.
    till.prompts.clear();
    // The port is changed too, so the check can show it was not moved either.
    choose(*window, u"cboPort"_s, u"Com9"_s);
    choose(*window, list, entry);
    // The window is shown so that isVisible after the refused OK proves the window stayed open.
    window->show();
    QTest::mouseClick(button(*window, u"cmdOK"_s), Qt::LeftButton);

    QVERIFY(window->isVisible());
    QCOMPARE(till.prompts.shown().size(), 1);
    const ShownPrompt &shown = till.prompts.shown().first();
    QCOMPARE(shown.kind, ShownPrompt::Kind::Message);
    QCOMPARE(shown.icon, Prompts::Icon::Warning);
    QCOMPARE(shown.title, AppTitle);
    QCOMPARE(shown.text, message);
    // Neither the port keys nor Handshaking and Echo were written.
    const QStringList untouched = portKeys(device) + QStringList{u"Handshaking"_s, u"Echo"_s};
    for (const QString &key : untouched)
        QCOMPARE(till.settings->text(Properties, key), QString());
    QCOMPARE(portOf(till.devices, device).portNumber(), portBefore);
    QCOMPARE(portOf(till.devices, device).lineParameters(), u"9600,N,8,1"_s);
}

void TestDeviceCommands::reopenedWindowSelectsSavedParity_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("parity");
    QTest::addColumn<QString>("stored");

    // Odd, Mark and Space are stored as the letters O, M and S.
    QTest::newRow("display, odd") << u"display"_s << u"Odd"_s << u"9600,O,8,1"_s;
    QTest::newRow("display, mark") << u"display"_s << u"Mark"_s << u"9600,M,8,1"_s;
    QTest::newRow("drawer, space") << u"drawer"_s << u"Space"_s << u"9600,S,8,1"_s;
}

void TestDeviceCommands::reopenedWindowSelectsSavedParity()
{
    QFETCH(QString, device);
    QFETCH(QString, parity);
    QFETCH(QString, stored);

    Till till(m_settings.fresh());
    auto first = settingsWindow(till.commands, device);
    choose(*first, u"cboParity"_s, parity);
    first->accept();
    QCOMPARE(first->result(), int(QDialog::Accepted));
    QCOMPARE(till.settings->text(Properties, portKeys(device).last()), stored);

    const auto second = settingsWindow(till.commands, device);
    // The second window reads the stored letter back and selects the matching name in the list.
    QCOMPARE(list(*second, u"cboParity"_s)->currentText(), parity);
}

void TestDeviceCommands::drawerWindowShowsLineParametersFirst()
{
    auto store = m_settings.fresh();
    // A lower-case parity letter is stored to check that it is still read.
    store->setText(Properties, u"Settings"_s, u"4800,e,7,1"_s);
    Till till(std::move(store));

    // Opening twice shows that the prompt appears at each opening, not just the first.
    for (int opening = 1; opening <= 2; ++opening) {
        const auto window = till.commands.drawerSettingsWindow(nullptr);
        QCOMPARE(till.prompts.shown().size(), opening);
        const ShownPrompt &shown = till.prompts.shown().last();
        QCOMPARE(shown.kind, ShownPrompt::Kind::Message);
        QCOMPARE(shown.icon, Prompts::Icon::Plain);
        QCOMPARE(shown.title, AppTitle);
        // The prompt shows the text in upper case, and Even is selected, so the parity letter is
        // read regardless of case.
        QCOMPARE(shown.text, u"4800,E,7,1"_s);
        QCOMPARE(list(*window, u"cboParity"_s)->currentText(), u"Even"_s);
    }
}

void TestDeviceCommands::drawerOkTakesTextUnlessEmpty_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("drawerText");

    // Empty or spaces-only text keeps the earlier AB; other text is trimmed before use.
    QTest::newRow("emptied") << QString() << u"AB"_s;
    QTest::newRow("spaces only") << u"    "_s << u"AB"_s;
    QTest::newRow("new text") << u" ก7 "_s << u"ก7"_s;
}

void TestDeviceCommands::drawerOkTakesTextUnlessEmpty()
{
    QFETCH(QString, typed);
    QFETCH(QString, drawerText);

    PseudoTerminal terminal;
    QVERIFY(terminal.isOpen());
    auto store = m_settings.withDevice(2, terminal.devicePath());
    store->setText(SettingsStore::SettingsSection, u"DrawControl"_s, u"AB"_s);
    Till till(std::move(store));
    auto window = till.commands.drawerSettingsWindow(nullptr);
    // Com2 matches the port mapped to the terminal, so the drawer reaches it.
    choose(*window, u"cboPort"_s, u"Com2"_s);
    box(*window, u"txtControl"_s)->setText(typed);
    window->accept();

    QCOMPARE(window->result(), int(QDialog::Accepted));
    QCOMPARE(till.settings->text(Properties, u"CommPort"_s), u"2"_s);
    // Fields left as they were are still written, with their defaults.
    QCOMPARE(till.settings->text(Properties, u"Settings"_s), u"9600,N,8,1"_s);
    QCOMPARE(till.settings->text(Properties, u"Handshaking"_s), u"0"_s);
    QCOMPARE(till.settings->text(Properties, u"Echo"_s), u"False"_s);
    QCOMPARE(till.settings->text(SettingsStore::SettingsSection, u"DrawControl"_s), drawerText);
    QCOMPARE(till.devices.drawer().settings().controlText, drawerText);

    QSignalSpy closed(&till.devices.drawer().port(), &SerialLink::closed);
    // openNow writes the control text and then closes the port, so waiting for closed means every
    // byte has been sent.
    till.devices.drawer().openNow();
    QTRY_COMPARE(closed.count(), 1);
    // The Thai letter reaches the device in the code page encoding.
    QCOMPARE(terminal.received(), Windows874::encode(drawerText));
}

void TestDeviceCommands::portChangeWhileOnSilencesDisplay()
{
    PseudoTerminal terminal;
    QVERIFY(terminal.isOpen());
    auto store = m_settings.withDevice(DisplaySettings::DefaultPort, terminal.devicePath());
    Till till(std::move(store));
    till.devices.salesScreenOpened(Shop);
    till.devices.switchDisplay(true);
    QVERIFY(till.devices.display().port().isOpen());
    // The display is on and greeted before the settings window opens.
    QTRY_COMPARE(terminal.received(), Welcome);
    QSignalSpy closed(&till.devices.display().port(), &SerialLink::closed);

    auto window = till.commands.displaySettingsWindow(nullptr);
    choose(*window, u"cboPort"_s, u"Com3"_s);
    window->accept();
    QCOMPARE(window->result(), int(QDialog::Accepted));
    // Accepting a new port while the display is on closes the old port but keeps the display on.
    QVERIFY(!till.devices.display().port().isOpen());
    QVERIFY(till.devices.display().isOn());
    QTRY_COMPARE(closed.count(), 1);

    till.devices.display().showItem(u"A1"_s, u" x1= 5.00"_s, u"5.00"_s);
    till.devices.display().showTotal(u"5.00"_s);
    // Later item and total lines send nothing more to the old terminal.
    QCOMPARE(terminal.received(), Welcome);
}

QTEST_MAIN(TestDeviceCommands)
#include "tst_device_commands.moc"
