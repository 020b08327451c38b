#include "data/work_database.h"
#include "session/app_state.h"
#include "session/shop_maintenance.h"
#include "shell/ui/main_menu.h"
#include "tests/testutil/test_shop.h"
#include "widgets/scripted_prompts.h"

#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestMainMenu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void menusFollowRights_data();
    void menusFollowRights();
    void laterWindowsStayDisabled();
    void checksFlagsWhenChosen_data();
    void checksFlagsWhenChosen();
    void compactsAndBacksUp();
    void refusesExistingBackUpName();

private:
    std::unique_ptr<AppState> makeState();

    QTemporaryDir m_folder;
    QString m_shopPath;
};

namespace {

const QList<MenuCommand> &allCommands()
{
    static const QList<MenuCommand> commands = {
        MenuCommand::Sales,        MenuCommand::TaxInvoice,     MenuCommand::SalesReport, MenuCommand::ItemList,
        MenuCommand::PosOriginal,  MenuCommand::Exit,           MenuCommand::Employees,   MenuCommand::Compact,
        MenuCommand::BackUp,       MenuCommand::SystemDefaults, MenuCommand::DefaultFont, MenuCommand::AutoBill,
        MenuCommand::Background,   MenuCommand::OpenDrawer,     MenuCommand::MyStore,     MenuCommand::SpecialMission,
        MenuCommand::Products};
    return commands;
}

// "v" visible and enabled, "d" visible but disabled, "h" hidden; one letter per command of allCommands().
QString menuPicture(const MainMenuWindow &menu)
{
    QString picture;
    for (MenuCommand command : allCommands()) {
        const QAction *item = menu.action(command);
        picture += !item->isVisible() ? u'h' : item->isEnabled() ? u'v' : u'd';
    }
    return picture;
}

} // namespace

void TestMainMenu::init()
{
    static int shops = 0;
    m_shopPath = m_folder.filePath(u"shop%1.db"_s.arg(++shops));
    QString error;
    auto db = Database::open(m_shopPath, &error, Database::OpenMode::CreateNew);
    QVERIFY2(db && TestShop::create(*db, &error), qPrintable(error));
}

std::unique_ptr<AppState> TestMainMenu::makeState()
{
    auto state = std::make_unique<AppState>(SettingsStore::atFile(m_folder.filePath(u"settings.ini"_s)));
    QString error;
    state->dataFilePath = m_shopPath;
    state->dataFolder = m_folder.path();
    state->shopDb = Database::open(m_shopPath, &error);
    state->workDb = WorkDatabase::rebuild(m_folder.filePath(u"work.db"_s), u"Provinces"_s, &error);
    return state;
}

void TestMainMenu::menusFollowRights_data()
{
    QTest::addColumn<int>("right");
    QTest::addColumn<bool>("maintenanceCode");
    QTest::addColumn<QString>("expected");
    // 1.1 1.2 1.3 1.4 1.5 X 2.2 2.3 2.4 2.5 2.6 2.7 2.8 2.9 2.10 2.11
    QTest::newRow("right 1") << 1 << false << u"vvvvvvvvvvvvvvvdv"_s;
    QTest::newRow("right 2") << 2 << false << u"vvvdvvddddvvhhddd"_s;
    QTest::newRow("right 3") << 3 << false << u"vvvvvvvvvvvvvvvdv"_s;
    QTest::newRow("maintenance code") << 3 << true << u"vvvvhvvvvvvvvvvvv"_s;
}

void TestMainMenu::menusFollowRights()
{
    QFETCH(int, right);
    QFETCH(bool, maintenanceCode);
    QFETCH(QString, expected);
    auto state = makeState();
    state->employee = {2, u"ทดสอบ"_s, right, {}, maintenanceCode, false};
    ScriptedPrompts prompts;
    MainMenuWindow menu(*state, prompts);
    for (MenuCommand command : allCommands())
        menu.setOpener(command, [] {});
    QVERIFY(menu.setUp());
    QCOMPARE(menuPicture(menu), expected);
    QCOMPARE(menu.windowTitle(), state->appTitle + u" ["_s + state->shop.name + u']');
}

