/*
 * Tests the coded item lists of a shop on each database engine. It covers what CategoryPreparation
 * writes when a list is chosen and how titles are stored and listed. It also covers how
 * ItemListStore saves rows and carries some lists into ProductPlace and the work database, how an
 * older ItemFile table is widened, and what ItemListPrint writes into the work database. ListShop
 * builds a fresh shop with a work database beside it and reads a list back as "code name" text,
 * which most checks compare whole.
 */
#include "core/thai_dates.h"
#include "data/work_database.h"
#include "itemlists/category_preparation.h"
#include "itemlists/item_categories.h"
#include "itemlists/item_file_upgrade.h"
#include "itemlists/item_list_print.h"
#include "itemlists/item_list_store.h"
#include "tests/testutil/test_database.h"
#include "tests/testutil/test_shop.h"

#include <QSqlQuery>
#include <QTest>

using namespace Qt::StringLiterals;

namespace Cat = ItemCategories;

// The coded lists of a shop: what choosing a list writes, saving the lists that feed other
// tables, the table upgrade and the printout's rows.
class TestItemLists : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void choosingSeedsTheList_data();
    void choosingSeedsTheList();
    void oldBackupHistoryDeleted_data() { TestDatabase::addEngineRows(); }
    void oldBackupHistoryDeleted();
    void titlesWrittenAndListed_data() { TestDatabase::addEngineRows(); }
    void titlesWrittenAndListed();
    void addingToAnEmptyListStartsAtOne_data() { TestDatabase::addEngineRows(); }
    void addingToAnEmptyListStartsAtOne();
    void branchesBecomeStockPlaces_data() { TestDatabase::addEngineRows(); }
    void branchesBecomeStockPlaces();
    void branchDatabasesRewrittenTrimmed_data() { TestDatabase::addEngineRows(); }
    void branchDatabasesRewrittenTrimmed();
    void failedSaveWritesNothing_data() { TestDatabase::addEngineRows(); }
    void failedSaveWritesNothing();
    void olderItemFileUpgraded_data() { TestDatabase::addEngineRows(); }
    void olderItemFileUpgraded();
    void printRowsFilled_data() { TestDatabase::addEngineRows(); }
    void printRowsFilled();
};

namespace {

// A fixed day keeps the dated backup rows and the expected cutoff the same on every run.
const QDate Today(2026, 12, 13);

// A new shop on one engine with a work database beside it.
class ListShop
{
public:
    // On any failure the reason is left in error. The work database is only rebuilt once the shop
    // tables exist, so isReady needs both.
    explicit ListShop(const QString &engine)
        : m_test(engine)
    {
        if (!m_test.isOpen()) {
            error = m_test.error();
            return;
        }
        if (TestShop::create(m_test.db(), &error))
            work = WorkDatabase::rebuild(m_test.folder() + u"/work.db"_s, u"Provinces"_s, &error);
    }

    bool isReady() const { return m_test.isOpen() && work; }
    Database &shop() { return m_test.db(); }

    // Writes one ItemFile row with Rate1, VatRate and EmpId at zero. shortName and english stay
    // empty unless given.
    bool add(int category, qint64 code, const QString &name, const QString &shortName = {},
             const QString &english = {})
    {
        return shop().exec(u"INSERT INTO ItemFile (ItemCode1, ItemCode2, ItemName, ShortName, Rate1, VatRate, EmpId, "
                           "English) VALUES (?, ?, ?, ?, 0, 0, 0, ?)"_s,
                           {category, code, name, shortName, english});
    }

    // "code name" of each entry of the list, by number.
    QStringList listed(int category)
    {
        // A read failure comes back as a one-item list holding the reason, so the comparison that
        // uses it prints that reason.
        QString failure;
        const auto rows = ItemListStore::rows(shop(), category, &failure);
        if (!rows)
            return {failure};
        QStringList result;
        for (const ItemRow &row : *rows)
            result << u"%1 %2"_s.arg(row.code).arg(row.name);
        return result;
    }

