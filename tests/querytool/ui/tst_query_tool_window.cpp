/*
 * Drives QueryToolWindow end to end over a test shop on each engine. ScriptedPrompts answers
 * confirm, input and file questions in place of dialogs and records what was shown. The anonymous
 * Fixture opens the database, builds the shop, points settings at a file in the test folder,
 * creates the window and fills its table list. A failure at any of these steps leaves window null,
 * so ready() reports it and reason() says why. Tests then type or paste statements into the form
 * and trigger actions through the window's action set. Afterwards they check the database, the
 * result model, the form's labels and the prompts shown.
 */
#include "core/settings_store.h"
#include "data/demo_shop.h"
#include "querytool/ui/query_result_model.h"
#include "querytool/ui/query_tool_form.h"
#include "querytool/ui/query_tool_window.h"
#include "tests/testutil/test_database.h"
#include "tests/testutil/test_shop.h"
#include "widgets/scripted_prompts.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>

using namespace Qt::StringLiterals;

class TestQueryToolWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void listsTablesAndStartsAQuery_data() { TestDatabase::addEngineRows(); }
    void listsTablesAndStartsAQuery();
    void showsTypedSelectReadOnly_data() { TestDatabase::addEngineRows(); }
    void showsTypedSelectReadOnly();
    void undoesThenKeepsAPriceRise_data() { TestDatabase::addEngineRows(); }
    void undoesThenKeepsAPriceRise();
    void triesTheDemoShop_data() { TestDatabase::addEngineRows(); }
    void triesTheDemoShop();
    void deletesSummariesOfAnAcceptedYear_data();
    void deletesSummariesOfAnAcceptedYear();
    void savesTheRowsAsCsv();
    void keepsItsPlace();
};

namespace {

// A test shop with the query tool open on it.
struct Fixture
{
    explicit Fixture(const QString &engine)
        : test(engine)
    {
        // Setup stops at the first failure. TestShop::create fills error, while a database that
        // did not open leaves error empty, so reason() falls back to test.error().
        if (!test.isOpen() || !TestShop::create(test.db(), &error))
            return;
        settings = SettingsStore::atFile(test.folder() + u"/settings.ini"_s);
        window = std::make_unique<QueryToolWindow>(test.db(), *settings, prompts, u"POS title"_s);
        // The tests inspect the table list right after construction, so it is filled here.
        window->refreshTables();
    }

    bool ready() const { return window != nullptr; }
    QString reason() const { return error.isEmpty() ? test.error() : error; }

    void type(const QString &statement)
    {
        // Clearing first makes each call replace the statement; keyClicks then types it key by
        // key, raising the same change signals a user's typing would.
        window->form().statement()->clear();
        QTest::keyClicks(window->form().statement(), statement);
    }

    // Enablement is read from the action the command maps to, not from any widget.
    bool enabled(QueryToolRules::Command command) const { return window->actions().action(command)->isEnabled(); }

    QString price(const QString &code)
    {
        // The price is returned as text, so tests compare it with strings such as "7".
        return test.db().scalar(u"SELECT UnitPrice FROM Products WHERE ProductCode = ?"_s, {code})->toString();
    }

    // Members are destroyed in reverse order, so the window goes first, before the settings,
    // prompts and database it refers to.
    TestDatabase test;
    QString error;
    ScriptedPrompts prompts;
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<QueryToolWindow> window;
};

} // namespace

