/*
 * Checks the shared data routines against each test database engine. It covers ShopLookups name
 * and product lookups, loadSystemConfig defaults and stored options, BillRoutines' last bill
 * number search and set-line scaling, and DatabaseMaintenance compaction. Each test opens a fresh
 * TestDatabase, creates only the tables it needs from short field lists through TableDef::parse,
 * and inserts rows with bound parameters before calling the routine. Keys with apostrophes or
 * trailing blanks and names with padding or Thai text check exact matching and trimming.
 */
#include "data/database.h"
#include "data/database_maintenance.h"
#include "data/shop_lookups.h"
#include "data/system_config_loader.h"
#include "sale/bill_routines.h"
#include "tests/testutil/test_database.h"

#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

class TestSharedRoutines : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void looksUpNames_data();
    void looksUpNames();
    // A _data function that only calls addEngineRows yields one row per engine, each holding just
    // the engine column.
    void looksUpProducts_data() { TestDatabase::addEngineRows(); }
    void looksUpProducts();
    void loadsDefaultsFromEmptyTables_data() { TestDatabase::addEngineRows(); }
    void loadsDefaultsFromEmptyTables();
    void loadsStoredOptions_data() { TestDatabase::addEngineRows(); }
    void loadsStoredOptions();
    void findsLastBillNumber_data();
    void findsLastBillNumber();
    void scalesSetLines();
    void compactsIntoNewFile();
};

namespace {

// Stops at the first table that fails to create and leaves the reason in db.lastError. The parse
// result is dereferenced without a check, so every field list must be valid.
bool createTables(Database &db, const QList<std::pair<QString, QString>> &tables)
{
    for (const auto &[name, fields] : tables) {
        if (!db.createTable(*TableDef::parse(name, fields)))
            return false;
    }
    return true;
}

bool createLookupTables(Database &db)
{
    return createTables(db, {
        {u"Employees"_s, u"EmployeeId Long, EmployeeName Text(60)"_s},
        {u"Customers"_s, u"CustomerId Text(13), CustomerName Text(125)"_s},
        {u"ProductCategory"_s, u"CategoryId Integer, CategoryName Text(75)"_s},
        {u"Products"_s, u"ProductCode Text(35), ProductName Text(250), Units Text(15), CategoryId Integer, "
                        "ImageFile Text(50), UnitCost Currency, UnitPrice Double"_s},
    });
}

bool createConfigTables(Database &db)
{
    return createTables(db, {
        {u"SystemConfig"_s, u"SystemCode1 Integer, SystemName Text(50), SystemValue1 Text(50)"_s},
        {u"DocNumber"_s, u"DocCode Integer, DocName Text(50), DocPreChar Text(10), DivChar Text(1), NumStart Integer"_s},
    });
}

} // namespace

void TestSharedRoutines::looksUpNames_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    for (const QString &engine : TestDatabase::engines()) {
        // row names each row after the engine and the case and fills the engine column, so each
        // call then adds the remaining three columns.
        const auto row = [&](const char *name) -> QTestData & { return QTest::addRow("%s: %s", qPrintable(engine), name) << engine; };
        // Employee 0 yields a single blank; an empty customer code, category 0 and a missing
        // category each yield a fixed fallback name. A missing employee or an unmatched customer
        // code yields an empty string.
        row("employee 0 is one blank") << u"employee"_s << u"0"_s << u" "_s;
        row("employee found") << u"employee"_s << u"7"_s << u"สมชาย ใจดี"_s;
        row("employee missing") << u"employee"_s << u"8"_s << QString();
        row("customer empty code") << u"customer"_s << QString() << u"ไม่ระบุ"_s;
        row("customer found") << u"customer"_s << u"000"_s << u"เงินสด/หน้าร้าน"_s;
        // The stored code is "001 " with a trailing blank, so "001" finds nothing while "001 "
        // finds the shop; keys are compared exactly, blanks included.
        row("customer code with a blank") << u"customer"_s << u"001"_s << QString();
        row("customer exact blank") << u"customer"_s << u"001 "_s << u"ร้านป้าแดง"_s;
        row("customer apostrophe") << u"customer"_s << u"O'1"_s << u"O'Shop"_s;
        row("category 0") << u"category"_s << u"0"_s << u"ไม่ระบุประเภท"_s;
        row("category found") << u"category"_s << u"3"_s << u"เครื่องดื่ม"_s;
        row("category missing") << u"category"_s << u"4"_s << u"ไม่ระบุประเภท"_s;
    }
}