    QString error;
    std::unique_ptr<Database> work;

private:
    TestDatabase m_test;
};

// An empty name uses the code itself, so numbered(0, 4, {}) gives "0 0" to "4 4". Otherwise the
// name is followed by the code.
QStringList numbered(int from, int to, const QString &name)
{
    QStringList rows;
    for (int code = from; code <= to; ++code)
        rows << u"%1 %2"_s.arg(code).arg(name.isEmpty() ? QString::number(code) : name + QString::number(code));
    return rows;
}

// Item 0 carries its instruction text, followed by steps 1 to 9 named by numbered.
QStringList priceSteps()
{
    return QStringList{u"0 ให้ระบุอัตราราคาขาย 1 - 9 ตามลำดับ"_s} + numbered(1, 9, u"ราคาขาย #"_s);
}

} // namespace

void TestItemLists::choosingSeedsTheList_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<int>("category");
    QTest::addColumn<QStringList>("before");      // "category code name" rows written first
    QTest::addColumn<QStringList>("expected");    // "code name" rows of the category after

    const QString unspecified = u"0 ไม่ระบุ"_s;
    // Each generated row is "category code code", so an item's name is its own code. For example,
    // rows(6, 0, 1) gives "6 0 0" and "6 1 1".
    const auto rows = [](int category, int from, int to) {
        QStringList result;
        for (int code = from; code <= to; ++code)
            result << u"%1 %2 %2"_s.arg(category).arg(code);
        return result;
    };
    for (const QString &engine : TestDatabase::engines()) {
        const char *e = qPrintable(engine);
        QTest::addRow("%s: list 0 shows only its item 0", e)
            << engine << 0 << QStringList() << QStringList{unspecified};
        // Five price-step rows are kept as they are, while 2 or 12 rows are replaced by the ten
        // standard steps.
        QTest::addRow("%s: price steps with 5 rows left alone", e)
            << engine << 6 << rows(6, 0, 4) << numbered(0, 4, {});
        QTest::addRow("%s: price steps with 2 rows replaced", e) << engine << 6 << rows(6, 0, 1) << priceSteps();
        QTest::addRow("%s: price steps with 12 rows replaced", e) << engine << 6 << rows(6, 0, 11) << priceSteps();
        QTest::addRow("%s: price steps of a new shop", e) << engine << 6 << QStringList() << priceSteps();
        QTest::addRow("%s: stock levels of a new shop", e)
            << engine << 5 << QStringList() << QStringList{u"0 ทั่วไป"_s, u"1 สำนักงานใหญ่"_s, u"2 คลังสินค้า"_s};
        // When the stock levels list already has rows, only item 0 is added. The three standard
        // levels appear only in an empty list.
        QTest::addRow("%s: stock levels with 2 rows left alone", e)
            << engine << 5 << rows(5, 3, 4) << QStringList{unspecified, u"3 3"_s, u"4 4"_s};
        // The zones list gets item 999 as well as item 0.
        QTest::addRow("%s: zones get all zones", e)
            << engine << 8 << rows(8, 1, 1) << QStringList{unspecified, u"1 1"_s, u"999 รวมทุกเขต /ทุก Zone"_s};
        QTest::addRow("%s: chart of accounts with 2 rows replaced", e)
            << engine << 14 << rows(14, 1, 2)
            << QStringList{unspecified, u"1 สินทรัพย์ Asset"_s, u"2 หนี้สิน Liability"_s,
                           u"3 ส่วนของผู้ถือหุ้น  Equity"_s, u"4 รายได้ Revenue"_s, u"5 ค่าใช้จ่าย Expense"_s};
        // An empty list 15 copies the entries of list 11. In the next row, list 15 already has
        // rows, so item 5 of list 11 is not copied.
        QTest::addRow("%s: empty delivery titles filled from the sales titles", e)
            << engine << 15 << QStringList{u"11 1 หัวข้อ1"_s, u"11 2 หัวข้อ2"_s}
            << QStringList{unspecified, u"1 หัวข้อ1"_s, u"2 หัวข้อ2"_s};
        QTest::addRow("%s: delivery titles with 2 rows kept", e)
            << engine << 15 << (rows(15, 1, 2) + QStringList{u"11 5 หัวข้อ5"_s})
            << QStringList{unspecified, u"1 1"_s, u"2 2"_s};
        QTest::addRow("%s: any other list gets its item 0", e)
            << engine << 7 << rows(7, 4, 4) << QStringList{unspecified, u"4 4"_s};
        // An item 0 that is already present keeps its own name instead of the default one.
        QTest::addRow("%s: an existing item 0 is kept", e)
            << engine << 12 << QStringList{u"12 0 ทั่วไป"_s} << QStringList{u"0 ทั่วไป"_s};
    }
}

