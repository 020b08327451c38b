/*
 * Tests the Jet translator in three ways. Each case from cases() is translated for the target
 * JetTarget::forDatabase picks, run on a freshly filled shop for every engine, and its rows
 * compared as SmallShop::rows text; an action statement runs first and a check SELECT is read
 * afterwards. Other tests pin the exact SQL for the SQLite and PostgreSQL targets, show that a
 * misspelt bracketed name reaches the engine and fails there, and show that input the translator
 * cannot read comes back unchanged with a problem.
 */
#include "data/sql_dialect.h"
#include "querytool/jet_translator.h"
#include "querytool/postgres_jet_target.h"
#include "querytool/sqlite_jet_target.h"
#include "tests/querytool/small_shop.h"
#include "tests/testutil/test_database.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestJetTranslator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void givesTheSameRowsOnEveryEngine_data();
    void givesTheSameRowsOnEveryEngine();
    void keepsMarksInsideTextsAndNames_data();
    void keepsMarksInsideTextsAndNames();
    void refusesAMisspeltBracketedName_data() { TestDatabase::addEngineRows(); }
    void refusesAMisspeltBracketedName();
    void leavesWhatItCannotReadAsTyped_data();
    void leavesWhatItCannotReadAsTyped();
};

namespace {

// One translator case; whether check is empty decides if statement is read directly or run as an
// action and then checked.
struct Case
{
    const char *name;
    QString statement;     // in the Jet dialect
    QString check;         // Jet SELECT read after an action statement; empty for a SELECT
    // Expected rows in SmallShop::rows form, values joined by | and in result order.
    QStringList rows;
};

// Expected rows follow from the shop's data. Date literals with slashes are read day first:
// #05/01/2024# is 5 January 2024, so below 1 February only P1 (2024-01-05) and P4 (2024-01-20)
// qualify. & binds looser than arithmetic and tighter than comparison: for P3, 'x' & CategoryId +
// 1 is 'x' & 3, giving x3. TOP 2 by price descending gives P5 (25) then P3 (20), and DISTINCTROW
// keeps all three rows with VatStatus 2.
QList<Case> cases()
{
    // Each case runs on a freshly filled shop, so every UPDATE and DELETE starts from the inserted
    // rows: deleting VatStatus 2 removes P1, P2 and P5 and leaves 2, and raising prices Like 'W*'
    // turns P1's 7 into 8. Like ignores case, so 'c*' finds Cola* and Chips 50%, while a bracketed
    // [*] or a % stands for itself, and CLng(15 / 4) rounds 3.75 to 4. The comma list beside the
    // LEFT JOIN still yields one row per product, with P4 falling to Nz's 'none'.
    return {
        {"bracketed names with spaces", u"SELECT [Note Code], Note FROM [Shop Notes] ORDER BY [Note Code]"_s, {},
         {u"N1|price * 2 [x]"_s, u"N2|plain"_s}},
        {"star inside a text", u"SELECT ProductName FROM Products WHERE ProductName = 'Cola*'"_s, {}, {u"Cola*"_s}},
        {"double-quoted text with brackets and quote", u"SELECT ProductCode FROM Products WHERE ProductName = \"Tom's [Tea]\""_s,
         {}, {u"P5"_s}},
        {"like star, any case", u"SELECT ProductCode FROM Products WHERE ProductName Like 'c*' ORDER BY ProductCode"_s, {},
         {u"P2"_s, u"P3"_s}},
        {"like question mark", u"select ProductCode from Products where ProductName like 'So?p'"_s, {}, {u"P4"_s}},
        {"like with a literal percent", u"SELECT ProductCode FROM Products WHERE ProductName Like '*50%'"_s, {},
         {u"P3"_s}},
        {"like bracketed star", u"SELECT ProductCode FROM Products WHERE ProductName Like '*[*]'"_s, {}, {u"P2"_s}},
        {"like with a built pattern", u"SELECT ProductCode FROM Products WHERE ProductName Like 'W' & '*'"_s, {},
         {u"P1"_s}},
        {"ampersand join", u"SELECT ProductCode & '-' & ProductName AS Label FROM Products WHERE ProductCode = 'P1'"_s,
         {}, {u"P1-Water"_s}},
        {"ampersand below arithmetic", u"SELECT 'x' & CategoryId + 1 FROM Products WHERE ProductCode = 'P3'"_s, {},
         {u"x3"_s}},
        {"ampersand above comparison",
         u"SELECT ProductCode FROM Products WHERE ProductCode & ProductName = 'P1Water'"_s, {}, {u"P1"_s}},
        {"iif", u"SELECT ProductCode, IIf(UnitPrice > 16, 'dear', 'cheap') FROM Products ORDER BY ProductCode"_s, {},
         {u"P1|cheap"_s, u"P2|cheap"_s, u"P3|dear"_s, u"P4|dear"_s, u"P5|dear"_s}},
        {"comma list with left join and bang",
         u"SELECT ProductCode, Nz(CategoryName, 'none') FROM Products, ProductCategory, Products LEFT JOIN "
          "ProductCategory ON Products!CategoryId = ProductCategory!CategoryId ORDER BY Products!ProductCode"_s,
         {}, {u"P1|Drinks"_s, u"P2|Drinks"_s, u"P3|Snacks"_s, u"P4|none"_s, u"P5|Drinks"_s}},
        {"text functions",
         u"SELECT Len(ProductName), Left(ProductName, 2), Right(ProductName, 3), Mid(ProductName, 2, 2), "
          "Mid(ProductName, 4), UCase(ProductName), LCase(ProductName), Trim('  a  '), InStr(ProductName, 'a') "
          "FROM Products WHERE ProductCode = 'P1'"_s,
         {}, {u"5|Wa|ter|at|er|WATER|water|a|2"_s}},
        {"conversions",
         u"SELECT CStr(CategoryId) & 'x', CLng(UnitPrice / 4), Val('12abc'), Val(' 3.5'), Val('abc'), CDbl('2.25') "
          "FROM Products WHERE ProductCode = 'P2'"_s,
         {}, {u"1x|4|12|3.5|0|2.25"_s}},
        {"mod, isnull, cint, nz default, side trims",
         u"SELECT CategoryId Mod 2, IsNull(Null), CInt(2.6), Nz(Null), LTrim('  a '), RTrim(' a  ') & '|' "
          "FROM Products WHERE ProductCode = 'P3'"_s,
         {}, {u"0|1|3|0|a | a|"_s}},
        {"date with time", u"SELECT Year(#31/12/2023 23:59:30#), Day(#2024-02-29 08:00#) FROM Products "
                           "WHERE ProductCode = 'P1'"_s,
         {}, {u"2023|29"_s}},
        {"date parts", u"SELECT Year(OnDate), Month(OnDate), Day(OnDate) FROM Products WHERE ProductCode = 'P2'"_s,
         {}, {u"2024|2|10"_s}},
        {"date literals both ways",
         u"SELECT ProductCode FROM Products WHERE OnDate >= #05/01/2024# AND OnDate < #2024-02-01# "
          "ORDER BY ProductCode"_s,
         {}, {u"P1"_s, u"P4"_s}},
        {"now and date", u"SELECT Count(*) FROM Products WHERE Year(Now()) >= 2024 AND Year(Date()) >= 2024"_s, {},
         {u"5"_s}},
        {"true and false", u"SELECT ProductCode FROM Products WHERE Active = True ORDER BY ProductCode"_s, {},
         {u"P1"_s, u"P2"_s, u"P3"_s}},
        {"top n", u"SELECT TOP 2 ProductCode FROM Products ORDER BY UnitPrice DESC;"_s, {}, {u"P5"_s, u"P3"_s}},
        {"distinctrow keeps every row", u"SELECT DISTINCTROW VatStatus FROM Products ORDER BY VatStatus"_s, {},
         {u"0"_s, u"1"_s, u"2"_s, u"2"_s, u"2"_s}},
        {"count by vat kind",
         u"SELECT VatStatus, Count(*) AS [Products] FROM Products GROUP BY VatStatus ORDER BY VatStatus"_s, {},
         {u"0|1"_s, u"1|1"_s, u"2|3"_s}},
        {"subquery with top",
         u"SELECT ProductCode FROM Products WHERE UnitPrice = (SELECT TOP 1 UnitPrice FROM Products ORDER BY "
          "UnitPrice)"_s,
         {}, {u"P1"_s}},
        {"update with like", u"UPDATE Products SET UnitPrice = UnitPrice + 1 WHERE ProductName Like 'W*'"_s,
         u"SELECT UnitPrice FROM Products WHERE ProductCode = 'P1'"_s, {u"8"_s}},
        {"delete star", u"Delete * From Products Where ProductCode = 'P4'"_s, u"SELECT Count(*) FROM Products"_s,
         {u"4"_s}},
        {"delete table star", u"DELETE Products.* FROM Products WHERE VatStatus = 2"_s,
         u"SELECT Count(*) FROM Products"_s, {u"2"_s}},
        {"insert marks into bracketed table",
         u"INSERT INTO [Shop Notes] ([Note Code], Note) VALUES ('N3', 'a & b * c [d] #1#')"_s,
         u"SELECT Note FROM [Shop Notes] WHERE [Note Code] = 'N3'"_s, {u"a & b * c [d] #1#"_s}},
    };
}

// Folds both failure kinds into a one-item list marked not translated or failed, so a QCOMPARE
// against the expected rows prints the reason and the SQL in its diff.
QStringList runJet(Database &db, const JetTranslator &translator, const QString &statement)
{
    const JetTranslation translation = translator.translate(statement);
    if (!translation.translated)
        return {u"not translated: "_s + translation.problem};
    auto query = db.query(translation.sql);
    if (!query)
        return {u"failed: "_s + db.lastError() + u" in "_s + translation.sql};
    return SmallShop::rows(*query);
}

} // namespace

