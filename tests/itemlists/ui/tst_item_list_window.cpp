/*
 * Drives the item list register window the way a user would, against each database engine.
 * OpenRegister builds a fresh shop and opens the window on it, with a ScriptedPrompts object that
 * records every question and returns pre-set answers. Each test picks a list, runs window commands
 * through run(), types into the grid or calls setData on its model, and then checks three things:
 * the grid rows, the rows ItemListStore reads back from the shop database, and which commands are
 * enabled. Answers such as confirmations, file paths or a printer name have to be queued on
 * prompts before the command that asks for them.
 */
#include "itemlists/item_list_store.h"
#include "itemlists/ui/item_list_form.h"
#include "itemlists/ui/item_list_window.h"
#include "itemlists/ui/item_rows_model.h"
#include "printing/report_renderer.h"
#include "printing/ui/report_preview.h"
#include "tests/shopsetup/admin_shop.h"
#include "widgets/scripted_prompts.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

using namespace Qt::StringLiterals;

using C = ItemListRules::Command;

// The item list register driven as a user drives it: lists chosen, entries added, typed,
// saved, deleted and printed, with the answers to its questions scripted.
class TestItemListWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each engine listed by TestDatabase becomes one data row, and the test runs once per engine.
    void editsAListFromChoiceToPrint_data() { TestDatabase::addEngineRows(); }
    void editsAListFromChoiceToPrint();
    void branchDatabaseFilesPicked_data() { TestDatabase::addEngineRows(); }
    void branchDatabaseFilesPicked();
    void closingAnOpenEdit_data();
    void closingAnOpenEdit();
};

namespace {

const QString AdminName = u"นางสุขใจ รักงาน"_s;

// The register of a new shop, opened by its administrator.
struct OpenRegister
{
    // If the shop cannot be set up, window stays null and opened stays false, so every test checks
    // opened before it touches the window.
    explicit OpenRegister(const QString &engine)
        : shop(engine)
    {
        if (!shop.isReady())
            return;
        shop.state->employee.name = AdminName;
        // The list template is copied into the app folder, the place the print test later renders
        // it from.
        QFile::copy(QDir(QStringLiteral(OMBRA_TEMPLATE_DIR)).filePath(u"TitleList.rpt"_s),
                    QDir(shop.state->appPath).filePath(u"TitleList.rpt"_s));
        AppState &state = *shop.state;
        // The working-date lambda captures the shop's state by reference, which is why window must
        // be destroyed before shop.
        window = std::make_unique<ItemListWindow>(
            ItemListWindow::Setup{state.shopDb.get(), state.workDb.get(), state.appTitle, state.appPath,
                                  state.dataFolder, state.employee.name, [&state] { return state.workingDate(); }},
            prompts);
        opened = window->open();
    }

    // Returns false when no entry has this category, or when the window ends up on a different
    // category after the choice.
    bool choose(int category)
    {
        const QList<ItemCategories::Entry> &entries = window->entries();
        for (int position = 0; position < entries.size(); ++position) {
            // Position 0 is never chosen here, even if its category matches; the test picks entry
            // 0 directly with chooseEntry(0).
            if (entries.at(position).category == category && position > 0) {
                window->chooseEntry(position);
                return window->currentState().category == category;
            }
        }
        return false;
    }

    // "code name" of each row the grid shows.
    QStringList shown() const
    {
        QStringList rows;
        for (const ItemRow &row : window->rows().rows())
            rows << u"%1 %2"_s.arg(row.code).arg(row.name);
        return rows;
    }

    // A failed read gives an empty list, and the error text is dropped; callers compare the list
    // or its size.
    QStringList stored(int category)
    {
        QString error;
        QStringList rows;
        for (const ItemRow &row : ItemListStore::rows(shop.shop(), category, &error).value_or(QList<ItemRow>()))
            rows << u"%1 %2"_s.arg(row.code).arg(row.name);
        return rows;
    }

    QModelIndex cell(int row, ItemField field) const
    {
        return window->rows().index(row, window->rows().columnOf(field));
    }

    // Opens the cell's editor as F2 does; null when the grid does not open one.
    QLineEdit *editCell(int row, ItemField field) const
    {
        QTableView *grid = window->form().grid();
        grid->setCurrentIndex(cell(row, field));
        QTest::keyClick(grid, Qt::Key_F2);
        // Returns the first line edit under the grid, which is null when F2 opened no editor, for
        // example while the list is read-only.
        return grid->findChild<QLineEdit *>();
    }

    bool isEnabled(C command) const { return window->action(command)->isEnabled(); }

    // Members are destroyed in reverse order, so window goes first, then prompts, then shop, and
    // the window never outlives the state and prompts it refers to.
    AdminShop shop;
    ScriptedPrompts prompts;
    std::unique_ptr<ItemListWindow> window;
    bool opened = false;
};

} // namespace