void TestItemLists::choosingSeedsTheList()
{
    QFETCH(QString, engine);
    QFETCH(int, category);
    QFETCH(QStringList, before);
    QFETCH(QStringList, expected);
    ListShop shop(engine);
    QVERIFY2(shop.isReady(), qPrintable(shop.error));
    // Rows are split on spaces and only the third part is taken as the name, so names in before
    // must contain no space.
    for (const QString &row : before) {
        const QStringList parts = row.split(u' ');
        QVERIFY2(shop.add(parts[0].toInt(), parts[1].toLongLong(), parts[2]), qPrintable(shop.shop().lastError()));
    }

    const CategoryPreparation::Prepared outcome = CategoryPreparation::prepare(shop.shop(), category, Today);

    QVERIFY2(outcome.done, qPrintable(outcome.error));
    QCOMPARE(shop.listed(category), expected);
    // None of these categories is the backup history list, so no cutoff is reported.
    QVERIFY(!outcome.historyCutoff);
    // When the price steps are seeded, step 9 is also given a rate of 60 baht.
    if (category == 6 && expected == priceSteps()) {
        const auto rate = shop.shop().scalar(u"SELECT Rate1 FROM ItemFile WHERE ItemCode1 = 6 AND ItemCode2 = 9"_s);
        QCOMPARE(Money::fromVariant(*rate), Money::fromBaht(60));
    }
}

void TestItemLists::oldBackupHistoryDeleted()
{
    QFETCH(QString, engine);
    ListShop shop(engine);
    QVERIFY2(shop.isReady(), qPrintable(shop.error));
    // Dates are written into ShortName, here in style 7 and below in two other forms, so the
    // deletion has to read all three.
    const auto dated = [](int daysAgo) { return ThaiDates::formatDateByStyle(Today.addDays(-daysAgo), 7); };
    const QDate tenDaysAgo = Today.addDays(-10);
    QVERIFY(shop.add(999, 1, u"eight days ago"_s, dated(8)));
    QVERIFY(shop.add(999, 2, u"three days ago"_s, dated(3)));
    QVERIFY(shop.add(999, 3, u"seven days ago"_s, dated(7)));
    QVERIFY(shop.add(999, 4, u"ten days ago, Buddhist year"_s, ThaiDates::thaiDateText(tenDaysAgo)));
    QVERIFY(shop.add(999, 5, u"ten days ago, date key"_s, ThaiDates::dateKey(tenDaysAgo)));
    QVERIFY(shop.add(999, 6, u"no date"_s, u"สำรองเอง"_s));
    // a later date of an earlier month: text order is not date order
    QVERIFY(shop.add(999, 7, u"next month"_s, ThaiDates::formatDateByStyle(Today.addMonths(1).addDays(-12), 7)));

    const CategoryPreparation::Prepared outcome = CategoryPreparation::prepare(shop.shop(), 999, Today);

    QVERIFY2(outcome.done, qPrintable(outcome.error));
    // The cutoff is 7 days before Today, 06/12/2026, and rows dated before it are removed. Items
    // 1, 4 and 5 (8 and 10 days ago) are deleted, while item 3 (7 days ago) stays. Item 6 has no
    // date and also stays. Item 7, dated 12 days short of a month ahead, stays as well, because
    // dates are compared as dates. prepare adds item 0.
    QCOMPARE(outcome.historyCutoff.value_or(QString()), u"06/12/2026"_s);
    QCOMPARE(shop.listed(999), (QStringList{u"0 ไม่ระบุ"_s, u"2 three days ago"_s, u"3 seven days ago"_s,
                                            u"6 no date"_s, u"7 next month"_s}));
}