void TestQueryToolWindow::listsTablesAndStartsAQuery()
{
    QFETCH(QString, engine);
    Fixture fixture(engine);
    QVERIFY2(fixture.ready(), qPrintable(fixture.reason()));
    QListWidget *tables = fixture.window->form().tables();
    // The test shop has more than ten tables, so both one-digit and two-digit item numbers appear.
    QVERIFY(tables->count() > 10);
    QVERIFY(tables->item(0)->text().startsWith(u"1.  "_s));
    QVERIFY(tables->item(9)->text().startsWith(u"10. "_s));
    QVERIFY(!fixture.enabled(QueryToolRules::Command::Execute));

    // Leaving out the first letter matches Products or products, and the three blanks before '='
    // keep longer names that contain the word out of the match.
    const auto products = tables->findItems(u"roducts   = "_s, Qt::MatchContains);
    QVERIFY(!products.isEmpty());
    // Choosing a table writes the starter query and enables Execute, which was off while no table
    // was chosen.
    tables->setCurrentItem(products.first());
    const QString statement = fixture.window->form().statement()->toPlainText();
    QVERIFY2(statement.startsWith(u"Select  *  From  "_s) && statement.contains(u" Order by  "_s),
             qPrintable(statement));
    QVERIFY(fixture.enabled(QueryToolRules::Command::Execute));
    QListWidget *fields = fixture.window->form().fields();
    // Field 0 is the product code, listed as text of size 35.
    QVERIFY(fields->item(0)->text().contains(u" - dbText : 35"_s));
    // Checking a field adds it as the sort field at the end of the statement, with a trailing
    // blank.
    fields->item(1)->setCheckState(Qt::Checked);
    QVERIFY(fixture.window->form().statement()->toPlainText().endsWith(u"  productname "_s, Qt::CaseInsensitive));
    // FieldNames replaces the statement with the numbered field names, one per line.
    fixture.window->actions().action(QueryToolRules::Command::FieldNames)->trigger();
    const QStringList lines = fixture.window->form().statement()->toPlainText().split(u'\n');
    QCOMPARE(lines.first().toLower(), u"1. productcode"_s);
    QVERIFY(lines.at(1).startsWith(u"2. "_s));
}

void TestQueryToolWindow::showsTypedSelectReadOnly()
{
    QFETCH(QString, engine);
    Fixture fixture(engine);
    QVERIFY2(fixture.ready(), qPrintable(fixture.reason()));
    // Two products with VatStatus 2 and one with 0 give two groups, with counts 1 and 2.
    QVERIFY(fixture.test.db().exec(
        u"INSERT INTO Products (ProductCode, ProductName, VatStatus) VALUES ('A', 'a', 2), ('B', 'b', 2), ('C', 'c', 0)"_s));
    fixture.type(u"select VatStatus, Count(*) AS [Products] from Products group by VatStatus order by VatStatus"_s);
    fixture.window->actions().action(QueryToolRules::Command::Execute)->trigger();

    // An empty list of message texts means the statement ran without an error being shown.
    QVERIFY2(fixture.prompts.messageTexts().isEmpty(), qPrintable(fixture.prompts.messageTexts().join(u'\n')));
    const QueryResultModel &model = fixture.window->resultModel();
    // The tester checks the model's consistency while it is read; the const_cast is needed because
    // the tester takes a non-const model.
    QAbstractItemModelTester tester(const_cast<QueryResultModel *>(&model));
    QCOMPARE(model.rowCount(), 2);
    // Row 1 is VatStatus 2, and its count column holds 2.
    QCOMPARE(model.index(1, 1).data().toInt(), 2);
    QVERIFY(!(model.flags(model.index(0, 0)) & Qt::ItemIsEditable));
    // After the run, the view's current index sits on row 1, the last of the two rows.
    QCOMPARE(fixture.window->form().results()->currentIndex().row(), 1);
    QVERIFY(fixture.window->form().resultInfo()->text().startsWith(u"2 rows, "_s));
    QVERIFY(fixture.enabled(QueryToolRules::Command::SaveResult));
    // This statement leaves the notice hidden; the Like pattern below brings it up with a 'Run as
    // typed: ' text.
    QVERIFY(fixture.window->form().notice()->isHidden());

    fixture.type(u"SELECT * FROM Products WHERE ProductCode Like '[a-c]*'"_s);
    fixture.window->execute();
    QVERIFY(!fixture.window->form().notice()->isHidden());
    QVERIFY(fixture.window->form().notice()->text().startsWith(u"Run as typed: "_s));
}