void TestMainMenu::laterWindowsStayDisabled()
{
    auto state = makeState();
    state->employee.right = 1;
    ScriptedPrompts prompts;
    MainMenuWindow menu(*state, prompts);
    QVERIFY(menu.setUp());
    QCOMPARE(menuPicture(menu), u"ddddvvdvvdvvvdddd"_s);
    QCOMPARE(menu.bigButtons().size(), 4);
    QVERIFY(!menu.bigButtons().first()->isEnabled());
    QVERIFY(menu.bigButtons().last()->isEnabled());
    menu.setOpener(MenuCommand::Sales, [] {});
    QVERIFY(menu.bigButtons().first()->isEnabled());
}

void TestMainMenu::checksFlagsWhenChosen_data()
{
    QTest::addColumn<int>("right");
    QTest::addColumn<bool>("posRight2");
    QTest::addColumn<bool>("opens");
    QTest::newRow("right 3 without the report flag") << 3 << false << true;
    QTest::newRow("right 2 without the report flag") << 2 << false << false;
    QTest::newRow("right 2 with the report flag") << 2 << true << true;
}

void TestMainMenu::checksFlagsWhenChosen()
{
    QFETCH(int, right);
    QFETCH(bool, posRight2);
    QFETCH(bool, opens);
    auto state = makeState();
    state->employee.name = u"สมปอง"_s;
    state->employee.right = right;
    state->employee.rights.posRight2 = posRight2;
    ScriptedPrompts prompts;
    MainMenuWindow menu(*state, prompts);
    QVERIFY(menu.setUp());
    int opened = 0;
    menu.setOpener(MenuCommand::SalesReport, [&opened] { ++opened; });
    menu.action(MenuCommand::SalesReport)->trigger();
    QCOMPARE(opened, opens ? 1 : 0);
    QCOMPARE(prompts.messageTexts().size(), opens ? 0 : 1);
    if (!opens)
        QVERIFY(prompts.messageTexts().first().startsWith(u"ขออภัยค่ะ...สมปอง\n"_s));
}

void TestMainMenu::compactsAndBacksUp()
{
    auto state = makeState();
    state->employee.right = 1;
    ScriptedPrompts prompts;
    MainMenuWindow menu(*state, prompts);
    QVERIFY(menu.setUp());

    menu.action(MenuCommand::Compact)->trigger();
    QCOMPARE(prompts.messageTexts(), QStringList{ShopMaintenance::doneText()});
    QVERIFY(state->shopDb);
    QCOMPARE(state->shopDb->rowCount(u"Employees"_s), qint64(1));

    const QString backUp = m_folder.filePath(u"backup.db"_s);
    prompts.answerFile(backUp);
    menu.action(MenuCommand::BackUp)->trigger();
    QCOMPARE(prompts.shown().last().title, ShopMaintenance::backUpTitle());
    QCOMPARE(prompts.shown().last().icon, Prompts::Icon::Information);
    QString error;
    auto copy = Database::open(backUp, &error);
    QVERIFY2(copy, qPrintable(error));
    QCOMPARE(copy->rowCount(u"Employees"_s), qint64(1));
}

void TestMainMenu::refusesExistingBackUpName()
{
    auto state = makeState();
    state->employee.right = 1;
    ScriptedPrompts prompts;
    MainMenuWindow menu(*state, prompts);
    QVERIFY(menu.setUp());
    prompts.answerFile(m_shopPath);
    menu.action(MenuCommand::BackUp)->trigger();
    QCOMPARE(prompts.messageTexts(), QStringList{ShopMaintenance::backUpExistsText()});
    QCOMPARE(prompts.shown().last().icon, Prompts::Icon::Critical);
}

QTEST_MAIN(TestMainMenu)
#include "tst_main_menu.moc"
