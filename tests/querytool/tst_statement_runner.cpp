/*
 * Exercises StatementRunner on a fresh small shop for every engine. isSelect tells a plain SELECT
 * from actions, select reads rows through the Jet translator, and change runs an action whose
 * returned object either keeps or undoes it. The remaining tests make both entry points refuse
 * control characters, SELECT INTO, statements reaching files or other databases and nesting past
 * 64 levels, each with a recognisable message and no transaction left open.
 */
#include "querytool/statement_runner.h"
#include "tests/querytool/small_shop.h"
#include "tests/testutil/test_database.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTest>

using namespace Qt::StringLiterals;

class TestStatementRunner : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tellsSelectFromActions_data();
    void tellsSelectFromActions();
    void readsTheRowsOfASelect_data() { TestDatabase::addEngineRows(); }
    void readsTheRowsOfASelect();
    void keepsOrUndoesAnAction_data();
    void keepsOrUndoesAnAction();
    void changesTheTablesThemselves_data() { TestDatabase::addEngineRows(); }
    void changesTheTablesThemselves();
    void reportsTheEnginesMessage_data() { TestDatabase::addEngineRows(); }
    void reportsTheEnginesMessage();
    void refusesControlCharacters_data();
    void refusesControlCharacters();
    void neverReadsASelectIntoAsAQuery_data() { TestDatabase::addEngineRows(); }
    void neverReadsASelectIntoAsAQuery();
    void refusesReachingOutsideTheShop_data();
    void refusesReachingOutsideTheShop();
    void refusesNestingBeyondItsDepth_data();
    void refusesNestingBeyondItsDepth();
};

void TestStatementRunner::tellsSelectFromActions_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<bool>("select");
    QTest::newRow("upper case") << u"SELECT * FROM Products"_s << true;
    QTest::newRow("lower case") << u"select * from Products"_s << true;
    QTest::newRow("mixed case after blanks") << u"  \r\n SeLeCt 1"_s << true;
    // SELECT INTO makes a table, so it counts as an action, while the word into inside a text does
    // not.
    QTest::newRow("select into a new table") << u"SELECT * INTO Copy FROM Products"_s << false;
    QTest::newRow("into inside a text") << u"SELECT 'into' FROM Products"_s << true;
    QTest::newRow("update") << u"UPDATE Products SET UnitPrice = 1"_s << false;
    QTest::newRow("delete") << u"Delete * From Products"_s << false;
    // Five letters cannot hold SELECT, and an empty statement is no SELECT either.
    QTest::newRow("too short") << u"SELEC"_s << false;
    QTest::newRow("empty") << QString() << false;
}

void TestStatementRunner::tellsSelectFromActions()
{
    QFETCH(QString, statement);
    QFETCH(bool, select);
    QCOMPARE(StatementRunner::isSelect(statement), select);
}

void TestStatementRunner::readsTheRowsOfASelect()
{
    QFETCH(QString, engine);
    QString error;
    const auto test = SmallShop::open(engine, &error);
    QVERIFY2(test, qPrintable(error));
    StatementRunner runner(test->db());
    const auto result = runner.select(
        u"select VatStatus, Count(*) AS [Products] from Products group by VatStatus order by VatStatus"_s, &error);
    QVERIFY2(result, qPrintable(error));
    QVERIFY(result->translation.translated);
    QCOMPARE(result->columns.size(), 2);
    QCOMPARE(result->rows.size(), 3);
    // Rows come back in ORDER BY order, so the third is VatStatus 2, held by P1, P2 and P5, giving
    // a count of 3.
    QCOMPARE(result->rows.at(2).at(1).toInt(), 3);
}

void TestStatementRunner::keepsOrUndoesAnAction_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<bool>("keep");
    QTest::addColumn<double>("price");
    for (const QString &engine : TestDatabase::engines()) {
        QTest::addRow("%s: undone", qPrintable(engine)) << engine << false << 7.0;
        QTest::addRow("%s: kept", qPrintable(engine)) << engine << true << 8.5;
    }
}

