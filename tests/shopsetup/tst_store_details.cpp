/*
 * Checks the store-details rules for branch text, branch number, picture folder and tax id, then
 * saving, logo import, schema upgrade and path writes on each engine. Saving goes to the shop
 * database's Company table, while printedHeading and writeHeading fill the work database's Company
 * row. Each database case starts from a fresh AdminShop, whose company row is number 1.
 */
#include "shopsetup/shop_upgrades.h"
#include "shopsetup/store_details.h"
#include "shopsetup/store_fields.h"
#include "shopsetup/store_rules.h"
#include "tests/shopsetup/admin_shop.h"

#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

class TestStoreDetails : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void branchTextAfterName_data();
    void branchTextAfterName();
    void branchNumberBox_data();
    void branchNumberBox();
    void pictureFolderOfChosenFile_data();
    void pictureFolderOfChosenFile();
    void taxIdWarnsOnWrongCheckDigit_data();
    void taxIdWarnsOnWrongCheckDigit();
    void saveRefreshesStateAndPrintedHeading_data();
    void saveRefreshesStateAndPrintedHeading();
    void logoBySize_data();
    void logoBySize();
    void companyLosesOldColumnsAndGainsNewOnes_data() { TestDatabase::addEngineRows(); }
    void companyLosesOldColumnsAndGainsNewOnes();
    void productsWithQuanP4GetNoNewFields_data() { TestDatabase::addEngineRows(); }
    void productsWithQuanP4GetNoNewFields();
    void pathsAreWrittenAtOnce_data() { TestDatabase::addEngineRows(); }
    void pathsAreWrittenAtOnce();
};

void TestStoreDetails::branchTextAfterName_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("after");
    // Any text other than an existing branch or head-office label, empty included, is replaced
    // with the head-office label.
    QTest::newRow("empty") << QString() << u"สำนักงานใหญ่"_s;
    QTest::newRow("other text") << u"Head office"_s << u"สำนักงานใหญ่"_s;
    QTest::newRow("branch") << u"สาขาที่ 2"_s << u"สาขาที่ 2"_s;
    QTest::newRow("head office") << u"สำนักงานใหญ่"_s << u"สำนักงานใหญ่"_s;
}

void TestStoreDetails::branchTextAfterName()
{
    QFETCH(QString, current);
    QFETCH(QString, after);
    QCOMPARE(StoreRules::branchTextAfterName(current), after);
}

void TestStoreDetails::branchNumberBox_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    // Text that is not a whole number becomes "0", and blanks around a number are trimmed.
    QTest::newRow("A1") << u"A1"_s << u"0"_s;
    QTest::newRow("empty") << QString() << u"0"_s;
    QTest::newRow("2") << u"2"_s << u"2"_s;
    QTest::newRow("blanks around") << u" 12 "_s << u"12"_s;
}

void TestStoreDetails::branchNumberBox()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QCOMPARE(StoreRules::branchNumberText(typed), kept);
}

void TestStoreDetails::pictureFolderOfChosenFile_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("folder");
    // The folder keeps its trailing separator, for both backslash and slash paths.
    QTest::newRow("windows") << u"D:\\Pics\\a.jpg"_s << u"D:\\Pics\\"_s;
    QTest::newRow("unix") << u"/home/shop/pics/a.jpg"_s << u"/home/shop/pics/"_s;
}

void TestStoreDetails::pictureFolderOfChosenFile()
{
    QFETCH(QString, chosen);
    QFETCH(QString, folder);
    QCOMPARE(StoreRules::pictureFolderOf(chosen), folder);
}

void TestStoreDetails::taxIdWarnsOnWrongCheckDigit_data()
{
    QTest::addColumn<QString>("taxId");
    QTest::addColumn<bool>("warns");
    QTest::newRow("valid") << u"0107544000108"_s << false;
    QTest::newRow("wrong check digit") << u"0107544000109"_s << true;
    // A 13-digit id with a wrong check digit and a 12-digit id both warn; an empty id gives no
    // warning, so the field may be left blank.
    QTest::newRow("too short") << u"010754400010"_s << true;
    QTest::newRow("empty") << QString() << false;
}

void TestStoreDetails::taxIdWarnsOnWrongCheckDigit()
{
    QFETCH(QString, taxId);
    QFETCH(bool, warns);
    QCOMPARE(!StoreRules::taxIdWarning(taxId).isEmpty(), warns);
}