void TestItemLists::titlesWrittenAndListed()
{
    QFETCH(QString, engine);
    ListShop shop(engine);
    QVERIFY2(shop.isReady(), qPrintable(shop.error));
    QVERIFY(shop.shop().exec(u"INSERT INTO ItemTitle (ItemCode1, ItemName) VALUES (4, 'ของร้านเอง'), (13, 'เก่า')"_s));
    QVERIFY(shop.add(0, 1, u"scratch"_s));

    QString error;
    // Scratch rows of list 0 are deleted first, so list 0 reads back empty below.
    QVERIFY2(CategoryPreparation::deleteScratchRows(shop.shop(), &error), qPrintable(error));
    QVERIFY2(Cat::writeTitles(shop.shop(), &error), qPrintable(error));
    // Writing the titles twice still leaves one entry per title rule, so a repeated write adds no
    // duplicates.
    QVERIFY2(Cat::writeTitles(shop.shop(), &error), qPrintable(error));
    const auto entries = Cat::entries(shop.shop(), &error);

    QVERIFY2(entries, qPrintable(error));
    QCOMPARE(shop.listed(0), QStringList());
    QCOMPARE(entries->size(), Cat::titleRules().size());
    // Entry 0 has no number prefix, unlike the others.
    QCOMPARE(entries->first().category, 0);
    QCOMPARE(entries->first().text, u"ไม่ระบุรายการ"_s);
    QCOMPARE(Cat::caption(*entries, 0), u"ไม่ระบุรายการ"_s);
    const auto entryOf = [&](int category) {
        for (const Cat::Entry &entry : *entries) {
            if (entry.category == category)
                return entry.text;
        }
        return QString();
    };
    // The title the shop stored for list 4 is listed as it is, but list 13's stored title is
    // replaced by the rule's text.
    QCOMPARE(entryOf(4), u"4 ของร้านเอง"_s);
    QCOMPARE(entryOf(13), u"13 รายการ หัวข้อ ทะเบียนลูกค้า"_s);
    QCOMPARE(entryOf(999), u"999 History of Backup Database"_s);
    // caption at index 2 gives list 4's title without its "4 " prefix.
    QCOMPARE(Cat::caption(*entries, 2), u"ของร้านเอง"_s);
}

void TestItemLists::addingToAnEmptyListStartsAtOne()
{
    QFETCH(QString, engine);
    ListShop shop(engine);
    QVERIFY2(shop.isReady(), qPrintable(shop.error));
    QVERIFY(CategoryPreparation::prepare(shop.shop(), 10, Today).done);
    QString error;
    const auto rows = ItemListStore::rows(shop.shop(), 10, &error);
    QVERIFY2(rows, qPrintable(error));

    // A list holding only item 0 continues at code 1.
    const qint64 next = ItemListStore::nextCode(*rows);

    QCOMPARE(next, 1);
    ItemRow added;
    added.code = next;
    added.name = u"ชั้น A"_s;
    // A new row is passed with no original code.
    QVERIFY2(ItemListStore::save(shop.shop(), shop.work.get(), 10, {{added, std::nullopt, true}}, &error),
             qPrintable(error));
    QCOMPARE(shop.listed(10), (QStringList{u"0 ไม่ระบุ"_s, u"1 ชั้น A"_s}));
}