void TestSharedRoutines::looksUpNames()
{
    QFETCH(QString, engine);
    QFETCH(QString, kind);
    QFETCH(QString, key);
    QFETCH(QString, expected);

    TestDatabase test(engine);
    QVERIFY2(test.isOpen(), qPrintable(test.error()));
    Database &db = test.db();
    QVERIFY2(createLookupTables(db), qPrintable(db.lastError()));
    // Values are bound as parameters, so the apostrophe in O'1 needs no quoting in the insert.
    QVERIFY(db.exec(u"INSERT INTO Employees VALUES (?, ?)"_s, {7, u"สมชาย ใจดี"_s}));
    QVERIFY(db.exec(u"INSERT INTO Customers VALUES (?, ?), (?, ?), (?, ?)"_s,
                    {u"000"_s, u"เงินสด/หน้าร้าน"_s, u"001 "_s, u"ร้านป้าแดง"_s, u"O'1"_s, u"O'Shop"_s}));
    QVERIFY(db.exec(u"INSERT INTO ProductCategory VALUES (?, ?)"_s, {3, u"เครื่องดื่ม"_s}));

    QString name;
    if (kind == u"employee")
        name = ShopLookups::employeeNameOf(db, key.toLongLong());
    else if (kind == u"customer")
        name = ShopLookups::customerNameOf(db, key);
    else
        name = ShopLookups::categoryNameOf(db, key.toInt());
    QCOMPARE(name, expected);
}

void TestSharedRoutines::looksUpProducts()
{
    QFETCH(QString, engine);
    TestDatabase test(engine);
    QVERIFY2(test.isOpen(), qPrintable(test.error()));
    Database &db = test.db();
    QVERIFY2(createLookupTables(db), qPrintable(db.lastError()));
    // The name and unit are stored with surrounding spaces, the cost goes into a Currency column
    // as the text "4.5", and the price is a double.
    QVERIFY(db.exec(u"INSERT INTO Products VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
                    {u"88501'2"_s, u"  น้ำดื่ม 600 มล.  "_s, u" ขวด "_s, 3, u"w.jpg"_s, u"4.5"_s, 7.0}));

    const auto found = ShopLookups::lookupProduct(db, u"88501'2"_s);
    QVERIFY(found);
    // The lookup returns the name and unit trimmed.
    QCOMPARE(found->name, u"น้ำดื่ม 600 มล."_s);
    QCOMPARE(found->units, u"ขวด"_s);
    QCOMPARE(found->categoryId, 3);
    QCOMPARE(found->unitCost, *Money::fromString(u"4.5"_s));
    QCOMPARE(found->unitPrice, Money::fromBaht(7));
    // A leading part of a stored code finds nothing, so product codes are matched whole.
    QVERIFY(!ShopLookups::lookupProduct(db, u"88501"_s));
}

