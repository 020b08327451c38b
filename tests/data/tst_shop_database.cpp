/*
 * Runs ShopDatabase through its life on a fresh TestDatabase per test, with each test that takes
 * an engine running once per engine row. The checks cover a new shop's tables, fields and seed
 * rows, and the refusal of repeated keys. They also cover the state left by a failed create,
 * repeated upgrades of a database holding only old tables, the invoice indexes an upgrade adds,
 * shop file creation at a new path only, and the demo data fill. Most tests call
 * ShopDatabase::create with the shared administrator first, then read results back through plain
 * SQL and the config loader.
 */
#include "core/password_hash.h"
#include "core/thai_tax_id.h"
#include "data/database.h"
#include "data/demo_shop.h"
#include "data/shop_database.h"
#include "data/shop_schema.h"
#include "data/system_config_loader.h"
#include "tests/testutil/test_database.h"

#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

class TestShopDatabase : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The engine rows fill the engine column that QFETCH reads in the matching test.
    void createsEveryTableAndSeed_data() { TestDatabase::addEngineRows(); }
    void createsEveryTableAndSeed();
    void seedsProvincesAndDistricts_data() { TestDatabase::addEngineRows(); }
    void seedsProvincesAndDistricts();
    void refusesDuplicateKeys_data();
    void refusesDuplicateKeys();
    void leavesNothingWhenCreateFails_data() { TestDatabase::addEngineRows(); }
    void leavesNothingWhenCreateFails();
    void upgradesForeignDatabaseTwice_data() { TestDatabase::addEngineRows(); }
    void upgradesForeignDatabaseTwice();
    void upgradeAddsInvoiceIndexes_data();
    void upgradeAddsInvoiceIndexes();
    void createsShopFileOnlyWhenNew();
    void fillsDemoShop_data() { TestDatabase::addEngineRows(); }
    void fillsDemoShop();
};

namespace {

// Every create call here uses this administrator, and the checks expect it stored as EmployeeId 1
// under this name with a hash of this password.
const FirstAdministrator admin{1, u"ผู้ดูแลระบบ"_s, u"Secret 1"_s};

} // namespace

void TestShopDatabase::createsEveryTableAndSeed()
{
    QFETCH(QString, engine);
    TestDatabase test(engine);
    QVERIFY2(test.isOpen(), qPrintable(test.error()));
    Database &db = test.db();
    QString error;
    QVERIFY2(ShopDatabase::create(db, admin, &error), qPrintable(error));

    // Walks every field of every table in ShopSchema::tables, so anything added to the schema is
    // checked here without changing the test.
    for (const TableDef &table : ShopSchema::tables()) {
        for (const FieldDef &field : table.fields)
            QVERIFY2(db.hasField(table.name, field.name), qPrintable(table.name + u'.' + field.name));
    }
    QCOMPARE(ShopDatabase::schemaVersion(db), std::optional<int>(ShopSchema::CurrentVersion));
    QCOMPARE(db.scalar(u"SELECT CustomerName FROM Customers WHERE CustomerId = '000'"_s)->toString(),
             u"เงินสด/หน้าร้าน"_s);
    QCOMPARE(db.scalar(u"SELECT CDKEY FROM Company WHERE CompanyNo = 1"_s)->toString(), u"สำนักงานใหญ่"_s);

    // The document rows are keyed by their code, so key 7 must hold a row whose docCode is also 7.
    const auto config = loadSystemConfig(db);
    QVERIFY2(config, qPrintable(db.lastError()));
    QCOMPARE(config->docRows.value(7).docCode, 7);
    QCOMPARE(config->docRows.value(14).docCode, 14);
    QCOMPARE(config->scaleBarcodePrefix, u"22"_s);
    QCOMPARE(config->scaleBarcodeLength, 13);
    QCOMPARE(config->posCashSale, 1);
    QCOMPARE(config->priceDecimals, 2);

    // Right goes through the dialect's quoteName because RIGHT is an SQL keyword and would not
    // parse bare as a column name.
    auto employee = db.query(u"SELECT EmployeeName, Password, %1, POSRight1, POSRight3 FROM Employees WHERE EmployeeId = 1"_s
                                 .arg(db.dialect().quoteName(u"Right"_s)));
    QVERIFY(employee && employee->next());
    QCOMPARE(employee->value(0).toString(), admin.name);
    // The stored password must differ from the plain one yet verify against it, so only a hash is
    // kept.
    QVERIFY(employee->value(1).toString() != admin.password);
    QVERIFY(PasswordHash::verify(employee->value(1).toString(), admin.password));
    QCOMPARE(employee->value(2).toInt(), 1);
    QCOMPARE(employee->value(3).toInt(), 1);
    QCOMPARE(employee->value(4).toInt(), 1);
}

