/*
 * Tests TableSearchWindow, a lookup dialog over a query model, described by a TableSearchRequest
 * of search kind, title and column settings. init builds a fresh SQLite shop with four extra
 * customers and one sale order, then loads the customers, sorted by id, into m_customers. Tests
 * drive the window through the code box Text1, grid clicks and toolbar actions found by object
 * name. They check currentRow, the datPrimaryRS position label, result and picked().
 * ScriptedPrompts queues input answers and records prompts and messages shown.
 */
#include "core/settings_store.h"
#include "tests/testutil/test_database.h"
#include "tests/testutil/test_shop.h"
#include "widgets/query_rows.h"
#include "widgets/scripted_prompts.h"
#include "widgets/table_search.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

using namespace Qt::StringLiterals;

class TestTableSearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void jumpsToTypedPrefix_data();
    void jumpsToTypedPrefix();
    void findsNextUntilTheEnd();
    void cancelAfterClickHandsBackNothing();
    void picksBillNumberAsNumber();
    void offersDeleteOnlyWithAccessCode_data();
    void offersDeleteOnlyWithAccessCode();

private:
    std::unique_ptr<TestDatabase> m_shop;
    std::unique_ptr<SettingsStore> m_settings;
    QSqlQueryModel m_customers;
};

namespace {

// A customer search with a title and two columns, code and name, given widths 1500 and 3250.
const TableSearchRequest CustomerRequest{CustomerSearch, u"ค้นหาลูกค้า"_s,
                                         {{u"รหัส"_s, 1500}, {u"ชื่อลูกค้า"_s, 3250}}};

QLineEdit *codeBox(QWidget &window)
{
    return window.findChild<QLineEdit *>(u"Text1"_s);
}

QString nameBox(QWidget &window)
{
    return window.findChild<QLineEdit *>(u"Text2"_s)->text();
}

// toolKey is the action's object name, such as Search, Continue, Cancel or ok.
void trigger(QWidget &window, const QString &toolKey)
{
    window.findChild<QAction *>(toolKey)->trigger();
}

} // namespace

void TestTableSearch::init()
{
    m_shop = std::make_unique<TestDatabase>(u"sqlite"_s);
    QVERIFY2(m_shop->isOpen(), qPrintable(m_shop->error()));
    QString error;
    QVERIFY2(TestShop::create(m_shop->db(), &error), qPrintable(error));
    const QList<std::pair<QString, QString>> customers = {
        {u"C001"_s, u"ร้านป้าแดง"_s}, {u"C002"_s, u"ลูกค้าประจำ สมชาย"_s},
        {u"C010"_s, u"ลูกค้าประจำ สมหญิง"_s}, {u"D001"_s, u"บริษัท ดีมาก จำกัด"_s}};
    for (const auto &[id, name] : customers)
        QVERIFY(m_shop->db().exec(u"INSERT INTO Customers (CustomerId, CustomerName) VALUES (?, ?)"_s, {id, name}));
    // The one bill belongs to C001; its amount 1234.5 is read back formatted in
    // picksBillNumberAsNumber.
    QVERIFY(m_shop->db().exec(u"INSERT INTO SaleOrder (RefferenceId, CustomerId, NetAmount) VALUES (662300017, 'C001', 1234.5)"_s));
    m_settings = SettingsStore::atFile(m_shop->folder() + u"/settings.ini"_s);
    // Ordering by id fixes the rows the tests expect: C001 at 1, C002 at 2, C010 at 3 and D001 at
    // 4. Row 0 is a customer not inserted here, giving five rows.
    QVERIFY2(QueryRows::load(m_customers, m_shop->db(),
                             u"SELECT CustomerId, CustomerName FROM Customers ORDER BY CustomerId"_s, {}, &error),
             qPrintable(error));
}

void TestTableSearch::jumpsToTypedPrefix_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::newRow("exact code") << u"C002"_s << 2 << u"ลูกค้าประจำ สมชาย"_s;
    // C01 first matches C010 at row 3, and d matches D001 at row 4. X9 matches nothing and falls
    // back to row 0.
    QTest::newRow("prefix") << u"C01"_s << 3 << u"ลูกค้าประจำ สมหญิง"_s;
    QTest::newRow("letter case ignored") << u"d"_s << 4 << u"บริษัท ดีมาก จำกัด"_s;
    QTest::newRow("no match goes to the first row") << u"X9"_s << 0 << u"ลูกค้าทั่วไป"_s;
}

void TestTableSearch::jumpsToTypedPrefix()
{
    QFETCH(QString, typed);
    QFETCH(int, row);
    QFETCH(QString, name);
    ScriptedPrompts prompts;
    TableSearchWindow window(SearchSetup{*m_settings}, prompts, m_customers, CustomerRequest);
    // The window opens on the last row, and the label counts from 1, so it reads 5/5.
    QCOMPARE(window.currentRow(), 4);
    QCOMPARE(window.findChild<QLabel *>(u"datPrimaryRS"_s)->text(), u"5/5"_s);

    QTest::keyClicks(codeBox(window), typed);
    QCOMPARE(window.currentRow(), row);
    if (row > 0)
        QCOMPARE(nameBox(window), name);
    // For example, row 3 shows 4/5.
    QCOMPARE(window.findChild<QLabel *>(u"datPrimaryRS"_s)->text(), u"%1/5"_s.arg(row + 1));
    QTest::keyClick(codeBox(window), Qt::Key_Return);
    QCOMPARE(window.result(), int(QDialog::Accepted));
    // The picked id is column 0 of the row the search landed on.
    QCOMPARE(window.picked().customerId, m_customers.data(m_customers.index(row, 0)).toString());
}