void TestQueryToolWindow::undoesThenKeepsAPriceRise()
{
    QFETCH(QString, engine);
    Fixture fixture(engine);
    QVERIFY2(fixture.ready(), qPrintable(fixture.reason()));
    QVERIFY(fixture.test.db().exec(
        u"INSERT INTO Products (ProductCode, ProductName, UnitPrice) VALUES ('W1', 'Water', 7)"_s));
    // 'wat*' must match 'Water': one row, as the confirm text 'changed 1 rows' shows.
    const QString rise = u"UPDATE Products SET UnitPrice = UnitPrice + 1 WHERE ProductName Like 'wat*'"_s;

    fixture.type(rise);
    // The queued answer refuses the next confirm. The update is then undone, so the price stays 7
    // and no transaction is left open.
    fixture.prompts.answerConfirm(false);
    fixture.window->execute();
    QCOMPARE(fixture.prompts.shown().last().kind, ShownPrompt::Kind::Confirm);
    QVERIFY(fixture.prompts.shown().last().text.contains(u"changed 1 rows"_s));
    QCOMPARE(fixture.price(u"W1"_s), u"7"_s);
    QVERIFY(!fixture.test.db().inTransaction());

    // Confirming keeps the change: 7 + 1 = 8.
    fixture.prompts.answerConfirm(true);
    fixture.window->execute();
    QCOMPARE(fixture.price(u"W1"_s), u"8"_s);
    QCOMPARE(fixture.window->form().resultInfo()->text(), u"1 rows changed, kept."_s);

    // The prompts are cleared first so the count covers only this run: an update on a missing
    // table gives exactly one information prompt and no confirm.
    fixture.type(u"UPDATE Missing SET A = 1"_s);
    fixture.prompts.clear();
    fixture.window->execute();
    QCOMPARE(fixture.prompts.shown().size(), 1);
    QCOMPARE(fixture.prompts.shown().first().icon, Prompts::Icon::Information);
    QVERIFY(fixture.prompts.shown().first().text.contains(u"missing"_s, Qt::CaseInsensitive));
}

void TestQueryToolWindow::triesTheDemoShop()
{
    QFETCH(QString, engine);
    Fixture fixture(engine);
    QVERIFY2(fixture.ready(), qPrintable(fixture.reason()));
    Database &db = fixture.test.db();
    QString error;
    // The demo data gives three VatStatus groups, so the grouped query below has a row for each.
    QVERIFY2(DemoShop::fill(db, &error), qPrintable(error));

    // IIf and & are typed the way the tool's users write them, and the group labels must still
    // come back built on each engine.
    fixture.type(u"SELECT IIf(VatStatus = 0, 'no VAT', 'VAT ' & VatStatus) AS Kind, Count(*) AS [Products] "
                 "FROM Products GROUP BY VatStatus ORDER BY VatStatus"_s);
    fixture.window->execute();
    QVERIFY2(fixture.prompts.messageTexts().isEmpty(), qPrintable(fixture.prompts.messageTexts().join(u'\n')));
    const QueryResult &counted = fixture.window->resultModel().result();
    QCOMPARE(counted.rows.size(), 3);
    QCOMPARE(counted.rows.at(0).at(0).toString(), u"no VAT"_s);
    QCOMPARE(counted.rows.at(2).at(0).toString(), u"VAT 2"_s);
    // The group counts must add up to the number of products, so no product falls outside the
    // groups.
    int total = 0;
    for (const QVariantList &row : counted.rows)
        total += row.at(1).toInt();
    QCOMPARE(total, db.scalar(u"SELECT COUNT(*) FROM Products"_s)->toInt());

    // The smallest code picks one known product, whatever the demo data holds.
    const QString code = db.scalar(u"SELECT MIN(ProductCode) FROM Products"_s)->toString();
    const double before = db.scalar(u"SELECT UnitPrice FROM Products WHERE ProductCode = ?"_s, {code})->toDouble();
    // The code is put into the typed text because the statement box takes no bound values.
    fixture.type(u"UPDATE Products SET UnitPrice = UnitPrice + 1 WHERE ProductCode = '%1'"_s.arg(code));
    fixture.prompts.answerConfirm(false);
    fixture.window->execute();
    QCOMPARE(db.scalar(u"SELECT UnitPrice FROM Products WHERE ProductCode = ?"_s, {code})->toDouble(), before);
    fixture.prompts.answerConfirm(true);
    fixture.window->execute();
    QCOMPARE(db.scalar(u"SELECT UnitPrice FROM Products WHERE ProductCode = ?"_s, {code})->toDouble(), before + 1);
}

void TestQueryToolWindow::deletesSummariesOfAnAcceptedYear_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("year");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<int>("left");
    // Three rows are seeded: month 5 of 2540, month 5 of 2600 and month 13 of 2600. A taken year
    // with confirm deletes its month-5 row (2 left); a refused year or an unconfirmed delete
    // leaves all 3.
    for (const QString &engine : TestDatabase::engines()) {
        QTest::addRow("%s: 2539 refused", qPrintable(engine)) << engine << u"2539"_s << true << 3;
        QTest::addRow("%s: 2601 refused", qPrintable(engine)) << engine << u"2601"_s << true << 3;
        QTest::addRow("%s: 2540 taken", qPrintable(engine)) << engine << u"2540"_s << true << 2;
        QTest::addRow("%s: 2600 taken", qPrintable(engine)) << engine << u"2600"_s << true << 2;
        QTest::addRow("%s: 2600 not confirmed", qPrintable(engine)) << engine << u"2600"_s << false << 3;
    }
}