void TestItemLists::branchesBecomeStockPlaces()
{
    QFETCH(QString, engine);
    ListShop shop(engine);
    QVERIFY2(shop.isReady(), qPrintable(shop.error));
    // ProductPlace is emptied and refilled with places of class NULL, 0, 2 and 1.
    QVERIFY(shop.shop().exec(u"DELETE FROM ProductPlace"_s));
    QVERIFY(shop.shop().exec(u"INSERT INTO ProductPlace (Control, PlaceName, Cat) VALUES (50, 'no class', NULL), "
                             "(51, 'class 0', 0), (52, 'class 2', 2), (7, 'old branch', 1)"_s));
    QVERIFY(shop.add(9, 0, u"ไม่ระบุ"_s));
    QVERIFY(shop.add(9, 1, u"สาขาเดิม"_s));
    ItemRow renamed{9, 1, u"สำนักงานใหญ่"_s, {}, {}, {}, 0, {}};
    ItemRow clashing{9, 52, u"คลังใหม่"_s, {}, {}, {}, 0, {}};

    QString error;
    // Item 1 is saved with its original code 1, and the new item 52 takes the code of an existing
    // place.
    QVERIFY2(ItemListStore::save(shop.shop(), shop.work.get(), 9,
                                 {{renamed, 1, true}, {clashing, std::nullopt, true}}, &error),
             qPrintable(error));

    auto places = shop.shop().query(u"SELECT Control, PlaceName, Cat FROM ProductPlace ORDER BY Control"_s);
    QVERIFY(places);
    QStringList listed;
    while (places->next())
        listed << u"%1 %2 %3"_s.arg(places->value(0).toInt())
                      .arg(places->value(1).toString())
                      .arg(places->value(2).toInt());
    // Saving list 9 rewrites the places of class 1 from the list, so items 0 and 1 appear with
    // class 1 and the old place 7 is gone. Places 50 and 51, of class NULL and 0, are also gone.
    // Place 52, of class 2, keeps its name and class even though the new list item is also 52.
    QCOMPARE(listed, (QStringList{u"0 ไม่ระบุ 1"_s, u"1 สำนักงานใหญ่ 1"_s, u"52 class 2 2"_s}));
    QCOMPARE(shop.listed(9), (QStringList{u"0 ไม่ระบุ"_s, u"1 สำนักงานใหญ่"_s, u"52 คลังใหม่"_s}));
}

void TestItemLists::branchDatabasesRewrittenTrimmed()
{
    QFETCH(QString, engine);
    ListShop shop(engine);
    QVERIFY2(shop.isReady(), qPrintable(shop.error));
    QVERIFY(shop.add(88, 0, u"ไม่ระบุ"_s));
    QVERIFY(shop.add(88, 1, u"/srv/branch1.db"_s, u"สาขา 1"_s, u"   "_s));
    // This English value has spaces around it, and the English of stored row 1 is all spaces.
    ItemRow added{88, 2, u"/srv/branch2.db"_s, u"สาขา 2"_s, {}, {}, 0, u"  C:/shop/branch2.db  "_s};

    QString error;
    QVERIFY2(ItemListStore::save(shop.shop(), shop.work.get(), 88, {{added, std::nullopt, true}}, &error),
             qPrintable(error));

    const auto rows = ItemListStore::rows(shop.shop(), 88, &error);
    QVERIFY2(rows, qPrintable(error));
    QCOMPARE(rows->size(), 3);
    // English is trimmed on save. All spaces become empty and the padded path loses its spaces,
    // while the name is left as it was.
    QCOMPARE(rows->at(1).english, QString());
    QCOMPARE(rows->at(1).shortName, u"สาขา 1"_s);
    QCOMPARE(rows->at(2).english, u"C:/shop/branch2.db"_s);
    QCOMPARE(rows->at(2).name, u"/srv/branch2.db"_s);
    // All three rows of list 88 are also copied into AccountType in the work database.
    QCOMPARE(shop.work->scalar(u"SELECT COUNT(*) FROM AccountType WHERE ItemCode1 = 88"_s)->toInt(), 3);
}

void TestItemLists::failedSaveWritesNothing()
{
    QFETCH(QString, engine);
    ListShop shop(engine);
    QVERIFY2(shop.isReady(), qPrintable(shop.error));
    QVERIFY(shop.add(7, 1, u"เดิม"_s));
    ItemRow renamed{7, 1, u"แก้แล้ว"_s, {}, {}, {}, 0, {}};
    ItemRow first{7, 2, u"ใหม่"_s, {}, {}, {}, 0, {}};

    QString error;
    // The new row for code 2 is sent twice, so the save fails.
    QVERIFY(!ItemListStore::save(shop.shop(), shop.work.get(), 7,
                                 {{renamed, 1, true}, {first, std::nullopt, true}, {first, std::nullopt, true}},
                                 &error));

    QVERIFY(!error.isEmpty());
    // The rename of item 1 was not kept either, so the save writes all or nothing.
    QCOMPARE(shop.listed(7), QStringList{u"1 เดิม"_s});
}