void TestTableSearch::findsNextUntilTheEnd()
{
    ScriptedPrompts prompts;
    // The answer is queued before the window exists, so the input prompt opened by Search receives
    // it.
    prompts.answerInput(u"ลูกค้าประจำ"_s);
    TableSearchWindow window(SearchSetup{*m_settings}, prompts, m_customers, CustomerRequest);
    trigger(window, u"Search"_s);
    QCOMPARE(prompts.shown().first().title, u"สืบค้นลูกค้าโดยระบุชื่อ"_s);
    // The first name containing the text is C002 at row 2. One Continue reaches C010 at row 3, and
    // the next finds nothing further. That shows the end message, stays on row 3 and disables
    // Continue while Search stays enabled.
    QCOMPARE(window.currentRow(), 2);
    QCOMPARE(codeBox(window)->text(), u"C002"_s);
    QVERIFY(window.findChild<QAction *>(u"Continue"_s)->isEnabled());

    trigger(window, u"Continue"_s);
    QCOMPARE(window.currentRow(), 3);
    QVERIFY(prompts.messageTexts().isEmpty());
    trigger(window, u"Continue"_s);
    QCOMPARE(prompts.messageTexts(), QStringList{u"สิ้นสุดการสืบค้น"_s});
    QCOMPARE(window.currentRow(), 3);
    QVERIFY(!window.findChild<QAction *>(u"Continue"_s)->isEnabled());
    QVERIFY(window.findChild<QAction *>(u"Search"_s)->isEnabled());
}

void TestTableSearch::cancelAfterClickHandsBackNothing()
{
    ScriptedPrompts prompts;
    TableSearchWindow window(SearchSetup{*m_settings}, prompts, m_customers, CustomerRequest);
    window.resize(800, 600);
    // The window must be shown and exposed so visualRect gives real geometry for the click on row
    // 1.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *grid = window.findChild<QTableView *>(u"grdDataGrid"_s);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(1, 0)).center());
    QCOMPARE(codeBox(window)->text(), u"C001"_s);
    QCOMPARE(window.currentRow(), 1);

    trigger(window, u"Cancel"_s);
    QCOMPARE(window.result(), int(QDialog::Rejected));
    // Cancel rejects the dialog and hands back an empty pick even though row 1 was selected.
    QVERIFY(window.picked().isEmpty());
}

void TestTableSearch::picksBillNumberAsNumber()
{
    QSqlQueryModel bills;
    QString error;
    QVERIFY(QueryRows::load(bills, m_shop->db(),
                            u"SELECT s.RefferenceId, c.CustomerName, s.NetAmount FROM SaleOrder s "
                            "JOIN Customers c ON c.CustomerId = s.CustomerId"_s,
                            {}, &error));
    ScriptedPrompts prompts;
    // The amount column is right-aligned with width 1300 and the pattern ##,##0.00, so 1234.5
    // shows as 1,234.50.
    const TableSearchRequest request{
        BillNumberSearch, u"บิล"_s, {{u"Bill No."_s}, {u"Customer"_s}, {u"Amount"_s, 1300, Qt::AlignRight, false, true, u"##,##0.00"_s}}};
    TableSearchWindow window(SearchSetup{*m_settings}, prompts, bills, request);
    QCOMPARE(nameBox(window), u"ร้านป้าแดง"_s);
    const QAbstractItemModel *shown = window.findChild<QTableView *>()->model();
    QCOMPARE(shown->index(0, 2).data().toString(), u"1,234.50"_s);
    trigger(window, u"ok"_s);
    // A bill-number search returns the number in the number field and leaves text empty.
    QCOMPARE(window.picked().number, 662300017);
    QVERIFY(window.picked().text.isEmpty());
}

void TestTableSearch::offersDeleteOnlyWithAccessCode_data()
{
    QTest::addColumn<bool>("mayDelete");
    QTest::newRow("access code") << true;
    QTest::newRow("any other password") << false;
}

void TestTableSearch::offersDeleteOnlyWithAccessCode()
{
    QFETCH(bool, mayDelete);
    ScriptedPrompts prompts;
    // The second SearchSetup value alone decides whether the delete menu item is visible.
    TableSearchWindow window(SearchSetup{*m_settings, mayDelete}, prompts, m_customers, CustomerRequest);
    QCOMPARE(window.findChild<QAction *>(u"mnuDelete"_s)->isVisible(), mayDelete);
}

QTEST_MAIN(TestTableSearch)
#include "tst_table_search.moc"