void TestStatementRunner::keepsOrUndoesAnAction()
{
    QFETCH(QString, engine);
    QFETCH(bool, keep);
    QFETCH(double, price);
    QString error;
    const auto test = SmallShop::open(engine, &error);
    QVERIFY2(test, qPrintable(error));
    Database &db = test->db();
    StatementRunner runner(db);
    // Like 'w*' matches only Water, so one row changes and P1's price goes from 7 to 8.5 when kept
    // and back to 7 when undone.
    auto change = runner.change(u"UPDATE Products SET UnitPrice = UnitPrice + 1.5 WHERE ProductName Like 'w*'"_s,
                                &error);
    QVERIFY2(change, qPrintable(error));
    QCOMPARE(change->changedRows(), 1);
    if (keep)
        QVERIFY2(change->keep(&error), qPrintable(error));
    else
        change->undo();
    QCOMPARE(db.scalar(u"SELECT UnitPrice FROM Products WHERE ProductCode = 'P1'"_s)->toDouble(), price);
    // Both keep and undo must leave no transaction open.
    QVERIFY(!db.inTransaction());
}

void TestStatementRunner::changesTheTablesThemselves()
{
    QFETCH(QString, engine);
    QString error;
    const auto test = SmallShop::open(engine, &error);
    QVERIFY2(test, qPrintable(error));
    Database &db = test->db();
    StatementRunner runner(db);
    // A schema change goes through the same change and keep path as row changes.
    auto change = runner.change(u"ALTER TABLE Products ADD COLUMN Colour VARCHAR(15)"_s, &error);
    QVERIFY2(change, qPrintable(error));
    QVERIFY2(change->keep(&error), qPrintable(error));
    QVERIFY(db.hasField(u"Products"_s, u"Colour"_s));
}

void TestStatementRunner::reportsTheEnginesMessage()
{
    QFETCH(QString, engine);
    QString error;
    const auto test = SmallShop::open(engine, &error);
    QVERIFY2(test, qPrintable(error));
    Database &db = test->db();
    StatementRunner runner(db);
    // Both paths must pass the engine's own message, which names the missing table, into error.
    QVERIFY(!runner.select(u"SELECT Code FROM Missing"_s, &error));
    QVERIFY2(error.contains(u"missing"_s, Qt::CaseInsensitive), qPrintable(error));
    error.clear();
    QVERIFY(!runner.change(u"UPDATE Missing SET A = 1"_s, &error));
    QVERIFY2(error.contains(u"missing"_s, Qt::CaseInsensitive), qPrintable(error));
    QVERIFY(!db.inTransaction());
    // After the failed change the connection must still take ordinary statements.
    QVERIFY(db.exec(u"UPDATE Products SET UnitPrice = 1"_s));
}

void TestStatementRunner::refusesControlCharacters_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("statement");
    for (const QString &engine : TestDatabase::engines()) {
        QTest::addRow("%s: NUL before the condition", qPrintable(engine))
            << engine << u"DELETE FROM Products \0 WHERE 1 = 0"_s;
        QTest::addRow("%s: escape mark", qPrintable(engine))
            << engine << u"DELETE FROM Products \x1b WHERE 1 = 0"_s;
    }
}

void TestStatementRunner::refusesControlCharacters()
{
    QFETCH(QString, engine);
    QFETCH(QString, statement);
    QString error;
    const auto test = SmallShop::open(engine, &error);
    QVERIFY2(test, qPrintable(error));
    Database &db = test->db();
    StatementRunner runner(db);
    QVERIFY(!runner.change(statement, &error));
    QVERIFY2(error.contains(u"control character"_s), qPrintable(error));
    error.clear();
    QVERIFY(!runner.select(u"SELECT * FROM Products \a"_s, &error));
    QVERIFY2(error.contains(u"control character"_s), qPrintable(error));
    // All five products remain, so neither refused DELETE reached the engine.
    QCOMPARE(db.rowCount(u"Products"_s).value_or(-1), 5);
    QVERIFY(!db.inTransaction());
}

void TestStatementRunner::neverReadsASelectIntoAsAQuery()
{
    QFETCH(QString, engine);
    QString error;
    const auto test = SmallShop::open(engine, &error);
    QVERIFY2(test, qPrintable(error));
    Database &db = test->db();
    StatementRunner runner(db);
    // select must refuse SELECT INTO before running it, as the absent copy table shows.
    QVERIFY(!runner.select(u"SELECT * INTO ProductCopy FROM Products"_s, &error));
    QVERIFY(!db.hasTable(u"ProductCopy"_s));
    QVERIFY(!db.inTransaction());
}