void TestItemListWindow::editsAListFromChoiceToPrint()
{
    QFETCH(QString, engine);
    OpenRegister reg(engine);
    QVERIFY2(reg.opened, qPrintable(reg.shop.error + reg.prompts.messageTexts().join(u'\n')));
    QCOMPARE(reg.window->windowTitle(), u"หัวข้อรายการต่างๆ  [%1]"_s.arg(AdminName));
    QCOMPARE(reg.window->form().titles()->currentIndex(), 1);

    // Entry 0 shows a single placeholder row, and adding, editing and printing are all disabled on
    // it.
    reg.window->chooseEntry(0);
    QCOMPARE(reg.window->currentState().category, 0);
    QCOMPARE(reg.window->form().gridCaption()->text(), u"ไม่ระบุรายการ"_s);
    QCOMPARE(reg.shown(), QStringList{u"0 ไม่ระบุ"_s});
    QVERIFY(!reg.isEnabled(C::AddNew) && !reg.isEnabled(C::Edit) && !reg.isEnabled(C::Prints));

    QVERIFY(reg.choose(10));
    QCOMPARE(reg.window->form().gridCaption()->text(), u"ชั้นวาง หรือ ที่เก็บสินค้า"_s);
    // A grey base colour marks the grid as read-only; after Edit it turns white.
    QCOMPARE(reg.window->form().grid()->palette().color(QPalette::Base), QColor(0xE0, 0xE0, 0xE0));
    reg.window->run(C::AddNew);
    QCOMPARE(reg.shown(), (QStringList{u"0 ไม่ระบุ"_s, u"1 "_s}));
    // While a new row is open, Close and Edit are disabled and only Save is offered.
    QVERIFY(!reg.isEnabled(C::Close) && !reg.isEnabled(C::Edit) && reg.isEnabled(C::Save));
    QLineEdit *editor = reg.editCell(1, ItemField::Name);
    QVERIFY(editor);
    QTest::keyClicks(editor, u"Shelf A"_s);
    QTest::keyClick(editor, Qt::Key_Return);
    // the grid takes the typed text once the editor closes, after the key is handled
    QTRY_COMPARE(reg.shown(), (QStringList{u"0 ไม่ระบุ"_s, u"1 Shelf A"_s}));
    // The list chooser stays disabled until the open edit is saved.
    QVERIFY(!reg.window->form().titles()->isEnabled());

    reg.window->run(C::Save);
    QCOMPARE(reg.stored(10), (QStringList{u"0 ไม่ระบุ"_s, u"1 Shelf A"_s}));
    QVERIFY(reg.window->form().titles()->isEnabled() && reg.isEnabled(C::Close) && !reg.isEnabled(C::Save));
    // Once saved, the grid is read-only again, so F2 opens no editor.
    QVERIFY(!reg.editCell(1, ItemField::Name));

    reg.window->run(C::Edit);
    QCOMPARE(reg.window->form().grid()->palette().color(QPalette::Base), QColor(Qt::white));
    // setData writes straight to the model and skips the cell editor.
    QVERIFY(reg.window->rows().setData(reg.cell(1, ItemField::ShortName), u"หน้าร้าน"_s));
    reg.window->run(C::Save);
    QCOMPARE(ItemListStore::rows(reg.shop.shop(), 10, &reg.shop.error)->at(1).shortName, u"หน้าร้าน"_s);

    reg.window->form().grid()->setCurrentIndex(reg.cell(1, ItemField::Name));
    // The first Delete is declined, so both stored rows remain; the second is confirmed, and the
    // current row moves back to row 0.
    reg.prompts.answerConfirm(false);
    reg.window->run(C::Delete);
    QCOMPARE(reg.prompts.shown().last().text, u"โปรดยืนยันการลบ\nShelf Aออกจากตารางนี้..."_s);
    QCOMPARE(reg.stored(10).size(), 2);
    reg.prompts.answerConfirm(true);
    reg.window->run(C::Delete);
    QCOMPARE(reg.stored(10), QStringList{u"0 ไม่ระบุ"_s});
    QCOMPARE(reg.window->form().grid()->currentIndex().row(), 0);

    int previews = 0;
    int pages = 0;
    // The runner takes the place of showing the dialog, counts previews and records the page count
    // of a ReportPreview.
    reg.window->setPreviewRunner([&](QDialog &dialog) {
        ++previews;
        auto *preview = qobject_cast<ReportPreview *>(&dialog);
        if (!preview)
            return false;
        // the preview lays out its pages when it is shown, as exec() would show it
        preview->show();
        if (QTest::qWaitForWindowExposed(preview))
            pages = preview->pageCount();
        return true;
    });
    // With no printer answer queued, Prints opens no preview; after an empty printer name is
    // queued, exactly one preview of one page is shown and no message appears.
    reg.window->run(C::Prints);
    QCOMPARE(previews, 0);
    reg.prompts.answerPrinter(QString());
    reg.window->run(C::Prints);
    QCOMPARE(previews, 1);
    QCOMPARE(pages, 1);
    QVERIFY2(reg.prompts.messageTexts().isEmpty(), qPrintable(reg.prompts.messageTexts().join(u'\n')));
    QString error;
    // The copied template is rendered again from the work database, to check that the data Prints
    // left there carries the list title, a column heading and the placeholder row.
    const auto printed = ReportRenderer::render(QDir(reg.shop.state->appPath).filePath(u"TitleList.rpt"_s),
                                                *reg.shop.state->workDb, &error);
    QVERIFY2(printed, qPrintable(error));
    const QStringList texts = printed->pages.first().texts();
    for (const QString &part : {reg.window->form().titles()->currentText(), u"รหัสรายการ"_s, u"ไม่ระบุ"_s})
        QVERIFY2(texts.contains(part), qPrintable(part + u" missing from:\n"_s + texts.join(u'\n')));
}