void TestQueryToolWindow::deletesSummariesOfAnAcceptedYear()
{
    QFETCH(QString, engine);
    QFETCH(QString, year);
    QFETCH(bool, confirm);
    QFETCH(int, left);
    Fixture fixture(engine);
    QVERIFY2(fixture.ready(), qPrintable(fixture.reason()));
    Database &db = fixture.test.db();
    for (const QVariantList &row : QList<QVariantList>{{5, 2540}, {5, 2600}, {13, 2600}})
        QVERIFY(db.exec(u"INSERT INTO ProductReport (OnMonth, OnYear, ProductCode) VALUES (?, ?, 'A')"_s, row));

    // The queued input answer is the year typed; the confirm answer is used only when the year is
    // taken.
    fixture.prompts.answerInput(year);
    fixture.prompts.answerConfirm(confirm);
    fixture.window->actions().action(QueryToolRules::Command::DeleteMonthly)->trigger();
    QCOMPARE(db.scalar(u"SELECT COUNT(*) FROM ProductReport"_s)->toInt(), left);
    const bool refused = year == u"2539" || year == u"2601";
    // The refusal message shows only for the out-of-range years.
    QCOMPARE(fixture.prompts.messageTexts().contains(u"ตัวเลขปี พ.ศ. ที่ท่านป้อน...\nไม่น่าจะถูกต้อง"_s), refused);
    // The month-13 row survives every case, so the monthly delete leaves annual rows alone.
    QCOMPARE(db.scalar(u"SELECT COUNT(*) FROM ProductReport WHERE OnMonth = 13"_s)->toInt(), 1);
}

void TestQueryToolWindow::savesTheRowsAsCsv()
{
    Fixture fixture(u"sqlite"_s);
    QVERIFY2(fixture.ready(), qPrintable(fixture.reason()));
    // Save stays off until a query has produced rows.
    QVERIFY(!fixture.enabled(QueryToolRules::Command::SaveResult));
    // typed keys are Latin only; Thai text is pasted
    fixture.window->form().statement()->setPlainText(u"SELECT 'น้ำ, ดื่ม' AS name, 7 AS price"_s);
    fixture.window->execute();
    const QString path = fixture.test.folder() + u"/rows.csv"_s;
    // The queued file answer supplies the save path that a file dialog would ask for.
    fixture.prompts.answerFile(path);
    fixture.window->actions().action(QueryToolRules::Command::SaveResult)->trigger();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The expected file is a UTF-8 byte order mark, then CRLF line ends, with the value that holds
    // a comma put in quotes.
    QCOMPARE(file.readAll(), QByteArray("\xEF\xBB\xBF") + u"name,price\r\n\"น้ำ, ดื่ม\",7\r\n"_s.toUtf8());
}

void TestQueryToolWindow::keepsItsPlace()
{
    Fixture fixture(u"sqlite"_s);
    QVERIFY2(fixture.ready(), qPrintable(fixture.reason()));
    QCOMPARE(fixture.window->objectName(), u"frmQueryTool"_s);
    QCOMPARE(fixture.window->windowTitle(), u"POS title"_s);
    QCOMPARE(fixture.window->minimumSize(), QSize(348, 185));
    // After a move to (40, 60) and a close, the stored QueryLeft and QueryTop are 600 and 900,
    // fifteen times the pixel position.
    fixture.window->move(40, 60);
    fixture.window->close();
    QCOMPARE(fixture.settings->number(SettingsStore::SettingsSection, u"QueryLeft"_s), 600);
    QCOMPARE(fixture.settings->number(SettingsStore::SettingsSection, u"QueryTop"_s), 900);
    // A new window on the same settings reads the values back and divides them by 15, landing at
    // (40, 60).
    const QueryToolWindow reopened(fixture.test.db(), *fixture.settings, fixture.prompts, u"POS title"_s);
    QCOMPARE(reopened.pos(), QPoint(40, 60));
}

QTEST_MAIN(TestQueryToolWindow)
#include "tst_query_tool_window.moc"
