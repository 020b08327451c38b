/*
 * Tests ProductSearchWindow, a product-picking dialog over the Products and ProductCategory
 * tables. init builds a fresh SQLite shop for each test with two categories and four products,
 * plus a settings file beside the database. Each test builds the window over that database with
 * ScriptedPrompts, which records any prompt shown. It then drives the code box Text1 and the combo
 * CboCategory. Results are read from result(), pickedCode(), currentRow(), the row count of grid
 * grdDataGrid and its column widths.
 */
#include "core/settings_store.h"
#include "tests/testutil/test_database.h"
#include "tests/testutil/test_shop.h"
#include "widgets/product_search.h"
#include "widgets/scripted_prompts.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

using namespace Qt::StringLiterals;

class TestProductSearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void typedCodeJumpsAndEnterPicks_data();
    void typedCodeJumpsAndEnterPicks();
    void slashListsProductsWithAllWords_data();
    void slashListsProductsWithAllWords();
    void categoryNarrowsTheList();
    void codesShowWhole_data();
    void codesShowWhole();

private:
    std::unique_ptr<TestDatabase> m_shop;
    std::unique_ptr<SettingsStore> m_settings;
};

namespace {

// Counts the rows of whatever model the grid holds now, so a filter's effect can be read after a
// search or a category change.
int rowCount(QWidget &window)
{
    return window.findChild<QAbstractItemView *>(u"grdDataGrid"_s)->model()->rowCount();
}

} // namespace

void TestProductSearch::init()
{
    m_shop = std::make_unique<TestDatabase>(u"sqlite"_s);
    QVERIFY2(m_shop->isOpen(), qPrintable(m_shop->error()));
    QString error;
    QVERIFY2(TestShop::create(m_shop->db(), &error), qPrintable(error));
    // Ids 1 and 2 are what the products' CategoryId refers to and what codesShowWhole looks up as
    // combo item data.
    QVERIFY(m_shop->db().exec(u"INSERT INTO ProductCategory (CategoryId, CategoryName) VALUES (1, ?), (2, ?)"_s,
                              {u"เครื่องดื่ม"_s, u"ขนม"_s}));
    // Names share words so word searches can match one or several rows. The last name contains the
    // LIKE wildcards % and _.
    const QList<std::tuple<QString, QString, int>> products = {
        {u"8850001"_s, u"น้ำดื่ม ขวดเล็ก"_s, 1},  {u"8850002"_s, u"น้ำดื่ม ขวดใหญ่"_s, 1},
        {u"8851001"_s, u"ขนมปัง ขวดโหล"_s, 2},   {u"B100"_s, u"ขนม 100%_พิเศษ"_s, 2}};
    for (const auto &[code, name, category] : products) {
        QVERIFY(m_shop->db().exec(u"INSERT INTO Products (ProductCode, ProductName, CategoryId) VALUES (?, ?, ?)"_s,
                                  {code, name, category}));
    }
    m_settings = SettingsStore::atFile(m_shop->folder() + u"/settings.ini"_s);
}

void TestProductSearch::typedCodeJumpsAndEnterPicks_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("picked");
    QTest::newRow("prefix") << u"88510"_s << u"8851001"_s;
    // 99 starts no code, so Return picks row 0, code 8850001.
    QTest::newRow("no match picks the first row") << u"99"_s << u"8850001"_s;
}

void TestProductSearch::typedCodeJumpsAndEnterPicks()
{
    QFETCH(QString, typed);
    QFETCH(QString, picked);
    ScriptedPrompts prompts;
    ProductSearchWindow window(SearchSetup{*m_settings}, prompts, m_shop->db(), u"รายชื่อสินค้า List of Products"_s);
    // Before any typing the window sits on the last of the four products, row 3.
    QCOMPARE(window.currentRow(), 3);
    auto *code = window.findChild<QLineEdit *>(u"Text1"_s);
    // keyClicks sends one key at a time, letting the window move as the code grows; 88510 ends on
    // 8851001.
    QTest::keyClicks(code, typed);
    QTest::keyClick(code, Qt::Key_Return);
    QCOMPARE(window.result(), int(QDialog::Accepted));
    QCOMPARE(window.pickedCode(), picked);
}

