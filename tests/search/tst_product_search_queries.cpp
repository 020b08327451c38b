#include "search/product_search_queries.h"
#include "tests/testutil/test_database.h"
#include "tests/testutil/test_shop.h"

#include <QSqlQuery>
#include <QTest>

using namespace Qt::StringLiterals;

// The product search's statements on both engines.
class TestProductSearchQueries : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nameWordsFindProducts_data();
    void nameWordsFindProducts();
    void categoryNarrowsTheList_data();
    void categoryNarrowsTheList();
    void listsCategoriesById_data() { TestDatabase::addEngineRows(); }
    void listsCategoriesById();
};

namespace {

// A test shop with four products in two categories; false with the reason in *error.
bool fillShop(TestDatabase &test, QString *error)
{
    if (!test.isOpen()) {
        *error = test.error();
        return false;
    }
    Database &db = test.db();
    if (!TestShop::create(db, error))
        return false;
    const QList<std::tuple<QString, QString, int>> products = {
        {u"8850001"_s, u"น้ำดื่ม ขวดเล็ก ตราช้าง"_s, 1}, {u"8850002"_s, u"น้ำดื่ม ขวดใหญ่"_s, 1},
        {u"8851001"_s, u"ขนมปัง ขวดโหล"_s, 2}, {u"B100"_s, u"ขนม 100%_พิเศษ"_s, 2}};
    bool filled = true;
    for (const auto &[code, name, category] : products) {
        filled = filled && db.exec(u"INSERT INTO Products (ProductCode, ProductName, CategoryId) VALUES (?, ?, ?)"_s,
                                   {code, name, category});
    }
    filled = filled && db.exec(u"INSERT INTO ProductCategory (CategoryId, CategoryName) VALUES (2, ?), (1, ?)"_s,
                               {u"ขนม"_s, u"เครื่องดื่ม"_s});
    if (!filled)
        *error = db.lastError();
    return filled;
}

QStringList codesOf(Database &db, const ProductSearchQueries::Query &query)
{
    QStringList codes;
    auto rows = db.query(query.sql, query.values);
    while (rows && rows->next())
        codes << rows->value(u"ProductCode"_s).toString();
    return codes;
}

} // namespace

void TestProductSearchQueries::nameWordsFindProducts_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("codes");
    for (const QString &engine : TestDatabase::engines()) {
        const QByteArray e = engine.toUtf8();
        QTest::addRow("%s: two words, by name", e.constData())
            << engine << u"ขวด น้ำ"_s << QStringList{u"8850001"_s, u"8850002"_s};
        QTest::addRow("%s: wildcards taken literally", e.constData()) << engine << u"100%_"_s << QStringList{u"B100"_s};
        QTest::addRow("%s: words past the fourth stay in the fourth", e.constData())
            << engine << u"ตราช้าง ดื่ม ขวด น้ำ เล็ก"_s << QStringList();
        QTest::addRow("%s: four words", e.constData())
            << engine << u"น้ำ ดื่ม ขวด ตราช้าง"_s << QStringList{u"8850001"_s};
    }
}

void TestProductSearchQueries::nameWordsFindProducts()
{
    QFETCH(QString, engine);
    QFETCH(QString, typed);
    QFETCH(QStringList, codes);
    TestDatabase test(engine);
    QString error;
    QVERIFY2(fillShop(test, &error), qPrintable(error));
    const auto query = ProductSearchQueries::byNameWords(typed);
    QVERIFY(query);
    QCOMPARE(codesOf(test.db(), *query), codes);
    QVERIFY(!ProductSearchQueries::byNameWords(u"   "_s));
}

void TestProductSearchQueries::categoryNarrowsTheList_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<int>("category");
    QTest::addColumn<QStringList>("codes");
    for (const QString &engine : TestDatabase::engines()) {
        const QByteArray e = engine.toUtf8();
        QTest::addRow("%s: one category", e.constData()) << engine << 2 << QStringList{u"8851001"_s, u"B100"_s};
        QTest::addRow("%s: every category", e.constData())
            << engine << ProductSearchQueries::AllCategories
            << QStringList{u"8850001"_s, u"8850002"_s, u"8851001"_s, u"B100"_s};
    }
}

void TestProductSearchQueries::categoryNarrowsTheList()
{
    QFETCH(QString, engine);
    QFETCH(int, category);
    QFETCH(QStringList, codes);
    TestDatabase test(engine);
    QString error;
    QVERIFY2(fillShop(test, &error), qPrintable(error));
    QCOMPARE(codesOf(test.db(), ProductSearchQueries::byCategory(category)), codes);
}

void TestProductSearchQueries::listsCategoriesById()
{
    QFETCH(QString, engine);
    TestDatabase test(engine);
    QString error;
    QVERIFY2(fillShop(test, &error), qPrintable(error));
    const auto categories = ProductSearchQueries::categories(test.db());
    QVERIFY(categories);
    QCOMPARE(categories->size(), 2);
    QCOMPARE(categories->at(0).id, 1);
    QCOMPARE(categories->at(0).name, u"เครื่องดื่ม"_s);
    QCOMPARE(categories->at(1).name, u"ขนม"_s);
}

QTEST_GUILESS_MAIN(TestProductSearchQueries)
#include "tst_product_search_queries.moc"