void TestSharedRoutines::loadsDefaultsFromEmptyTables()
{
    QFETCH(QString, engine);
    TestDatabase test(engine);
    QVERIFY2(test.isOpen(), qPrintable(test.error()));
    QVERIFY(createConfigTables(test.db()));

    const auto config = loadSystemConfig(test.db());
    QVERIFY2(config, qPrintable(test.db().lastError()));
    // With both tables empty, every option keeps its default, e.g. two price decimals and scale
    // barcodes of prefix "22" and length 13.
    QCOMPARE(config->idStr, u" "_s);
    QCOMPARE(config->posCashSale, 1);
    QCOMPARE(config->stockAlert, 1);
    QCOMPARE(config->priceDecimals, 2);
    QCOMPARE(config->dateStyleLoaded, 1);
    QCOMPARE(config->scaleBarcodePrefix, u"22"_s);
    QCOMPARE(config->scaleBarcodeLength, 13);
    QVERIFY(config->docRows.isEmpty());

    // Without SystemConfig the loader returns no value instead of defaults, so a missing table is
    // treated differently from an empty one.
    QVERIFY(test.db().exec(u"DROP TABLE SystemConfig"_s));
    QVERIFY(!loadSystemConfig(test.db()));
}

void TestSharedRoutines::loadsStoredOptions()
{
    QFETCH(QString, engine);
    TestDatabase test(engine);
    QVERIFY2(test.isOpen(), qPrintable(test.error()));
    Database &db = test.db();
    QVERIFY(createConfigTables(db));
    // Options are keyed by SystemCode1. The NULL under code 10 leaves priceDecimals at its default
    // of 2, and dateStyleLoaded reads 1 even though gDateStyle is stored as '0'.
    QVERIFY(db.exec(u"INSERT INTO SystemConfig VALUES (1, 'IdStyle', '3'), (2, 'IdStr', 'IV'), (3, 'gDateStyle', '0'), "
                    "(9, 'qtydecimal', '2'), (10, 'PriceDecimal', NULL), (23, '2Slip', '1'), (29, 'Lock', '1'), "
                    "(31, 'x', 'abc')"_s));
    // The test expects the code-7 row under key 1 and the code-14 row under key 2, and the code-21
    // row under 21 with its prefix trimmed to "2345". From that row it expects scaleBarcodePrefix
    // "23" and, from its NumStart of 12, scaleBarcodeLength 12.
    QVERIFY(db.exec(u"INSERT INTO DocNumber VALUES (?, ?, ?, ?, ?), (?, ?, ?, ?, ?), (?, ?, ?, ?, ?)"_s,
                    {21, u"scale"_s, u" 2345 "_s, u""_s, 12, 7, u"bill"_s, u"RC"_s, u"/"_s, 1, 14, u"tax"_s, u"IV"_s,
                     u"-"_s, 1}));

    const auto config = loadSystemConfig(db);
    QVERIFY2(config, qPrintable(db.lastError()));
    QCOMPARE(config->idStyle, 3);
    QCOMPARE(config->idStr, u"IV"_s);
    QCOMPARE(config->dateStyle, 0);
    QCOMPARE(config->dateStyleLoaded, 1);
    QCOMPARE(config->qtyDecimals, 2);
    QCOMPARE(config->priceDecimals, 2);
    QCOMPARE(config->creditTwoSlips, 1);
    QCOMPARE(config->lockUnitPrice, 1);
    QCOMPARE(config->showStockInSearch, 0);
    QCOMPARE(config->docRows.value(1).docCode, 7);
    QCOMPARE(config->docRows.value(2).prefix, u"IV"_s);
    QCOMPARE(config->docRows.value(2).divider, u"-"_s);
    QCOMPARE(config->docRows.value(21).prefix, u"2345"_s);
    QCOMPARE(config->scaleBarcodePrefix, u"23"_s);
    QCOMPARE(config->scaleBarcodeLength, 12);
}

void TestSharedRoutines::findsLastBillNumber_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<int>("employee");
    QTest::addColumn<QString>("yearCode");
    QTest::addColumn<qint64>("expected");

    for (const QString &engine : TestDatabase::engines()) {
        const auto row = [&](const char *name) -> QTestData & { return QTest::addRow("%s: %s", qPrintable(engine), name) << engine; };
        // The rows follow year code, two-digit employee and five-digit serial: 690700012 beats
        // 690700001 for employee 7 in year 69. Employee 13 finds nothing but still gets a value of
        // 0. Year 00 gets 0 because the eight-digit 69070001 and the six-digit 700001 don't count.
        row("employee 7") << 7 << u"69"_s << qint64(690700012);
        row("employee 12") << 12 << u"69"_s << qint64(691200003);
        row("empty series") << 13 << u"69"_s << qint64(0);
        row("other year") << 7 << u"68"_s << qint64(680799999);
        row("short numbers ignored") << 7 << u"00"_s << qint64(0);
    }
}

