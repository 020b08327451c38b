/*
 * Checks that the special-mission action opens the query tool only for a login made with the
 * maintenance code. Each engine gets a test database holding the shop, a settings file in its
 * folder and a shop connection. The employee's right and maintenance flag come from the data row.
 * The test compares the action's enabled state and whether a tool window appears, and for the
 * opening row it also checks the title, the tables and that closing returns to the menu.
 */
#include "querytool/ui/query_tool_window.h"
#include "session/app_state.h"
#include "shell/ui/main_menu.h"
#include "shell/ui/startup.h"
#include "tests/testutil/test_database.h"
#include "tests/testutil/test_shop.h"
#include "widgets/scripted_prompts.h"

#include <QAction>
#include <QTest>

using namespace Qt::StringLiterals;

using Command = MainMenuRules::Command;

class TestMainMenuQuery : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void opensForMaintenanceLoginsOnly_data();
    void opensForMaintenanceLoginsOnly();
};

void TestMainMenuQuery::opensForMaintenanceLoginsOnly_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<int>("right");
    QTest::addColumn<bool>("maintenance");
    QTest::addColumn<bool>("opens");
    for (const QString &engine : TestDatabase::engines()) {
        // The maintenance row and the cashier row share right 2 and differ only in
        // usedMaintenanceCode, so the flag alone decides. The supervisor's right 1 still does not
        // open the tool.
        QTest::addRow("%s: maintenance code", qPrintable(engine)) << engine << 2 << true << true;
        QTest::addRow("%s: supervisor", qPrintable(engine)) << engine << 1 << false << false;
        QTest::addRow("%s: cashier", qPrintable(engine)) << engine << 2 << false << false;
    }
}

void TestMainMenuQuery::opensForMaintenanceLoginsOnly()
{
    QFETCH(QString, engine);
    QFETCH(int, right);
    QFETCH(bool, maintenance);
    QFETCH(bool, opens);
    TestDatabase test(engine);
    QVERIFY2(test.isOpen(), qPrintable(test.error()));
    QString error;
    QVERIFY2(TestShop::create(test.db(), &error), qPrintable(error));
    AppState state(SettingsStore::atFile(test.folder() + u"/settings.ini"_s));
    state.shopDb = Database::open(test.connection(), &error);
    QVERIFY2(state.shopDb, qPrintable(error));
    state.employee.right = right;
    state.employee.usedMaintenanceCode = maintenance;
    ScriptedPrompts prompts;
    MainMenuWindow menu(Startup::mainMenuContext(state), prompts);
    Startup::attachQueryTool(menu, state, prompts);
    menu.show();

    QAction *special = menu.action(Command::SpecialMission);
    QCOMPARE(special->isEnabled(), opens);
    // Trigger runs in every row, so the refused rows also prove that no tool window is created.
    special->trigger();
    auto *tool = menu.findChild<QueryToolWindow *>(u"frmQueryTool"_s);
    QCOMPARE(tool != nullptr, opens);
    // Refused rows end here, since there is no window to inspect.
    if (!opens)
        return;
    QVERIFY(tool->isVisible());
    QVERIFY(menu.isHidden());
    QCOMPARE(tool->windowTitle(), state.appTitle);
    // hasTables shows that the tool reached the shop database that TestShop::create filled.
    QVERIFY(tool->currentState().hasTables);
    QVERIFY(tool->close());
    QVERIFY(menu.isVisible());
}

QTEST_MAIN(TestMainMenuQuery)
#include "tst_main_menu_query.moc"
