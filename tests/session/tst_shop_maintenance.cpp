#include "session/shop_maintenance.h"
#include "tests/testutil/test_database.h"
#include "tests/testutil/test_shop.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;

class TestShopMaintenance : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void compactingShrinksFileAndKeepsRows();
    void compactingRefusesFileInUseAndKeepsOriginal();
    void backUpOpensWithSameRows();
    void backUpRefusesExistingName_data() { TestDatabase::addEngineRows(); }
    void backUpRefusesExistingName();
    void serverShopIsVacuumedAndDumped();
};

namespace {

constexpr int Filler = 3000;

bool runsOnSqlite()
{
    return TestDatabase::engines().contains(u"sqlite"_s);
}

// A shop file with many rows, most of them deleted again: free pages to reclaim.
std::unique_ptr<Database> shopWithFreeSpace(const QString &path)
{
    QString error;
    auto db = Database::open(path, &error, Database::OpenMode::CreateNew);
    if (!db || !TestShop::create(*db, &error))
        return nullptr;
    db->beginTransaction();
    for (int index = 0; index < Filler; ++index) {
        db->exec(u"INSERT INTO Customers (CustomerId, CustomerName, Address) VALUES (?, ?, ?)"_s,
                 {u"C%1"_s.arg(index), u"ลูกค้า %1"_s.arg(index), QString(200, u'ก')});
    }
    db->commit();
    db->exec(u"DELETE FROM Customers WHERE CustomerId <> '000' AND CustomerId <> 'C7'"_s);
    return db;
}

} // namespace

void TestShopMaintenance::compactingShrinksFileAndKeepsRows()
{
    if (!runsOnSqlite())
        QSKIP("a shop file test");
    QTemporaryDir folder;
    const QString path = folder.filePath(u"shop.db"_s);
    std::unique_ptr<Database> shop = shopWithFreeSpace(path);
    QVERIFY(shop);
    shop->exec(u"PRAGMA wal_checkpoint(TRUNCATE)"_s);
    const qint64 before = QFileInfo(path).size();

    QString error;
    QVERIFY2(ShopMaintenance::compact(shop, path, &error), qPrintable(error));
    QVERIFY(shop);
    QVERIFY(QFileInfo(path).size() < before / 2);
    QCOMPARE(shop->rowCount(u"Customers"_s), qint64(2));
    QCOMPARE(shop->connectionText(), path);
    QVERIFY(!QFileInfo::exists(path + u".compacting"_s));
}

void TestShopMaintenance::compactingRefusesFileInUseAndKeepsOriginal()
{
    if (!runsOnSqlite())
        QSKIP("a shop file test");
    QTemporaryDir folder;
    const QString path = folder.filePath(u"shop.db"_s);
    std::unique_ptr<Database> shop = shopWithFreeSpace(path);
    QVERIFY(shop);
    QString error;
    // another program still has the file open
    auto other = Database::open(path, &error);
    QVERIFY(other);
    const qint64 before = QFileInfo(path).size();

    QVERIFY(!ShopMaintenance::compact(shop, path, &error));
    QVERIFY(error.contains(u"in use"_s));
    QVERIFY(shop);
    QCOMPARE(QFileInfo(path).size(), before);
    QCOMPARE(shop->rowCount(u"Customers"_s), qint64(2));
    QVERIFY(!QFileInfo::exists(path + u".compacting"_s));
}

void TestShopMaintenance::backUpOpensWithSameRows()
{
    if (!runsOnSqlite())
        QSKIP("a shop file test");
    QTemporaryDir folder;
    std::unique_ptr<Database> shop = shopWithFreeSpace(folder.filePath(u"shop.db"_s));
    QVERIFY(shop);
    const QString target = folder.filePath(u"backup.db"_s);
    QString error;
    QVERIFY2(ShopMaintenance::backUp(*shop, target, QString(), &error), qPrintable(error));

    auto copy = Database::open(target, &error);
    QVERIFY2(copy, qPrintable(error));
    QCOMPARE(copy->rowCount(u"Customers"_s), qint64(2));
    QCOMPARE(copy->rowCount(u"Employees"_s), shop->rowCount(u"Employees"_s));
    QCOMPARE(copy->scalar(u"SELECT CustomerName FROM Customers WHERE CustomerId = 'C7'"_s)->toString(),
             u"ลูกค้า 7"_s);
}

void TestShopMaintenance::backUpRefusesExistingName()
{
    QFETCH(QString, engine);
    TestDatabase test(engine);
    QVERIFY2(test.isOpen(), qPrintable(test.error()));
    const QString target = test.folder() + u"/taken.db"_s;
    QFile taken(target);
    QVERIFY(taken.open(QIODevice::WriteOnly));
    taken.write("keep me");
    taken.close();

    QString error;
    QVERIFY(!ShopMaintenance::backUp(test.db(), target, QString(), &error));
    QCOMPARE(error, ShopMaintenance::backUpExistsText());
    QVERIFY(taken.open(QIODevice::ReadOnly));
    QCOMPARE(taken.readAll(), QByteArray("keep me"));
}

void TestShopMaintenance::serverShopIsVacuumedAndDumped()
{
    if (!TestDatabase::engines().contains(u"postgres"_s))
        QSKIP("runs with the PostgreSQL engine");
    TestDatabase test(u"postgres"_s);
    QVERIFY2(test.isOpen(), qPrintable(test.error()));
    QString error;
    QVERIFY2(TestShop::create(test.db(), &error), qPrintable(error));
    std::unique_ptr<Database> shop = Database::open(test.connection(), &error);
    QVERIFY2(ShopMaintenance::compact(shop, test.connection(), &error), qPrintable(error));

    if (QStandardPaths::findExecutable(u"pg_dump"_s).isEmpty())
        QSKIP("pg_dump is not installed");
    const QString target = test.folder() + u"/shop.dump"_s;
    QVERIFY2(ShopMaintenance::backUp(*shop, target, QString(), &error), qPrintable(error));
    QVERIFY(QFileInfo(target).size() > 0);
}

QTEST_GUILESS_MAIN(TestShopMaintenance)
#include "tst_shop_maintenance.moc"