void TestJetTranslator::givesTheSameRowsOnEveryEngine_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QString>("check");
    QTest::addColumn<QStringList>("rows");
    for (const QString &engine : TestDatabase::engines()) {
        for (const Case &row : cases()) {
            QTest::addRow("%s: %s", qPrintable(engine), row.name)
                << engine << row.statement << row.check << row.rows;
        }
    }
}

void TestJetTranslator::givesTheSameRowsOnEveryEngine()
{
    QFETCH(QString, engine);
    QFETCH(QString, statement);
    QFETCH(QString, check);
    QFETCH(QStringList, rows);
    QString error;
    const auto test = SmallShop::open(engine, &error);
    QVERIFY2(test, qPrintable(error));
    Database &db = test->db();
    const auto target = JetTarget::forDatabase(db);
    const JetTranslator translator(*target);

    // An empty check means the statement is a SELECT whose rows are compared directly.
    if (check.isEmpty()) {
        QCOMPARE(runJet(db, translator, statement), rows);
        return;
    }
    const JetTranslation action = translator.translate(statement);
    QVERIFY2(action.translated, qPrintable(action.problem));
    // The action must run through execCounted without error before its effect is read back through
    // the translated check SELECT.
    QVERIFY2(db.execCounted(action.sql), qPrintable(db.lastError() + u" in "_s + action.sql));
    QCOMPARE(runJet(db, translator, check), rows);
}

