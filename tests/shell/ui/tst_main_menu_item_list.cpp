/*
 * Checks, for each database engine, that the Item List action opens a non-modal item list window
 * under the menu while the menu is hidden. The window's title carries the logged-in employee's
 * name. Closing the window must bring the menu back and, once deferred deletions are flushed,
 * leave no item list window.
 */
#include "itemlists/ui/item_list_window.h"
#include "shell/ui/main_menu.h"
#include "shell/ui/startup.h"
#include "tests/shopsetup/admin_shop.h"
#include "widgets/scripted_prompts.h"

#include <QAction>
#include <QTest>

using namespace Qt::StringLiterals;

using Command = MainMenuRules::Command;

class TestMainMenuItemList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void itemListHidesTheMenuWhileOpen_data() { TestDatabase::addEngineRows(); }
    void itemListHidesTheMenuWhileOpen();
};

void TestMainMenuItemList::itemListHidesTheMenuWhileOpen()
{
    QFETCH(QString, engine);
    AdminShop shop(engine);
    QVERIFY2(shop.isReady(), qPrintable(shop.error));
    // The name is set here so the title check can see it in brackets after the caption.
    shop.state->employee.name = u"นางสุขใจ รักงาน"_s;
    ScriptedPrompts prompts;
    MainMenuWindow menu(Startup::mainMenuContext(*shop.state), prompts);
    Startup::attachItemList(menu, *shop.state, prompts);
    menu.show();

    QAction *itemList = menu.action(Command::ItemList);
    QCOMPARE(itemList->text(), u"1.4 Item List ทะเบียนหัวข้อรายการ"_s);
    QVERIFY(itemList->isEnabled());
    itemList->trigger();
    auto *window = menu.findChild<ItemListWindow *>(u"frmItemList"_s);
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(!window->isModal());
    QCOMPARE(window->windowTitle(), u"หัวข้อรายการต่างๆ  [นางสุขใจ รักงาน]"_s);
    QVERIFY(menu.isHidden());
    // If this fails, every prompt's message text is printed so the unexpected message can be seen.
    QVERIFY2(prompts.shown().isEmpty(), qPrintable(prompts.messageTexts().join(u'\n')));

    QVERIFY(window->close());
    QVERIFY(menu.isVisible());
    // Flushes deferred deletions so a window closed with deleteLater is really gone before
    // findChild runs.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!menu.findChild<ItemListWindow *>());
}

QTEST_MAIN(TestMainMenuItemList)
#include "tst_main_menu_item_list.moc"
