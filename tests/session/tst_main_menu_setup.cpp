#include "data/work_database.h"
#include "session/app_state.h"
#include "session/main_menu_setup.h"
#include "tests/testutil/test_database.h"
#include "tests/testutil/test_shop.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestMainMenuSetup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void takesShopFromHighestCompanyRow_data() { TestDatabase::addEngineRows(); }
    void takesShopFromHighestCompanyRow();
    void readsCompanyOncePerShop_data();
    void readsCompanyOncePerShop();
    void writesHeadingIntoWorkDatabase_data();
    void writesHeadingIntoWorkDatabase();
    void reopensShopAndGrantsSupervisorFlags_data();
    void reopensShopAndGrantsSupervisorFlags();
    void cleansUpUnnumberedBillsAtExit_data() { TestDatabase::addEngineRows(); }
    void cleansUpUnnumberedBillsAtExit();
};

namespace {

std::unique_ptr<AppState> stateOn(TestDatabase &test)
{
    auto state = std::make_unique<AppState>(SettingsStore::atFile(test.folder() + u"/settings.ini"_s));
    state->dataFilePath = test.connection();
    QString error;
    state->shopDb = Database::open(test.connection(), &error);
    state->workDb = WorkDatabase::rebuild(test.folder() + u"/work.db"_s, u"Provinces"_s, &error);
    return state;
}

} // namespace

void TestMainMenuSetup::takesShopFromHighestCompanyRow()
{
    QFETCH(QString, engine);
    TestDatabase test(engine);
    QVERIFY2(test.isOpen(), qPrintable(test.error()));
    QString error;
    QVERIFY2(TestShop::create(test.db(), &error), qPrintable(error));
    QVERIFY(test.db().exec(u"INSERT INTO Company (CompanyNo, CompanyName, Branch, ProvinceE, Owner) "
                           "VALUES (5, ?, NULL, NULL, '')"_s,
                           {u"สาขาใหม่"_s}));

    const std::optional<ShopDetails> shop = MainMenuSetup::loadShopDetails(test.db());
    QVERIFY(shop);
    QCOMPARE(shop->companyNo, 5);
    QCOMPARE(shop->name, u"สาขาใหม่"_s);
    QCOMPARE(shop->branch, 0);
    QCOMPARE(shop->provinceE, u" "_s);
    QCOMPARE(shop->owner, u"-"_s);
    QCOMPARE(shop->database, u"         "_s);
}

void TestMainMenuSetup::readsCompanyOncePerShop_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<bool>("readAtLogin");
    const QString engine = TestDatabase::engines().constFirst();
    QTest::newRow("read at login: kept") << engine << true;
    QTest::newRow("another shop read before: read again") << engine << false;
}

// The login reads the Company row for its caption; the main menu's set-up does not read it again.
void TestMainMenuSetup::readsCompanyOncePerShop()
{
    QFETCH(QString, engine);
    QFETCH(bool, readAtLogin);
    TestDatabase test(engine);
    QVERIFY2(test.isOpen(), qPrintable(test.error()));
    QString error;
    QVERIFY2(TestShop::create(test.db(), &error), qPrintable(error));
    auto state = stateOn(test);
    MainMenuSetup::loadShop(*state);
    QCOMPARE(state->shopReadFrom, state->dataFilePath);
    const QString nameAtLogin = state->shop.name;
    QVERIFY(test.db().exec(u"UPDATE Company SET CompanyName = ?"_s, {u"ชื่อใหม่"_s}));
    if (!readAtLogin)
        state->shopReadFrom = test.folder() + u"/other.db"_s;

    QVERIFY2(MainMenuSetup::run(*state, &error), qPrintable(error));
    QCOMPARE(state->shop.name, readAtLogin ? nameAtLogin : u"ชื่อใหม่"_s);
}

void TestMainMenuSetup::writesHeadingIntoWorkDatabase_data()
{
    QTest::addColumn<QString>("district");
    QTest::addColumn<QString>("subDistrict");
    QTest::addColumn<QString>("line2");
    QTest::newRow("full") << u"เมือง"_s << u"ในเมือง"_s << u"ในเมือง เมือง ขอนแก่น 40000"_s;
    QTest::newRow("no district") << QString() << u"ในเมือง"_s << u"ในเมือง ขอนแก่น 40000"_s;
    QTest::newRow("no sub-district") << u"เมือง"_s << QString() << QString();
}