void TestSharedRoutines::findsLastBillNumber()
{
    QFETCH(QString, engine);
    QFETCH(int, employee);
    QFETCH(QString, yearCode);
    QFETCH(qint64, expected);

    TestDatabase test(engine);
    QVERIFY2(test.isOpen(), qPrintable(test.error()));
    Database &db = test.db();
    QVERIFY(db.createTable(*TableDef::parse(u"SaleOrder"_s, u"RefferenceId Long"_s)));
    for (qint64 number : {690700001, 690700012, 691200003, 680799999, 69070001, 700001, 0})
        QVERIFY(db.exec(u"INSERT INTO SaleOrder (RefferenceId) VALUES (?)"_s, {number}));

    QCOMPARE(BillRoutines::findLastBillNumber(db, employee, yearCode), std::optional<qint64>(expected));
    // Employee 100 gets no value at all, unlike the empty series above, which returns 0.
    QVERIFY(!BillRoutines::findLastBillNumber(db, 100, yearCode));
}

void TestSharedRoutines::scalesSetLines()
{
    TestDatabase test(u"sqlite"_s);
    QVERIFY2(test.isOpen(), qPrintable(test.error()));
    Database &db = test.db();
    // Only ProStatus 5 lines change: each quantity becomes weight × 2.5, so the two lines sum to
    // (2 + 3) × 2.5 = 12.5. The status-0 line keeps its quantity of 1, and status 9, which has no
    // lines, returns false.
    QVERIFY(db.createTable(*TableDef::parse(u"SaleOrderDetails"_s, u"Quantity Single, Weight Single, ProStatus Byte"_s)));
    QVERIFY(db.exec(u"INSERT INTO SaleOrderDetails VALUES (1, 2, 5), (1, 3, 5), (1, 4, 0)"_s));

    QVERIFY(BillRoutines::scaleSetLines(db, 5, 2.5));
    QCOMPARE(db.scalar(u"SELECT SUM(Quantity) FROM SaleOrderDetails WHERE ProStatus = 5"_s)->toDouble(), 12.5);
    QCOMPARE(db.scalar(u"SELECT Quantity FROM SaleOrderDetails WHERE ProStatus = 0"_s)->toDouble(), 1.0);
    QVERIFY(!BillRoutines::scaleSetLines(db, 9, 2.0));
}

void TestSharedRoutines::compactsIntoNewFile()
{
    TestDatabase test(u"sqlite"_s);
    QVERIFY2(test.isOpen(), qPrintable(test.error()));
    QVERIFY(createLookupTables(test.db()));
    QVERIFY(test.db().exec(u"INSERT INTO Customers VALUES ('000', 'เงินสด')"_s));

    // A stale file left at the target checks that compaction replaces what is already there.
    const QString target = test.folder() + u"/compact.db"_s;
    QFile stale(target);
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.write("old");
    stale.close();

    QString error;
    QVERIFY2(DatabaseMaintenance::compactInto(test.connection(), target, &error), qPrintable(error));
    auto copy = Database::open(target, &error);
    QVERIFY2(copy, qPrintable(error));
    QCOMPARE(copy->scalar(u"SELECT CustomerName FROM Customers"_s)->toString(), u"เงินสด"_s);

    // A missing source makes compaction fail and leaves the existing target file in place.
    QVERIFY(!DatabaseMaintenance::compactInto(test.folder() + u"/missing.db"_s, target, &error));
    QVERIFY(QFile::exists(target));
}

QTEST_GUILESS_MAIN(TestSharedRoutines)
#include "tst_shared_routines.moc"