void TestItemLists::olderItemFileUpgraded()
{
    QFETCH(QString, engine);
    ListShop shop(engine);
    QVERIFY2(shop.isReady(), qPrintable(shop.error));
    QString error;
    // On the current table, run returns no field and no error.
    QVERIFY(!ItemFileUpgrade::run(shop.shop(), &error));
    QVERIFY2(error.isEmpty(), qPrintable(error));

    QVERIFY(shop.shop().exec(u"DROP TABLE ItemFile"_s));
    // This older layout's English column holds only 35 characters, and the last three columns are
    // missing.
    const auto older = TableDef::parse(u"ItemFile"_s, u"ItemCode1 Integer, ItemCode2 Long, ItemName Text(125), "
                                                      "ShortName Text(50), English Text(35)"_s);
    QVERIFY(older && shop.shop().createTable(*older));
    QVERIFY(shop.shop().exec(u"INSERT INTO ItemFile (ItemCode1, ItemCode2, ItemName, ShortName, English) "
                             "VALUES (3, 1, 'ธนาคารกรุงเทพ', 'สาขาคลองหลวง', '123-4-56789-0')"_s));

    const std::optional<QString> found = ItemFileUpgrade::run(shop.shop(), &error);

    QVERIFY2(error.isEmpty(), qPrintable(error));
    // The result names the fifth column, English, and its old size 35, with case ignored.
    QCOMPARE(found.value_or(QString()).toLower(), u"5 = english = 35"_s);
    const auto fields = shop.shop().fields(u"ItemFile"_s);
    QVERIFY(fields);
    QStringList names;
    for (const FieldInfo &field : *fields)
        names << field.name.toLower() + u' ' + field.typeName;
    // After the first four columns, English is widened to Text(70) and Rate1, VatRate and EmpId
    // are added, while the saved row keeps its value.
    QCOMPARE(names.mid(4), (QStringList{u"english Text(70)"_s, u"rate1 Currency"_s, u"vatrate Currency"_s,
                                        u"empid Long"_s}));
    QCOMPARE(shop.shop().scalar(u"SELECT English FROM ItemFile WHERE ItemCode1 = 3"_s)->toString(),
             u"123-4-56789-0"_s);
}

void TestItemLists::printRowsFilled()
{
    QFETCH(QString, engine);
    ListShop shop(engine);
    QVERIFY2(shop.isReady(), qPrintable(shop.error));
    // This row is left over from an earlier print.
    QVERIFY(shop.work->exec(u"INSERT INTO ItemFile (ItemCode1, ItemCode2, ItemName) VALUES (1, 1, 'last time')"_s));
    const QList<ItemRow> rows{{10, 0, u"ไม่ระบุ"_s, {}, {}, {}, 0, {}},
                              {10, 1, u"ชั้น A"_s, u"หน้าร้าน"_s, {}, {}, 0, {}}};

    QString error;
    QVERIFY2(ItemListPrint::fill(*shop.work, u"10 ชั้นวาง หรือ ที่เก็บสินค้า"_s, rows, &error), qPrintable(error));

    auto printed = shop.work->query(u"SELECT ItemCode1, ItemCode2, ItemName, ShortName, HeadName, SchoolIdn "
                                    "FROM ItemFile ORDER BY ItemCode2"_s);
    QVERIFY(printed);
    QStringList listed;
    while (printed->next()) {
        QStringList values;
        for (int column = 0; column < 6; ++column)
            values << printed->value(column).toString();
        listed << values.join(u'|');
    }
    // fill replaced the old row with the given rows, put the list title into HeadName of each, and
    // left SchoolIdn empty.
    QCOMPARE(listed, (QStringList{u"10|0|ไม่ระบุ||10 ชั้นวาง หรือ ที่เก็บสินค้า|"_s,
                                  u"10|1|ชั้น A|หน้าร้าน|10 ชั้นวาง หรือ ที่เก็บสินค้า|"_s}));
}

QTEST_GUILESS_MAIN(TestItemLists)
#include "tst_item_lists.moc"