void TestShopDatabase::seedsProvincesAndDistricts()
{
    QFETCH(QString, engine);
    TestDatabase test(engine);
    QVERIFY2(test.isOpen(), qPrintable(test.error()));
    Database &db = test.db();
    QString error;
    QVERIFY2(ShopDatabase::create(db, admin, &error), qPrintable(error));

    // Exact counts catch a seed that drops or repeats rows, beyond the spot checks of single codes
    // below.
    QCOMPARE(db.scalar(u"SELECT COUNT(*) FROM Province"_s)->toInt(), 77);
    QCOMPARE(db.scalar(u"SELECT COUNT(*) FROM District"_s)->toInt(), 927);
    QCOMPARE(db.scalar(u"SELECT ProvinceName FROM Province WHERE ProvinceCode = '10'"_s)->toString(),
             u"กรุงเทพมหานคร"_s);
    QCOMPARE(db.scalar(u"SELECT ProvinceName FROM Province WHERE ProvinceCode = '38'"_s)->toString(), u"บึงกาฬ"_s);
    auto district = db.query(u"SELECT DistrictName, PostCode FROM District WHERE DistrictCode = '5001'"_s);
    QVERIFY(district && district->next());
    QCOMPARE(district->value(0).toString(), u"เมืองเชียงใหม่"_s);
    QCOMPARE(district->value(1).toString(), u"50000"_s);
    // Every district belongs to a province by the first two characters of its code.
    QCOMPARE(db.scalar(u"SELECT COUNT(*) FROM District WHERE SUBSTR(DistrictCode, 1, 2) NOT IN "
                       "(SELECT ProvinceCode FROM Province) OR LENGTH(DistrictCode) <> 4 OR LENGTH(PostCode) <> 5"_s)
                 ->toInt(),
             0);
}

// Builds one row per engine and key, named from both: engine e with the label bill number gives
// the row e: bill number. The lambda returns the QTestData so the insert text can be streamed in
// after the engine.
void TestShopDatabase::refusesDuplicateKeys_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("insert");

    for (const QString &engine : TestDatabase::engines()) {
        const auto row = [&](const char *name) -> QTestData & { return QTest::addRow("%s: %s", qPrintable(engine), name) << engine; };
        row("bill number") << u"INSERT INTO SaleOrder (RefferenceId) VALUES (690100001)"_s;
        row("product code") << u"INSERT INTO Products (ProductCode) VALUES ('8850001')"_s;
        row("customer code") << u"INSERT INTO Customers (CustomerId) VALUES ('000')"_s;
        row("item of a list") << u"INSERT INTO ItemFile (ItemCode1, ItemCode2) VALUES (3, 1)"_s;
        row("employee") << u"INSERT INTO Employees (EmployeeId) VALUES (1)"_s;
    }
}

void TestShopDatabase::refusesDuplicateKeys()
{
    QFETCH(QString, engine);
    QFETCH(QString, insert);
    TestDatabase test(engine);
    QVERIFY2(test.isOpen(), qPrintable(test.error()));
    QString error;
    QVERIFY2(ShopDatabase::create(test.db(), admin, &error), qPrintable(error));
    // Customer 000 and employee 1 already exist from create's seed, so their inserts are already
    // repeats. Every other key is inserted once here, so the identical insert below becomes the
    // repeat.
    if (!insert.contains(u"Customers"_s) && !insert.contains(u"Employees"_s))
        QVERIFY2(test.db().exec(insert), qPrintable(test.db().lastError()));
    QVERIFY(!test.db().exec(insert));
    QVERIFY(!test.db().lastError().isEmpty());
}