void TestStoreDetails::saveRefreshesStateAndPrintedHeading_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("owner");
    QTest::addColumn<QString>("printedOwner");
    for (const QString &engine : TestDatabase::engines()) {
        // A blank owner falls back to the trimmed shop name, and a given owner is trimmed.
        QTest::newRow(qPrintable(AdminShop::rowName(engine, "empty owner takes the name")))
            << engine << u"  "_s << u"ร้านสุขใจ"_s;
        QTest::newRow(qPrintable(AdminShop::rowName(engine, "owner given")))
            << engine << u" นายสุขใจ "_s << u"นายสุขใจ"_s;
    }
}

void TestStoreDetails::saveRefreshesStateAndPrintedHeading()
{
    QFETCH(QString, engine);
    QFETCH(QString, owner);
    QFETCH(QString, printedOwner);
    AdminShop shop(engine);
    QVERIFY2(shop.isReady(), qPrintable(shop.error));
    std::optional<ShopDetails> details = StoreDetails::load(shop.shop());
    QVERIFY(details);
    // The company number as loaded is passed to save, so the row read is the row updated.
    const int loadedNo = details->companyNo;
    details->name = u" ร้านสุขใจ "_s;
    details->address = u"12 ถนนมิตรภาพ"_s;
    details->subDistrict = u"ตำบลในเมือง"_s;
    details->district = u"อำเภอเมือง"_s;
    details->province = u"จังหวัดขอนแก่น"_s;
    details->postCode = u"40000"_s;
    details->telephone = u"043-123456"_s;
    details->taxId = u"0107544000108"_s;
    details->tradeId = u"E051234567890"_s;
    details->branch = 2;
    details->branchText = u"สาขาที่ 2"_s;
    details->owner = owner;
    QVERIFY2(StoreDetails::save(shop.shop(), loadedNo, *details), qPrintable(shop.shop().lastError()));
    // The heading is built from the saved details with the name trimmed, and is written separately
    // into the work database.
    const ShopDetails heading = StoreDetails::printedHeading(*details);
    QString error;
    QVERIFY2(StoreDetails::writeHeading(*shop.state->workDb, shop.folder(), heading, &error), qPrintable(error));

    const std::optional<ShopDetails> stored = StoreDetails::load(shop.shop());
    QCOMPARE(stored->taxId, u"0107544000108"_s);
    QCOMPARE(stored->branch, 2);
    QCOMPARE(heading.name, u"ร้านสุขใจ"_s);
    QCOMPARE(heading.tradeId, u"E051234567890"_s);
    auto row = shop.state->workDb->query(u"SELECT CompanyName, Address1, Address2, Address3, TaxId, TradeId, Branch, "
                                         "Owner, BranchName FROM Company"_s);
    QVERIFY(row && row->next());
    const QVariantList printed = {row->value(0), row->value(1), row->value(2), row->value(3), row->value(4),
                                  row->value(5), row->value(6).toInt(), row->value(7), row->value(8)};
    // Address1 is the street address with a trailing blank; Address2 joins sub-district, district,
    // province and post code with single blanks; Address3 holds the telephone.
    const QVariantList expected = {u"ร้านสุขใจ"_s, u"12 ถนนมิตรภาพ "_s,
                                   u"ตำบลในเมือง อำเภอเมือง จังหวัดขอนแก่น 40000"_s, u"043-123456"_s,
                                   u"0107544000108"_s, u"E051234567890"_s, 2, printedOwner, u"สาขาที่ 2"_s};
    QCOMPARE(printed, expected);
}

void TestStoreDetails::logoBySize_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<bool>("taken");
    for (const QString &engine : TestDatabase::engines()) {
        QTest::newRow(qPrintable(AdminShop::rowName(engine, "350,000 bytes"))) << engine << qint64(350000) << true;
        QTest::newRow(qPrintable(AdminShop::rowName(engine, "350,001 bytes"))) << engine << qint64(350001) << false;
    }
}

void TestStoreDetails::logoBySize()
{
    QFETCH(QString, engine);
    QFETCH(qint64, bytes);
    QFETCH(bool, taken);
    AdminShop shop(engine);
    QVERIFY2(shop.isReady(), qPrintable(shop.error));
    // The logo starts in its own subfolder, so an accepted import must copy it into the program
    // folder.
    const QString source = shop.folder() + u"/chosen/logo.bmp"_s;
    QVERIFY(QDir().mkpath(shop.folder() + u"/chosen"_s));
    QFile file(source);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(bytes, 'L'));
    file.close();
    const QString program = shop.folder() + u"/program"_s;

    const PictureFile::Imported outcome =
        StoreDetails::importLogo(shop.shop(), shop.state->workDb.get(), program, 1, source);
    // Same 350,000-byte limit as pictures: an accepted logo sets LogoFile to its bare name, stores
    // all its bytes in the work database and copies the file; a rejected one leaves all three
    // empty.
    QCOMPARE(outcome.check, taken ? PictureFile::Acceptance::Accepted : PictureFile::Acceptance::TooLarge);
    const QString logoFile =
        shop.shop().scalar(u"SELECT LogoFile FROM Company WHERE CompanyNo = 1"_s).value_or(QVariant()).toString();
    QCOMPARE(logoFile, taken ? u"logo.bmp"_s : QString());
    const QByteArray logo = shop.state->workDb->scalar(u"SELECT Logo FROM Company"_s).value_or(QVariant()).toByteArray();
    QCOMPARE(logo.size(), taken ? bytes : 0);
    QCOMPARE(QFileInfo::exists(program + u"/logo.bmp"_s), taken);
}