void TestStatementRunner::refusesReachingOutsideTheShop_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("statement");
    // The path carries the process id so parallel runs do not share a file; the test rebuilds the
    // same path to check it was never created.
    const QString path = QDir::temp().filePath(u"ombrapos-attached-%1.db"_s.arg(QCoreApplication::applicationPid()));
    for (const QString &engine : TestDatabase::engines()) {
        QTest::addRow("%s: attach", qPrintable(engine)) << engine << u"ATTACH DATABASE '%1' AS other"_s.arg(path);
        QTest::addRow("%s: attach after blanks in lower case", qPrintable(engine))
            << engine << u"  attach '%1' as other"_s.arg(path);
        QTest::addRow("%s: detach", qPrintable(engine)) << engine << u"DETACH DATABASE other"_s;
        QTest::addRow("%s: vacuum into a file", qPrintable(engine)) << engine << u"VACUUM INTO '%1'"_s.arg(path);
        QTest::addRow("%s: journal switched", qPrintable(engine)) << engine << u"PRAGMA journal_mode = DELETE"_s;
        QTest::addRow("%s: copy to a file", qPrintable(engine)) << engine << u"COPY products TO '%1'"_s.arg(path);
    }
}

void TestStatementRunner::refusesReachingOutsideTheShop()
{
    QFETCH(QString, engine);
    QFETCH(QString, statement);
    QString error;
    const auto test = SmallShop::open(engine, &error);
    QVERIFY2(test, qPrintable(error));
    StatementRunner runner(test->db());
    QVERIFY(!runner.change(statement, &error));
    QVERIFY2(error.contains(u"outside the shop"_s), qPrintable(error));
    const QString path = QDir::temp().filePath(u"ombrapos-attached-%1.db"_s.arg(QCoreApplication::applicationPid()));
    // No refused statement may leave the file behind.
    QVERIFY(!QFileInfo::exists(path));
}

void TestStatementRunner::refusesNestingBeyondItsDepth_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<int>("depth");
    QTest::addColumn<QString>("tail");
    QTest::addColumn<bool>("runs");
    for (const QString &engine : TestDatabase::engines()) {
        // 64 levels of brackets still run and return all five rows; 65 is the first depth refused.
        QTest::addRow("%s: at the limit", qPrintable(engine)) << engine << 64 << QString() << true;
        QTest::addRow("%s: one level beyond", qPrintable(engine)) << engine << 65 << QString() << false;
        QTest::addRow("%s: 20,000 levels", qPrintable(engine)) << engine << 20000 << QString() << false;
        // The trailing backslash is a mark the translator cannot read, so the statement would
        // otherwise go on as typed; the depth limit must still refuse it.
        QTest::addRow("%s: 20,000 levels run as typed", qPrintable(engine)) << engine << 20000 << u" \\"_s << false;
    }
}

void TestStatementRunner::refusesNestingBeyondItsDepth()
{
    QFETCH(QString, engine);
    QFETCH(int, depth);
    QFETCH(QString, tail);
    QFETCH(bool, runs);
    QString error;
    const auto test = SmallShop::open(engine, &error);
    QVERIFY2(test, qPrintable(error));
    StatementRunner runner(test->db());
    const QString nested = QString(depth, u'(') + u'1' + QString(depth, u')');
    const auto result = runner.select(u"SELECT "_s + nested + u" AS One FROM Products"_s + tail, &error);
    QCOMPARE(bool(result), runs);
    if (runs) {
        QCOMPARE(result->rows.size(), 5);
        return;
    }
    QVERIFY2(error.contains(u"nested deeper than 64"_s), qPrintable(error));
    error.clear();
    // change applies the same depth limit, checked on an UPDATE built with the same brackets and
    // tail.
    QVERIFY(!runner.change(u"UPDATE Products SET UnitPrice = "_s + nested + tail, &error));
    QVERIFY2(error.contains(u"nested deeper than 64"_s), qPrintable(error));
}

QTEST_GUILESS_MAIN(TestStatementRunner)
#include "tst_statement_runner.moc"