void TestJetTranslator::keepsMarksInsideTextsAndNames_data()
{
    QTest::addColumn<QString>("driver");
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QString>("sql");
    // The SQLite form quotes names in backticks and wraps each side of & in COALESCE with '' so a
    // null side reads as empty text instead of making the whole join null.
    QTest::newRow("sqlite")
        << u"QSQLITE"_s << u"SELECT '*?&#!' & [a*b!c], \"it's\" FROM [T x] WHERE [F] Like 'a*'"_s
        << u"SELECT (COALESCE('*?&#!', '') || COALESCE(`a*b!c`, '')), 'it''s' FROM `T x` WHERE `F` LIKE 'a%'"_s;
    // The PostgreSQL form uses CONCAT, lower-cases bracketed names inside double quotes and turns
    // Like into ILIKE; in both forms the double-quoted Jet text becomes single-quoted with its
    // apostrophe doubled, and the marks inside texts and names stay as they are.
    QTest::newRow("postgres")
        << u"QPSQL"_s << u"SELECT '*?&#!' & [a*b!c], \"it's\" FROM [T x] WHERE [F] Like 'a*'"_s
        << u"SELECT CONCAT('*?&#!', \"a*b!c\"), 'it''s' FROM \"t x\" WHERE \"f\" ILIKE 'a%'"_s;
}