void TestShopDatabase::leavesNothingWhenCreateFails()
{
    QFETCH(QString, engine);
    TestDatabase test(engine);
    QVERIFY2(test.isOpen(), qPrintable(test.error()));
    Database &db = test.db();
    // A DocNumber table holding only DocCode exists before create runs, and create must then fail
    // with an error naming that table.
    QVERIFY(db.createTable(*TableDef::parse(u"DocNumber"_s, u"DocCode Integer"_s)));

    QString error;
    QVERIFY(!ShopDatabase::create(db, admin, &error));
    QVERIFY(error.contains(u"DocNumber"_s));
    // Company and Employees must be absent after the failure, while the DocNumber table made
    // before the call must remain.
    QVERIFY(!db.hasTable(u"Company"_s));
    QVERIFY(!db.hasTable(u"Employees"_s));
    QVERIFY(db.hasTable(u"DocNumber"_s));
}

void TestShopDatabase::upgradesForeignDatabaseTwice()
{
    QFETCH(QString, engine);
    TestDatabase test(engine);
    QVERIFY2(test.isOpen(), qPrintable(test.error()));
    Database &db = test.db();
    // Only a CUSTOMERS table in capitals, with two fields and one row, exists, and for such a
    // database schemaVersion must report 0.
    QVERIFY(db.createTable(*TableDef::parse(u"CUSTOMERS"_s, u"CustomerId Text(13), CustomerName Text(50)"_s)));
    QVERIFY(db.exec(u"INSERT INTO CUSTOMERS VALUES ('C1', 'ร้านป้าแดง')"_s));
    QCOMPARE(ShopDatabase::schemaVersion(db), std::optional<int>(0));

    QString error;
    QVERIFY2(ShopDatabase::upgrade(db, &error), qPrintable(error));
    // The second upgrade starts at the current version and must change nothing. Afterwards there
    // is one SchemaVersion row, the customer row is kept, and the table, looked up as Customers,
    // has gained AmtBalance.
    QVERIFY2(ShopDatabase::upgrade(db, &error), qPrintable(error));

    QCOMPARE(ShopDatabase::schemaVersion(db), std::optional<int>(ShopSchema::CurrentVersion));
    QVERIFY(db.hasField(u"Customers"_s, u"AmtBalance"_s));
    QVERIFY(db.hasTable(u"SaleOrderDetails"_s));
    QCOMPARE(db.scalar(u"SELECT CustomerName FROM Customers WHERE CustomerId = 'C1'"_s)->toString(), u"ร้านป้าแดง"_s);
    QCOMPARE(db.scalar(u"SELECT COUNT(*) FROM SchemaVersion"_s)->toInt(), 1);
}

// In the clean row every RefferenceId is distinct, so the later repeat insert must fail. In the
// other row, two invoices share 6700002, the upgrade must still pass and the repeat insert must go
// through.
void TestShopDatabase::upgradeAddsInvoiceIndexes_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<bool>("duplicateNumbers");
    QTest::addColumn<bool>("numbersUnique");
    for (const QString &engine : TestDatabase::engines()) {
        QTest::newRow(qPrintable(engine + u": clean invoices"_s)) << engine << false << true;
        // the upgrade goes on; that one index waits until the shop mends its numbers
        QTest::newRow(qPrintable(engine + u": two invoices of one number"_s)) << engine << true << false;
    }
}