void TestItemListWindow::branchDatabaseFilesPicked()
{
    QFETCH(QString, engine);
    OpenRegister reg(engine);
    QVERIFY2(reg.opened, qPrintable(reg.shop.error));
    QVERIFY(reg.choose(88));
    // For category 88 the English column gets its own heading.
    QCOMPARE(reg.window->rows().headerData(reg.cell(0, ItemField::English).column(), Qt::Horizontal).toString(),
             u"His Database on His Computer"_s);
    reg.window->run(C::AddNew);

    QLineEdit *editor = reg.editCell(1, ItemField::ShortName);
    QVERIFY(editor);
    // The cell editor carries a single action, and triggering it asks for a file with an OpenFile
    // prompt titled with the app title.
    QCOMPARE(editor->actions().size(), 1);
    reg.prompts.answerFile(u"  /srv/shop/branch1.db "_s);
    editor->actions().first()->trigger();
    QCOMPARE(reg.prompts.shown().last().kind, ShownPrompt::Kind::OpenFile);
    QCOMPARE(reg.prompts.shown().last().title, reg.shop.state->appTitle);
    reg.prompts.answerFile(u"/home/branch1.db  "_s);
    reg.window->pickBranchDatabase(reg.cell(1, ItemField::English));
    reg.window->pickBranchDatabase(reg.cell(1, ItemField::Name));

    // Both paths were answered with surrounding spaces, and both are stored trimmed.
    const ItemRow &row = reg.window->rows().row(1);
    QCOMPARE(row.name, u"/srv/shop/branch1.db"_s);
    QCOMPARE(row.english, u"/home/branch1.db"_s);
    reg.window->run(C::Save);
    QString error;
    const auto stored = ItemListStore::rows(reg.shop.shop(), 88, &error);
    QVERIFY2(stored && stored->size() == 2, qPrintable(error));
    QCOMPARE(stored->at(1).name, u"/srv/shop/branch1.db"_s);
    QCOMPARE(stored->at(1).english, u"/home/branch1.db"_s);
}

// Each engine gets two rows, one that answers yes to the save question on close and one that
// answers no.
void TestItemListWindow::closingAnOpenEdit_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<bool>("save");
    for (const QString &engine : TestDatabase::engines()) {
        QTest::newRow(qPrintable(engine + u": saved"_s)) << engine << true;
        QTest::newRow(qPrintable(engine + u": not saved"_s)) << engine << false;
    }
}

void TestItemListWindow::closingAnOpenEdit()
{
    QFETCH(QString, engine);
    QFETCH(bool, save);
    OpenRegister reg(engine);
    QVERIFY2(reg.opened, qPrintable(reg.shop.error));
    QVERIFY(reg.choose(7));
    reg.window->run(C::AddNew);
    QVERIFY(reg.window->rows().setData(reg.cell(1, ItemField::Name), u"ขอบคุณที่อุดหนุน"_s));
    // Close is disabled during an open edit, so running it neither asks anything nor closes the
    // window.
    reg.window->run(C::Close);
    QVERIFY(reg.prompts.shown().isEmpty());
    QSignalSpy closed(reg.window.get(), &ItemListWindow::closed);

    reg.prompts.answerConfirm(save);
    // Closing the window itself asks the save question once and emits closed once; the list then
    // stores 2 rows if saved, or only the placeholder row if not.
    reg.window->close();

    QCOMPARE(closed.count(), 1);
    QCOMPARE(reg.prompts.shown().last().title, u"บันทึกข้อมูล"_s);
    QCOMPARE(reg.prompts.shown().last().text,
             u"ข้อมูลถูกแก้ไขเปลี่ยนแปลง แต่คุณยังไม่ได้บันทึกข้อมูล \n คุณต้องการบันทึกข้อมูลหรือไม่..."_s);
    QCOMPARE(reg.stored(7).size(), save ? 2 : 1);
}

QTEST_MAIN(TestItemListWindow)
#include "tst_item_list_window.moc"
