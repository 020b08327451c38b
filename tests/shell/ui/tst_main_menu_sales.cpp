/*
 * Checks the sales action of the main menu for each database engine. With the full fixture rights,
 * the sales screen opens as a child of the menu, the menu hides until the screen closes, and the
 * screen is then deleted. With posRight1 cleared, no screen appears, the menu stays visible and
 * exactly one apology prompt is shown. Devices are attached before the sales screen because
 * attachSalesScreen takes the TillDevices they return.
 */
#include "devices/till_devices.h"
#include "shell/ui/main_menu.h"
#include "shell/ui/startup.h"
#include "tests/till/ui/till_fixture.h"
#include "till/ui/sales_screen.h"
#include "widgets/scripted_prompts.h"

#include <QAction>
#include <QTest>

using namespace Qt::StringLiterals;

using Command = MainMenuRules::Command;

class TestMainMenuSales : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void salesScreenHidesTheMenuWhileOpen_data();
    void salesScreenHidesTheMenuWhileOpen();
    void cashierWithoutTheRightIsRefused_data();
    void cashierWithoutTheRightIsRefused();
};

void TestMainMenuSales::salesScreenHidesTheMenuWhileOpen_data()
{
    TestDatabase::addEngineRows();
}

void TestMainMenuSales::salesScreenHidesTheMenuWhileOpen()
{
    QFETCH(QString, engine);
    TillFixture till(engine);
    QVERIFY2(till.isReady(), qPrintable(till.error));
    ScriptedPrompts prompts;
    MainMenuWindow menu(Startup::mainMenuContext(till.state), prompts);
    // "true" is passed as the print command, so any print runs a command that does nothing.
    TillDevices &devices = Startup::attachDevices(menu, till.state, u"true"_s);
    Startup::attachSalesScreen(menu, till.state, prompts, devices);
    menu.show();

    QAction *sales = menu.action(Command::Sales);
    QCOMPARE(sales->text(), u"1.1 POS ปฏิบัติการขายหน้าร้าน"_s);
    QVERIFY(sales->isEnabled());
    sales->trigger();
    // The screen is found by its object name, as it stands.
    auto *screen = menu.findChild<SalesScreenWindow *>(u"frmRIDEvi23T"_s);
    QVERIFY(screen);
    QVERIFY(screen->isVisible());
    QVERIFY(menu.isHidden());
    QVERIFY(prompts.shown().isEmpty());

    QVERIFY(screen->close());
    QVERIFY(menu.isVisible());
    // Flushes deferred deletions so the findChild below sees whether the closed screen was
    // destroyed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!menu.findChild<SalesScreenWindow *>());
}

void TestMainMenuSales::cashierWithoutTheRightIsRefused_data()
{
    TestDatabase::addEngineRows();
}

void TestMainMenuSales::cashierWithoutTheRightIsRefused()
{
    QFETCH(QString, engine);
    TillFixture till(engine);
    QVERIFY2(till.isReady(), qPrintable(till.error));
    // Only this right is cleared, so the refusal comes from it alone.
    till.state.employee.rights.posRight1 = false;
    ScriptedPrompts prompts;
    MainMenuWindow menu(Startup::mainMenuContext(till.state), prompts);
    TillDevices &devices = Startup::attachDevices(menu, till.state, u"true"_s);
    Startup::attachSalesScreen(menu, till.state, prompts, devices);
    menu.show();

    // The action is triggered without checking isEnabled, because the refusal shows up as a prompt
    // rather than a disabled action.
    menu.action(Command::Sales)->trigger();
    QVERIFY(!menu.findChild<SalesScreenWindow *>());
    QVERIFY(menu.isVisible());
    QCOMPARE(prompts.shown().size(), 1);
    QVERIFY(prompts.shown().constFirst().text.contains(u"You Are Not Permitted to Execute This Section."_s));
    // The prompt opens with the Thai apology followed directly by the employee's name, and also
    // contains the English refusal.
    QVERIFY(prompts.shown().constFirst().text.startsWith(u"ขออภัยค่ะ..."_s + till.state.employee.name));
}

QTEST_MAIN(TestMainMenuSales)
#include "tst_main_menu_sales.moc"