void TestJetTranslator::keepsMarksInsideTextsAndNames()
{
    QFETCH(QString, driver);
    QFETCH(QString, statement);
    QFETCH(QString, sql);
    // No database is opened; the target is built directly over the driver's dialect, so only the
    // translated text is checked.
    const auto dialect = SqlDialect::forDriver(driver);
    std::unique_ptr<JetTarget> target;
    if (driver == u"QSQLITE")
        target = std::make_unique<SqliteJetTarget>(*dialect);
    else
        target = std::make_unique<PostgresJetTarget>(*dialect);
    const JetTranslation translation = JetTranslator(*target).translate(statement);
    QVERIFY2(translation.translated, qPrintable(translation.problem));
    QCOMPARE(translation.sql, sql);
}

// The bracketed name passes translation, and the engine's refusal comes back through runJet as one
// line starting with failed:, not as a translation problem.
void TestJetTranslator::refusesAMisspeltBracketedName()
{
    QFETCH(QString, engine);
    QString error;
    const auto test = SmallShop::open(engine, &error);
    QVERIFY2(test, qPrintable(error));
    const auto target = JetTarget::forDatabase(test->db());
    const JetTranslator translator(*target);
    const QStringList rows = runJet(test->db(), translator, u"SELECT [Product Name] FROM Products"_s);
    QCOMPARE(rows.size(), 1);
    QVERIFY2(rows.first().startsWith(u"failed: "_s), qPrintable(rows.first()));
}

void TestJetTranslator::leavesWhatItCannotReadAsTyped_data()
{
    QTest::addColumn<QString>("statement");
    // Each row holds something the translator refuses: a character range or # in Like, an unclosed
    // text or bracket, a second statement, TOP with PERCENT, an unreadable date, an unknown
    // operator or 20,000 nested brackets.
    QTest::newRow("character range in like") << u"SELECT * FROM Products WHERE ProductCode Like '[a-c]*'"_s;
    QTest::newRow("digit mark in like") << u"SELECT * FROM Products WHERE ProductCode Like 'P#'"_s;
    QTest::newRow("unclosed text") << u"SELECT 'unclosed FROM Products"_s;
    QTest::newRow("unclosed bracket") << u"SELECT [Product FROM Products"_s;
    QTest::newRow("two statements") << u"SELECT 1; DELETE * FROM Products"_s;
    QTest::newRow("top percent") << u"SELECT TOP 10 PERCENT ProductCode FROM Products"_s;
    QTest::newRow("unreadable date") << u"SELECT * FROM Products WHERE OnDate = #someday#"_s;
    QTest::newRow("unknown mark") << u"SELECT 7 \\ 2"_s;
    QTest::newRow("nested 20,000 deep")
        << u"SELECT "_s + QString(20000, u'(') + u'1' + QString(20000, u')') + u" FROM Products"_s;
}

// A refused statement keeps sql equal to the typed text and explains itself in problem; only the
// SQLite target is used and no database is opened.
void TestJetTranslator::leavesWhatItCannotReadAsTyped()
{
    QFETCH(QString, statement);
    const auto dialect = SqlDialect::forDriver(u"QSQLITE"_s);
    const SqliteJetTarget target(*dialect);
    const JetTranslation translation = JetTranslator(target).translate(statement);
    QVERIFY(!translation.translated);
    QCOMPARE(translation.sql, statement);
    QVERIFY(!translation.problem.isEmpty());
}

QTEST_GUILESS_MAIN(TestJetTranslator)
#include "tst_jet_translator.moc"