void TestShopDatabase::upgradeAddsInvoiceIndexes()
{
    QFETCH(QString, engine);
    QFETCH(bool, duplicateNumbers);
    TestDatabase test(engine);
    QVERIFY2(test.isOpen(), qPrintable(test.error()));
    Database &db = test.db();
    // Both bills start with ABB_Bill 0 in a SalePOSINV of only two fields, so the upgrade must
    // bring this old shape forward.
    QVERIFY(db.createTable(*TableDef::parse(u"SalePOSINV"_s, u"RefferenceId Long, ABB_Bill Long default 0"_s)));
    QVERIFY(db.exec(u"INSERT INTO SalePOSINV (RefferenceId, ABB_Bill) VALUES (6700001, 0), (6700002, 0)"_s));
    if (duplicateNumbers)
        QVERIFY(db.exec(u"INSERT INTO SalePOSINV (RefferenceId, ABB_Bill) VALUES (6700002, 0)"_s));

    QString error;
    QVERIFY2(ShopDatabase::upgrade(db, &error), qPrintable(error));
    QVERIFY(db.hasField(u"SalePOSINV"_s, u"ABB_Date"_s));
    // Both rows still hold ABB_Bill 0 after the upgrade, yet giving the second row the number just
    // given to the first must fail. So a repeated nonzero bill number is refused in both cases
    // while the existing zeros were accepted.
    QVERIFY(db.exec(u"UPDATE SalePOSINV SET ABB_Bill = 670700001 WHERE RefferenceId = 6700001"_s));
    QVERIFY(!db.exec(u"UPDATE SalePOSINV SET ABB_Bill = 670700001 WHERE RefferenceId = 6700002"_s));
    // QTEST compares the outcome with numbersUnique: a second 6700001 is refused only in the clean
    // case, and with duplicate numbers present it is stored.
    QTEST(!db.exec(u"INSERT INTO SalePOSINV (RefferenceId) VALUES (6700001)"_s), "numbersUnique");
}

void TestShopDatabase::createsShopFileOnlyWhenNew()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"shop.db"_s);
    QString error;
    QVERIFY2(ShopDatabase::createShopFile(path, admin, &error), qPrintable(error));
    // A second call at the same path must fail and report that the file already exists rather than
    // overwrite it.
    QVERIFY(!ShopDatabase::createShopFile(path, admin, &error));
    QVERIFY(error.contains(u"already exists"_s));

    // A path inside a folder that does not exist must fail and leave no file behind.
    const QString unwritable = folder.filePath(u"missing-folder/shop.db"_s);
    QVERIFY(!ShopDatabase::createShopFile(unwritable, admin, &error));
    QVERIFY(!QFile::exists(unwritable));
}

void TestShopDatabase::fillsDemoShop()
{
    QFETCH(QString, engine);
    TestDatabase test(engine);
    QVERIFY2(test.isOpen(), qPrintable(test.error()));
    Database &db = test.db();
    // The first demo login becomes the administrator, in the order employeeId, name, password.
    // Since Employees ends up with one row per login, fill adds exactly the remaining logins.
    const DemoShop::DemoLogin administrator = DemoShop::logins().constFirst();
    QString error;
    QVERIFY2(ShopDatabase::create(db, {administrator.employeeId, administrator.name, administrator.password}, &error),
             qPrintable(error));
    QVERIFY2(DemoShop::fill(db, &error), qPrintable(error));

    QCOMPARE(db.rowCount(u"Employees"_s), std::optional<qint64>(DemoShop::logins().size()));
    for (const DemoShop::DemoLogin &login : DemoShop::logins()) {
        // Each login's stored Password must verify against its plain password, including the
        // logins fill added.
        const auto stored = db.scalar(u"SELECT Password FROM Employees WHERE EmployeeId = ?"_s, {login.employeeId});
        QVERIFY(stored && PasswordHash::verify(stored->toString(), login.password));
    }
    QVERIFY(*db.rowCount(u"Products"_s) >= 200);
    // a VAT-registered company buyer with a branch, for full tax invoices
    auto company = db.query(u"SELECT AccountCode, State2 FROM Customers WHERE CustomerId = 'C003'"_s);
    QVERIFY(company && company->next());
    QCOMPARE(ThaiTaxId::check(company->value(0).toString()), ThaiTaxId::Validity::Valid);
    QCOMPARE(company->value(1).toString(), u"00001"_s);
    QCOMPARE(db.scalar(u"SELECT COUNT(*) FROM Products WHERE ProductCode LIKE '00%'"_s)->toInt(), 3);
    QVERIFY(db.scalar(u"SELECT COUNT(*) FROM ProductSerial"_s)->toInt() > 0);
    QVERIFY(db.scalar(u"SELECT COUNT(*) FROM ItemFile WHERE ItemCode1 = 3"_s)->toInt() > 0);
    QVERIFY(!DemoShop::fill(db, &error));
}

QTEST_GUILESS_MAIN(TestShopDatabase)
#include "tst_shop_database.moc"
