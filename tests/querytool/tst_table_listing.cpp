/*
 * Tests TableListing's text helpers against real engines and against fixed strings. It covers
 * numbered table items with row counts, reading a table or field name back out of an item, field
 * items with dbText-style type names and sizes, and the texts written into the statement box.
 * Tests that need a database take their engine column from TestDatabase::addEngineRows. They build
 * tables through TableDef::parse and createTable before listing them. Postgres folds unquoted
 * names to lower case, so expected names are chosen per engine.
 */
#include "data/table_def.h"
#include "querytool/table_listing.h"
#include "tests/testutil/test_database.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestTableListing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void numbersTablesWithTheirRowCounts_data() { TestDatabase::addEngineRows(); }
    void numbersTablesWithTheirRowCounts();
    void readsTheTableNameOfAnItem_data();
    void readsTheTableNameOfAnItem();
    void listsFieldsWithJetTypeNames_data() { TestDatabase::addEngineRows(); }
    void listsFieldsWithJetTypeNames();
    void jetTypeNames_data();
    void jetTypeNames();
    void writesTheMenuTexts();
};

void TestTableListing::numbersTablesWithTheirRowCounts()
{
    QFETCH(QString, engine);
    TestDatabase test(engine);
    QVERIFY2(test.isOpen(), qPrintable(test.error()));
    Database &db = test.db();
    // Eleven tables make the item numbers cross from one digit to two; zero-padding the names to
    // two digits keeps name order equal to number order, which the at(0) and at(1) checks rely on.
    for (int index = 1; index <= 11; ++index) {
        const auto table = TableDef::parse(u"T%1"_s.arg(index, 2, 10, QChar(u'0')), u"Code Long"_s);
        QVERIFY2(db.createTable(*table), qPrintable(db.lastError()));
    }
    QVERIFY(db.exec(u"INSERT INTO T01 (Code) SELECT 1"_s));
    QVERIFY(db.exec(u"INSERT INTO T02 (Code) VALUES (1), (2)"_s));
    // Each round doubles T02: 2 rows become 2 × 2^10 = 2,048, enough to need the thousands
    // separator checked below.
    for (int round = 0; round < 10; ++round)
        QVERIFY(db.exec(u"INSERT INTO T02 SELECT Code FROM T02"_s));

    const auto items = TableListing::tableItems(db);
    QVERIFY2(items, qPrintable(db.lastError()));
    QCOMPARE(items->size(), 11);
    const QString t01 = engine == u"postgres" ? u"t01"_s : u"T01"_s;
    // Numbers below ten get two blanks after the dot and 10 and on get one, so the names line up.
    QCOMPARE(items->at(0), u"1.  %1   = 1"_s.arg(t01));
    QCOMPARE(items->at(1).section(u' ', -1), u"2,048"_s);
    QVERIFY(items->at(8).startsWith(u"9.  "_s));
    QVERIFY(items->at(9).startsWith(u"10. "_s));
    // T11 got no rows, so its count reads 0.
    QVERIFY(items->at(10).endsWith(u"   = 0"_s));
}

void TestTableListing::readsTheTableNameOfAnItem_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("table");
    QTest::newRow("below ten") << u"3.  Customers   = 1,234"_s << u"Customers"_s;
    QTest::newRow("ten and on") << u"12. ProductReport   = 0"_s << u"ProductReport"_s;
    // The name may hold a blank, so it has to be read up to the three blanks before '=' and not up
    // to the first blank.
    QTest::newRow("name with a space") << u"4.  Shop Notes   = 2"_s << u"Shop Notes"_s;
}

void TestTableListing::readsTheTableNameOfAnItem()
{
    QFETCH(QString, item);
    QFETCH(QString, table);
    QCOMPARE(TableListing::tableNameOfItem(item), table);
}

void TestTableListing::listsFieldsWithJetTypeNames()
{
    QFETCH(QString, engine);
    TestDatabase test(engine);
    QVERIFY2(test.isOpen(), qPrintable(test.error()));
    Database &db = test.db();
    // Text(13) must come back with size 13 and Currency with size 8, as checked below.
    const auto table = TableDef::parse(u"Sample"_s, u"Code Text(13), Amount Currency, Kind Byte, Notes Memo"_s);
    QVERIFY(db.createTable(*table));
    const auto items = TableListing::fieldItems(db, u"Sample"_s);
    QVERIFY2(items, qPrintable(db.lastError()));
    const QString prefix = engine == u"postgres" ? u"code"_s : u"Code"_s;
    QCOMPARE(items->first(), prefix + u" - dbText : 13"_s);
    // section(' ', 1) drops the field name, so only the type part is compared, whatever case the
    // engine gave the name.
    QCOMPARE(items->at(1).section(u' ', 1), u"- dbCurrency : 8"_s);
    // fieldOfItem keeps the blank after the name: the expected value is the name plus one space.
    QCOMPARE(TableListing::fieldOfItem(items->first()), prefix + u' ');
    // A table that does not exist gives a false result rather than an empty list.
    QVERIFY(!TableListing::fieldItems(db, u"Missing"_s));
}

void TestTableListing::jetTypeNames_data()
{
    QTest::addColumn<QString>("layerName");
    QTest::addColumn<QString>("jetName");
    QTest::addColumn<int>("size");
    QTest::newRow("text") << u"Text(35)"_s << u"dbText"_s << 35;
    QTest::newRow("boolean") << u"Boolean"_s << u"dbBoolean"_s << 1;
    QTest::newRow("long") << u"Long"_s << u"dbLong"_s << 4;
    QTest::newRow("date") << u"Date"_s << u"dbDate"_s << 8;
    // Memo reports size 0, while the fixed types report their byte sizes.
    QTest::newRow("memo") << u"Memo"_s << u"dbMemo"_s << 0;
    // A layer type with no mapping gives a null name and size 0.
    QTest::newRow("other") << u"uuid"_s << QString() << 0;
}

void TestTableListing::jetTypeNames()
{
    QFETCH(QString, layerName);
    QFETCH(QString, jetName);
    QFETCH(int, size);
    QCOMPARE(TableListing::jetTypeAndSize(layerName), std::make_pair(jetName, size));
}

void TestTableListing::writesTheMenuTexts()
{
    QCOMPARE(TableListing::starterQuery(u"Products"_s, u"ProductCode"_s),
             u"Select  *  From  Products Order by  ProductCode"_s);
    // Lines are numbered from 1 and joined with CRLF, and nothing follows the last line.
    QCOMPARE(TableListing::fieldNamesText({u"A"_s, u"B"_s}), u"1. A\r\n2. B"_s);
    QCOMPARE(TableListing::dropTemplate(u"Products"_s),
             u"ALTER TABLE Products Drop COLUMN  Or  DROP TABLE  [ลบตาราง] "_s);
    // Each item's number becomes the Table index and the whole item is quoted; unlike
    // fieldNamesText, every line here ends with CRLF.
    QCOMPARE(TableListing::tableListText({u"1.  Banks   = 3"_s, u"10. Units   = 1,200"_s}),
             u"Table(1) = 'Banks   = 3'\r\nTable(10) = 'Units   = 1,200'\r\n"_s);
}

QTEST_GUILESS_MAIN(TestTableListing)
#include "tst_table_listing.moc"
