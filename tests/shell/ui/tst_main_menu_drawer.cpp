/*
 * Checks that the main menu's open-drawer action sends its drawer job through the receipt printer
 * command instead of the serial drawer port, for two OpenDrawer settings. The data rows give the
 * mode, the chosen receipt printer and the arguments the print command should get. The test points
 * device 1 at a pseudo terminal and attaches the till devices with the recording print command. It
 * then triggers the action and checks four things: the job bytes, the arguments, that the port
 * received nothing, and that no prompt was shown.
 */
#include "devices/cash_drawer.h"
#include "devices/till_devices.h"
#include "session/app_state.h"
#include "shell/ui/main_menu.h"
#include "shell/ui/startup.h"
#include "tests/devices/lp_stand_in.h"
#include "tests/devices/pseudo_terminal.h"
#include "tests/devices/temp_settings.h"
#include "widgets/scripted_prompts.h"

#include <QAction>
#include <QTest>

using namespace Qt::StringLiterals;

using Command = MainMenuRules::Command;

class TestMainMenuDrawer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void opensDrawerThroughReceiptPrinter_data();
    void opensDrawerThroughReceiptPrinter();

private:
    TempSettings m_settings;
};

void TestMainMenuDrawer::opensDrawerThroughReceiptPrinter_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("receiptPrinter");
    QTest::addColumn<QByteArray>("arguments");

    // A chosen printer puts "-d" and its name before "-o raw", with each argument on its own line.
    QTest::newRow("serial drawer mode, receipt printer chosen") << u"2"_s << u"Receipt"_s
                                                                << QByteArray("-d\nReceipt\n-o\nraw\n");
    // With no printer name, "-d" is left out and only "-o raw" is passed.
    QTest::newRow("do-not-open mode, default printer") << u"1"_s << QString() << QByteArray("-o\nraw\n");
}

void TestMainMenuDrawer::opensDrawerThroughReceiptPrinter()
{
    QFETCH(QString, mode);
    QFETCH(QString, receiptPrinter);
    QFETCH(QByteArray, arguments);

    PseudoTerminal drawerPort;
    QVERIFY(drawerPort.isOpen());
    // Device 1 is the pseudo terminal, so anything the drawer wrote to the serial port would show
    // up in received().
    AppState state(m_settings.withDevice(1, drawerPort.devicePath()));
    state.settings().setText(SettingsStore::SettingsSection, u"OpenDrawer"_s, mode);
    state.employee.right = 1;
    ScriptedPrompts prompts;
    MainMenuWindow menu(Startup::mainMenuContext(state), prompts);
    const LpStandIn lp;
    TillDevices &devices = Startup::attachDevices(menu, state, lp.command());
    devices.drawer().setReceiptPrinter(receiptPrinter);

    QAction *openDrawer = menu.action(Command::OpenDrawer);
    QVERIFY(openDrawer->isEnabled());
    QCOMPARE(openDrawer->text(), u"2.9 เปิดลิ้นชัก [Printer Port]"_s);
    QCOMPARE(openDrawer->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    openDrawer->trigger();

    // QTRY_COMPARE keeps processing events and retries until the job appears or the timeout
    // passes, so the print need not finish inside trigger().
    QTRY_COMPARE(lp.job(), QByteArray("\x1b\x70\x00\x19\xfa", 5));
    QCOMPARE(lp.arguments(), arguments);
    QCOMPARE(drawerPort.received(), QByteArray());
    QVERIFY(prompts.shown().isEmpty());
}

QTEST_MAIN(TestMainMenuDrawer)
#include "tst_main_menu_drawer.moc"