void TestProductSearch::slashListsProductsWithAllWords_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("rows");
    // Every typed word must appear in the name. ใหญ่ occurs in one name, and ขวด in three, which
    // is the next row. The backslash row matches only the name holding 100%_, and a bare slash
    // leaves all four rows.
    QTest::newRow("two words") << u"/น้ำดื่ม ใหญ่"_s << 1;
    QTest::newRow("one word") << u"/ขวด"_s << 3;
    QTest::newRow("wildcards taken literally") << u"\\100%_"_s << 1;
    QTest::newRow("slash alone does nothing") << u"/"_s << 4;
}

void TestProductSearch::slashListsProductsWithAllWords()
{
    QFETCH(QString, typed);
    QFETCH(int, rows);
    ScriptedPrompts prompts;
    ProductSearchWindow window(SearchSetup{*m_settings}, prompts, m_shop->db(), QString());
    auto *code = window.findChild<QLineEdit *>(u"Text1"_s);
    code->setText(typed);
    QTest::keyClick(code, Qt::Key_Return);
    // A list search keeps the dialog open, so result stays 0 instead of Accepted.
    QCOMPARE(window.result(), 0);
    QCOMPARE(rowCount(window), rows);
    // Even a bare slash shows no prompt.
    QVERIFY(prompts.shown().isEmpty());
}

void TestProductSearch::categoryNarrowsTheList()
{
    ScriptedPrompts prompts;
    ProductSearchWindow window(SearchSetup{*m_settings}, prompts, m_shop->db(), QString());
    auto *category = window.findChild<QComboBox *>(u"CboCategory"_s);
    QCOMPARE(category->count(), 3);
    QCOMPARE(category->itemText(2), u"ขนม 2"_s);
    category->setCurrentIndex(2);
    // setCurrentIndex does not emit activated, which Qt sends only on user interaction, so the
    // test emits it by hand to make the window filter.
    Q_EMIT category->activated(2);
    // Category 2 holds 8851001 and B100.
    QCOMPARE(rowCount(window), 2);
    category->setCurrentIndex(0);
    Q_EMIT category->activated(0);
    QCOMPARE(rowCount(window), 4);
}

void TestProductSearch::codesShowWhole_data()
{
    QTest::addColumn<int>("category");    // 0 for the whole list
    QTest::newRow("whole list") << 0;
    QTest::newRow("one category") << 1;
}

// A 13-digit barcode and a long code of 20 characters open whole in the code column.
void TestProductSearch::codesShowWhole()
{
    QFETCH(int, category);
    // These rows are inserted before the window is built, so they show in the whole list and in
    // category 1 alike.
    for (const QString &code : {u"8850123000017"_s, u"WWWWWWWWWWWWWWWWWWWW"_s}) {
        QVERIFY(m_shop->db().exec(u"INSERT INTO Products (ProductCode, ProductName, CategoryId) VALUES (?, ?, 1)"_s,
                                  {code, u"สินค้ารหัสยาว"_s}));
    }
    ScriptedPrompts prompts;
    ProductSearchWindow window(SearchSetup{*m_settings}, prompts, m_shop->db(), u"รายชื่อสินค้า List of Products"_s);
    if (category > 0) {
        auto *categories = window.findChild<QComboBox *>(u"CboCategory"_s);
        // findData finds the entry whose item data is the category id.
        categories->setCurrentIndex(categories->findData(category));
        Q_EMIT categories->activated(categories->currentIndex());
    }
    const auto *grid = window.findChild<QTableView *>(u"grdDataGrid"_s);
    const QAbstractItemView *view = grid;
    const QFontMetrics metrics(grid->font());
    // The 20-character code's own width in the grid's font is the least the code column may have.
    const int widest = metrics.horizontalAdvance(u"WWWWWWWWWWWWWWWWWWWW"_s);
    QVERIFY2(grid->columnWidth(0) >= widest, qPrintable(u"%1 < %2"_s.arg(grid->columnWidth(0)).arg(widest)));
    // The column must also be at least the view's size hint for column 0, which is measured from
    // the column's cells.
    QVERIFY(grid->columnWidth(0) >= view->sizeHintForColumn(0));
}

QTEST_MAIN(TestProductSearch)
#include "tst_product_search.moc"
