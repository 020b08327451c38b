/*
 * GUI tests of MainMenuWindow as built by Startup::setUpMainMenu from an AppState. init creates a
 * shop file per test, and makeState opens it and rebuilds a work database beside it. An item stays
 * disabled until setOpener registers a window opener for it, so most tests register openers before
 * checking the menu. Tests compare a letter picture of the items, run commands with
 * QAction::trigger, and read the prompts, settings and database files left behind.
 */
#include "data/work_database.h"
#include "session/app_state.h"
#include "session/main_menu_setup.h"
#include "session/shop_maintenance.h"
#include "shell/ui/main_menu.h"
#include "shell/ui/startup.h"
#include "tests/testutil/test_shop.h"
#include "widgets/scripted_prompts.h"

#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

using Command = MainMenuRules::Command;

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
    void checkMarksToggleTheSettings();
    void shopNotOpenedAgainLeavesOnlyExit();

private:
    std::unique_ptr<AppState> makeState();

    QTemporaryDir m_folder;
    QString m_shopPath;
};

namespace {

// The picture letters follow this list's order, which is the legend order in
// menusFollowRights_data.
const QList<Command> &allCommands()
{
    static const QList<Command> commands = {
        Command::Sales,        Command::TaxInvoice,     Command::SalesReport, Command::ItemList,
        Command::PosOriginal,  Command::Exit,           Command::Employees,   Command::Compact,
        Command::BackUp,       Command::SystemDefaults, Command::DefaultFont, Command::AutoBill,
        Command::Background,   Command::OpenDrawer,     Command::MyStore,     Command::SpecialMission,
        Command::Products};
    return commands;
}

// "v" visible and enabled, "d" visible but disabled, "h" hidden; one letter per command of allCommands().
QString menuPicture(const MainMenuWindow &menu)
{
    QString picture;
    for (Command command : allCommands()) {
        // Assumes action() returns an action for every command in allCommands().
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
    // Every makeState call uses the same settings file name inside the shared folder.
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
    // For right 2, 2.8 and 2.9 are hidden, and 1.4 plus 2.2 through 2.5 and 2.10 through 2.11 are
    // disabled.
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
    // The employee is filled positionally: id 2, a name, the right, empty rights, the maintenance
    // flag, and false.
    state->employee = {2, u"ทดสอบ"_s, right, {}, maintenanceCode, false};
    ScriptedPrompts prompts;
    const std::unique_ptr<MainMenuWindow> menu = Startup::setUpMainMenu(*state, prompts);
    // An opener for every command keeps items from being disabled for lack of a window, so only
    // rights decide the picture.
    for (Command command : allCommands())
        menu->setOpener(command, [] {});
    QVERIFY(menu->currentState().shopOpen);
    QCOMPARE(menuPicture(*menu), expected);
    // The title is the app title followed by the shop name in square brackets.
    QCOMPARE(menu->windowTitle(), state->appTitle + u" ["_s + state->shop.name + u']');
}

void TestMainMenu::laterWindowsStayDisabled()
{
    auto state = makeState();
    state->employee.right = 1;
    ScriptedPrompts prompts;
    const std::unique_ptr<MainMenuWindow> menu = Startup::setUpMainMenu(*state, prompts);
    QVERIFY(menu->currentState().shopOpen);
    // With no openers, only the menu's own commands are enabled. This matches the first 17 letters
    // of the no-windows row in the rules test.
    QCOMPARE(menuPicture(*menu), u"ddddvvdvvdvvvdddd"_s);
    QCOMPARE(menu->bigButtons().size(), 4);
    // The first button (sales) waits for its opener, while the last (exit) is enabled from the
    // start.
    QVERIFY(!menu->bigButtons().first()->isEnabled());
    QVERIFY(menu->bigButtons().last()->isEnabled());
    menu->setOpener(Command::Sales, [] {});
    // setOpener updates the big buttons at once.
    QVERIFY(menu->bigButtons().first()->isEnabled());
}

void TestMainMenu::checksFlagsWhenChosen_data()
{
    QTest::addColumn<int>("right");
    QTest::addColumn<bool>("posRight2");
    QTest::addColumn<bool>("opens");
    // Right 3 opens the report without posRight2, while right 2 needs that flag.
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
    const std::unique_ptr<MainMenuWindow> menu = Startup::setUpMainMenu(*state, prompts);
    QVERIFY(menu->currentState().shopOpen);
    int opened = 0;
    menu->setOpener(Command::SalesReport, [&opened] { ++opened; });
    // Triggering the item runs the rights check before the opener. A refusal shows one message and
    // never calls the opener.
    menu->action(Command::SalesReport)->trigger();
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
    const std::unique_ptr<MainMenuWindow> menu = Startup::setUpMainMenu(*state, prompts);
    QVERIFY(menu->currentState().shopOpen);

    // Compact needs no opener. Afterwards shopDb is set again and still holds the one Employees
    // row from TestShop::create.
    menu->action(Command::Compact)->trigger();
    QCOMPARE(prompts.messageTexts(), QStringList{ShopMaintenance::doneText()});
    QVERIFY(state->shopDb);
    QCOMPARE(state->shopDb->rowCount(u"Employees"_s), qint64(1));

    const QString backUp = m_folder.filePath(u"backup.db"_s);
    // Queues the path that the next file dialog returns.
    prompts.answerFile(backUp);
    menu->action(Command::BackUp)->trigger();
    QCOMPARE(prompts.shown().last().title, ShopMaintenance::backUpTitle());
    QCOMPARE(prompts.shown().last().icon, Prompts::Icon::Information);
    QString error;
    auto copy = Database::open(backUp, &error);
    QVERIFY2(copy, qPrintable(error));
    // The back-up opens as a database holding the same Employees row.
    QCOMPARE(copy->rowCount(u"Employees"_s), qint64(1));
}

void TestMainMenu::refusesExistingBackUpName()
{
    auto state = makeState();
    state->employee.right = 1;
    ScriptedPrompts prompts;
    const std::unique_ptr<MainMenuWindow> menu = Startup::setUpMainMenu(*state, prompts);
    QVERIFY(menu->currentState().shopOpen);
    // Choosing the open shop's own file as the back-up name is refused with a critical message.
    prompts.answerFile(m_shopPath);
    menu->action(Command::BackUp)->trigger();
    QCOMPARE(prompts.messageTexts(), QStringList{ShopMaintenance::backUpExistsText()});
    QCOMPARE(prompts.shown().last().icon, Prompts::Icon::Critical);
}

void TestMainMenu::checkMarksToggleTheSettings()
{
    auto state = makeState();
    // Only AutoBill is written before the menu is built, yet DefaultFont starts checked.
    state->settings().setFlag(SettingsStore::SettingsSection, u"AutoBill"_s, false);
    ScriptedPrompts prompts;
    const std::unique_ptr<MainMenuWindow> menu = Startup::setUpMainMenu(*state, prompts);
    QAction *font = menu->action(Command::DefaultFont);
    QAction *autoBill = menu->action(Command::AutoBill);
    QVERIFY(font->isChecked());
    QVERIFY(!autoBill->isChecked());

    // Each trigger flips both the check mark and the stored flag. The flag reads use a default
    // opposite to the expected value, so they prove a value was written.
    font->trigger();
    autoBill->trigger();
    QVERIFY(!font->isChecked());
    QVERIFY(autoBill->isChecked());
    QVERIFY(!state->settings().flag(SettingsStore::SettingsSection, u"DefaultFont"_s, true));
    QVERIFY(state->settings().flag(SettingsStore::SettingsSection, u"AutoBill"_s, false));
    font->trigger();
    QVERIFY(font->isChecked());
    QVERIFY(state->settings().flag(SettingsStore::SettingsSection, u"DefaultFont"_s, false));
}

void TestMainMenu::shopNotOpenedAgainLeavesOnlyExit()
{
    auto state = makeState();
    state->employee.right = 1;
    // The data file sits in a folder that does not exist, so reopening the shop fails with one
    // prompt and shopOpen stays false.
    state->dataFilePath = m_folder.filePath(u"gone/shop.db"_s);
    ScriptedPrompts prompts;
    const std::unique_ptr<MainMenuWindow> menu = Startup::setUpMainMenu(*state, prompts);
    menu->setOpener(Command::Sales, [] {});
    QVERIFY(!menu->currentState().shopOpen);
    QCOMPARE(prompts.shown().size(), 1);
    QCOMPARE(prompts.shown().first().title, MainMenuSetup::reopenFailedTitle());
    const QList<QPushButton *> buttons = menu->bigButtons();
    QVERIFY(!buttons.at(0)->isEnabled());
    QVERIFY(buttons.at(3)->isEnabled());
    // Every button except exit is off, but the Sales item with its opener stays enabled.
    QVERIFY(menu->action(Command::Sales)->isEnabled());
}

QTEST_MAIN(TestMainMenu)
#include "tst_main_menu.moc"