void TestStoreDetails::companyLosesOldColumnsAndGainsNewOnes()
{
    QFETCH(QString, engine);
    AdminShop shop(engine);
    QVERIFY2(shop.isReady(), qPrintable(shop.error));
    Database &db = shop.shop();
    // The table is given an older shape: PicPath missing, two obsolete columns, and a null Branch.
    QVERIFY(db.exec(u"ALTER TABLE Company DROP COLUMN PicPath"_s));
    QVERIFY(db.exec(u"ALTER TABLE Company ADD COLUMN SerialNo VARCHAR(20)"_s));
    QVERIFY(db.exec(u"ALTER TABLE Company ADD COLUMN SalePrice VARCHAR(20)"_s));
    QVERIFY(db.exec(u"UPDATE Company SET Branch = NULL"_s));

    const QStringList added = ShopUpgrades::upgradeForStoreDetails(db);
    // The upgrade reports only the column it added, drops the obsolete ones without listing them,
    // and sets the null Branch to 1.
    QCOMPARE(added, QStringList{u"Company.PicPath"_s});
    QVERIFY(!db.hasField(u"Company"_s, u"SerialNo"_s));
    QVERIFY(!db.hasField(u"Company"_s, u"SalePrice"_s));
    QVERIFY(db.hasField(u"Company"_s, u"PicPath"_s));
    QCOMPARE(db.scalar(u"SELECT Branch FROM Company"_s).value_or(QVariant()).toInt(), 1);
}

void TestStoreDetails::productsWithQuanP4GetNoNewFields()
{
    QFETCH(QString, engine);
    AdminShop shop(engine);
    QVERIFY2(shop.isReady(), qPrintable(shop.error));
    Database &db = shop.shop();
    // With QuanP4 already present the upgrade adds no field, yet the null QuanP2 and QuanP3 are
    // set to 0.
    QVERIFY(db.exec(u"INSERT INTO Products (ProductCode, ProductName, QuanP2, QuanP3, QuanP4) "
                    "VALUES ('P1', 'x', NULL, NULL, 5)"_s));
    const qsizetype fieldsBefore = db.fields(u"Products"_s).value_or(QList<FieldInfo>()).size();

    QCOMPARE(ShopUpgrades::upgradeForStoreDetails(db), QStringList());
    QCOMPARE(db.fields(u"Products"_s).value_or(QList<FieldInfo>()).size(), fieldsBefore);
    auto row = db.query(u"SELECT QuanP2, QuanP3, QuanP4 FROM Products WHERE ProductCode = 'P1'"_s);
    QVERIFY(row && row->next());
    QCOMPARE((QList<int>{row->value(0).toInt(), row->value(1).toInt(), row->value(2).toInt()}), (QList<int>{0, 0, 5}));
    QVERIFY(!row->value(0).isNull());
}

void TestStoreDetails::pathsAreWrittenAtOnce()
{
    QFETCH(QString, engine);
    AdminShop shop(engine);
    QVERIFY2(shop.isReady(), qPrintable(shop.error));
    const QString folder = StoreRules::pictureFolderOf(u"D:\\Pics\\a.jpg"_s);
    // Each savePath call writes its column straight away, without a full save: PictureFolder goes
    // to picPath and MainDatabase to myDatabase, leaving database empty.
    QVERIFY(StoreDetails::savePath(shop.shop(), 1, StoreDetails::StorePath::PictureFolder, folder));
    QVERIFY(StoreDetails::savePath(shop.shop(), 1, StoreDetails::StorePath::MainDatabase, u"/srv/main.db"_s));
    const std::optional<ShopDetails> stored = StoreDetails::load(shop.shop());
    QCOMPARE(stored->picPath, u"D:\\Pics\\"_s);
    QCOMPARE(stored->myDatabase, u"/srv/main.db"_s);
    QCOMPARE(stored->database, QString());
}

QTEST_GUILESS_MAIN(TestStoreDetails)
#include "tst_store_details.moc"