void TestMainMenuSetup::writesHeadingIntoWorkDatabase()
{
    QFETCH(QString, district);
    QFETCH(QString, subDistrict);
    QFETCH(QString, line2);
    QTemporaryDir folder;
    QString error;
    auto work = WorkDatabase::rebuild(folder.filePath(u"work.db"_s), u"Provinces"_s, &error);
    QVERIFY2(work, qPrintable(error));
    ShopDetails shop;
    shop.companyNo = 1;
    shop.name = u"ร้าน O'Neil"_s;
    shop.address = u" 12 ถนนมิตรภาพ "_s;
    shop.subDistrict = subDistrict;
    shop.district = district;
    shop.province = u"ขอนแก่น"_s;
    shop.postCode = u"40000"_s;
    shop.telephone = u"043-000000"_s;
    QVERIFY(MainMenuSetup::copyShopIntoWorkDb(*work, shop, &error));
    QVERIFY2(MainMenuSetup::copyShopIntoWorkDb(*work, shop, &error), qPrintable(error));

    QCOMPARE(work->rowCount(u"Company"_s), qint64(1));
    auto row = work->query(u"SELECT CompanyName, Address1, Address2, Address3, Note2 FROM Company"_s);
    QVERIFY(row && row->next());
    QCOMPARE(row->value(0).toString(), shop.name);
    QCOMPARE(row->value(1).toString(), u"12 ถนนมิตรภาพ "_s);
    QCOMPARE(row->value(2).toString(), line2);
    QCOMPARE(row->value(3).toString(), shop.telephone);
    QCOMPARE(row->value(4).toString(), line2);
}

void TestMainMenuSetup::reopensShopAndGrantsSupervisorFlags_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<int>("right");
    QTest::addColumn<bool>("granted");
    for (const QString &engine : TestDatabase::engines()) {
        QTest::addRow("%s supervisor", qPrintable(engine)) << engine << 1 << true;
        QTest::addRow("%s exclusive", qPrintable(engine)) << engine << 3 << false;
        QTest::addRow("%s user", qPrintable(engine)) << engine << 2 << false;
    }
}

void TestMainMenuSetup::reopensShopAndGrantsSupervisorFlags()
{
    QFETCH(QString, engine);
    QFETCH(int, right);
    QFETCH(bool, granted);
    TestDatabase test(engine);
    QVERIFY2(test.isOpen(), qPrintable(test.error()));
    QString error;
    QVERIFY2(TestShop::create(test.db(), &error), qPrintable(error));
    QVERIFY(test.db().exec(u"UPDATE SystemConfig SET SystemValue1 = '3' WHERE SystemName = 'PriceDecimal'"_s));
    auto state = stateOn(test);
    state->employee.right = right;

    QVERIFY2(MainMenuSetup::run(*state, &error), qPrintable(error));
    QVERIFY(state->shopDb);
    QCOMPARE(state->config.priceDecimals, 3);
    QVERIFY(!state->shop.name.isEmpty());
    QCOMPARE(state->employee.rights.posRight3, granted);
    QCOMPARE(state->employee.rights.posRight2, granted);
    QCOMPARE(state->workDb->rowCount(u"Company"_s), qint64(1));

    state->dataFilePath = test.folder() + u"/missing/shop.db"_s;
    QVERIFY(!MainMenuSetup::run(*state, &error));
    QVERIFY(!error.isEmpty());
}

void TestMainMenuSetup::cleansUpUnnumberedBillsAtExit()
{
    QFETCH(QString, engine);
    TestDatabase test(engine);
    QVERIFY2(test.isOpen(), qPrintable(test.error()));
    QString error;
    QVERIFY2(TestShop::create(test.db(), &error), qPrintable(error));
    Database &db = test.db();
    QVERIFY(db.exec(u"INSERT INTO SaleOrder (RefferenceId) VALUES (0)"_s));
    QVERIFY(db.exec(u"INSERT INTO SaleOrder (RefferenceId) VALUES (662300001)"_s));
    QVERIFY(db.exec(u"INSERT INTO SaleOrderDetails (RefferenceId, ProductCode) VALUES (0, 'A')"_s));
    QVERIFY(db.exec(u"INSERT INTO ItemFile (ItemCode1, ItemCode2, EmpId) VALUES (888, 1, 2)"_s));
    QVERIFY(db.exec(u"INSERT INTO ItemFile (ItemCode1, ItemCode2, EmpId) VALUES (888, 2, 3)"_s));
    MainMenuSetup::cleanUpAtExit(db, 2);
    QCOMPARE(db.rowCount(u"SaleOrder"_s), qint64(1));
    QCOMPARE(db.rowCount(u"SaleOrderDetails"_s), qint64(0));
    QCOMPARE(db.scalar(u"SELECT EmpId FROM ItemFile WHERE ItemCode1 = 888"_s)->toInt(), 3);
}

QTEST_GUILESS_MAIN(TestMainMenuSetup)
#include "tst_main_menu_setup.moc"
