#include "core/settings_store.h"
#include "data/database.h"
#include "session/app_state.h"
#include "session/data_paths.h"
#include "session/server_address.h"
#include "session/shop_connection.h"
#include "session/single_instance.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

class TestSessionPaths : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void derivesDataFolder_data();
    void derivesDataFolder();
    void keepsServerAddressWithoutPassword();
    void keepsTheChosenShopUnderTheProgramFolderKey();
    void workingDateRunsOnWithTheClock();
    void secondCopyFindsTheLockHeld();
    void refusesFileWithoutShopUntouched();
    void namesWhyAFileHoldsNoUsableShop_data();
    void namesWhyAFileHoldsNoUsableShop();
};

void TestSessionPaths::derivesDataFolder_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("folder");
    QTest::newRow("usual") << u"/srv/shop/VornelData2017.db"_s << u"/srv/shop"_s;
    QTest::newRow("drive root") << u"E:\\Shop.mdb"_s << u"E:"_s;
    QTest::newRow("Windows folder") << u"D:\\Shop\\Data.mdb"_s << u"D:\\Shop"_s;
    QTest::newRow("folder named like the file") << u"/data/shop.db.old/shop.db"_s << u"/data"_s;
    QTest::newRow("file alone") << u"shop.db"_s << QString();
}

void TestSessionPaths::derivesDataFolder()
{
    QFETCH(QString, file);
    QFETCH(QString, folder);
    QCOMPARE(DataPaths::dataFolderOf(file), folder);
    QCOMPARE(DataPaths::pictureFolderOf(folder), folder + u"/Picture"_s);
}

void TestSessionPaths::keepsServerAddressWithoutPassword()
{
    const ServerAddress address{u"/var/run/postgresql"_s, 5433, u"shop"_s, u"cashier"_s};
    const QString uri = address.toUri();
    const std::optional<ServerAddress> back = ServerAddress::fromUri(uri);
    QVERIFY(back);
    QCOMPARE(back->host, address.host);
    QCOMPARE(back->port, 5433);
    QCOMPARE(back->database, u"shop"_s);
    QCOMPARE(back->user, u"cashier"_s);

    const QString withSecret = ShopConnection::withPassword(uri, u"s3cret"_s);
    QVERIFY(withSecret.contains(u"s3cret"_s));
    QVERIFY(!ShopConnection::withoutPassword(withSecret).contains(u"s3cret"_s));
    QCOMPARE(ShopConnection::withPassword(u"/srv/shop.db"_s, u"s3cret"_s), u"/srv/shop.db"_s);
}

void TestSessionPaths::keepsTheChosenShopUnderTheProgramFolderKey()
{
    QTemporaryDir folder;
    const QString ini = folder.filePath(u"settings.ini"_s);
    auto settings = SettingsStore::atFile(ini);
    const QString program = u"/opt/ombrapos"_s;
    QCOMPARE(ShopConnection::stored(*settings, program), ShopConnection::defaultShopFile());

    ShopConnection::store(*settings, program, u"postgresql://cashier:s3cret@till1:5432/shop"_s);
    QVERIFY(settings->sync());
    QCOMPARE(ShopConnection::stored(*settings, program), u"postgresql://cashier@till1:5432/shop"_s);
    QFile file(ini);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(!file.readAll().contains("s3cret"));
}

void TestSessionPaths::workingDateRunsOnWithTheClock()
{
    QTemporaryDir folder;
    AppState state(SettingsStore::atFile(folder.filePath(u"settings.ini"_s)));
    QCOMPARE(state.workingDate(), QDate::currentDate());
    state.setWorkingDate(QDate::currentDate().addDays(-3));
    QCOMPARE(state.workingDate(), QDate::currentDate().addDays(-3));
}

void TestSessionPaths::secondCopyFindsTheLockHeld()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"ombrapos.lock"_s);
    {
        SingleInstance first(path);
        QVERIFY(first.acquire());
        SingleInstance second(path);
        QVERIFY(!second.acquire());
        QCOMPARE(second.error(), u"โปรแกรมเปิดแล้ว ห้ามเปิดซ้ำ"_s);
    }
    SingleInstance afterExit(path);
    QVERIFY(afterExit.acquire());
}


void TestSessionPaths::refusesFileWithoutShopUntouched()
{
    QTemporaryDir folder;
    const QString empty = folder.filePath(u"empty.db"_s);
    QFile file(empty);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QString other = folder.filePath(u"other.db"_s);
    QString error;
    {
        auto db = Database::open(other, &error, Database::OpenMode::CreateNew);
        QVERIFY2(db, qPrintable(error));
        QVERIFY(db->exec(u"PRAGMA journal_mode=DELETE"_s));
        QVERIFY(db->exec(u"CREATE TABLE Notes (Body TEXT)"_s));
    }
    for (const QString &path : {empty, other}) {
        error.clear();
        QVERIFY(!ShopConnection::open(path, QString(), {}, &error).db);
        QVERIFY2(error.contains(u"holds no shop"_s), qPrintable(error));
        QVERIFY(!QFileInfo::exists(path + u"-wal"_s));
        auto inspected = Database::open(path, &error, Database::OpenMode::Inspect);
        QVERIFY(inspected);
        QCOMPARE(inspected->scalar(u"PRAGMA journal_mode"_s)->toString(), u"delete"_s);
    }
    QCOMPARE(QFileInfo(empty).size(), 0);
}

void TestSessionPaths::namesWhyAFileHoldsNoUsableShop_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("another program's database") << u"foreign"_s << u"holds no shop"_s;
    QTest::newRow("not a database at all") << u"text"_s << u"is not a database file"_s;
    QTest::newRow("a damaged shop") << u"damaged"_s << u"is damaged"_s;
    QTest::newRow("a shop another program holds locked") << u"locked"_s << u"is locked"_s;
}

void TestSessionPaths::namesWhyAFileHoldsNoUsableShop()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QTemporaryDir folder;
    const QString path = folder.filePath(u"shop.db"_s);
    QString error;
    std::unique_ptr<Database> holder;
    if (kind == u"text") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("รายการสินค้า\n");
    } else {
        auto db = Database::open(path, &error, Database::OpenMode::CreateNew);
        QVERIFY2(db, qPrintable(error));
        QVERIFY(db->exec(u"PRAGMA journal_mode=DELETE"_s));
        if (kind == u"foreign")
            QVERIFY(db->exec(u"CREATE TABLE Notes (Body TEXT)"_s));
        else
            QVERIFY(db->exec(u"CREATE TABLE Employees (Id INTEGER)"_s) && db->exec(u"CREATE TABLE Company (Id INTEGER)"_s));
        if (kind == u"locked") {
            QVERIFY(db->exec(u"PRAGMA locking_mode=EXCLUSIVE"_s) && db->exec(u"BEGIN EXCLUSIVE"_s));
            holder = std::move(db);
        }
    }
    if (kind == u"damaged") {
        // the header stays, the table of tables on the first page is overwritten
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.seek(100));
        file.write(QByteArray(900, '\xFF'));
    }
    QVERIFY(!ShopConnection::open(path, QString(), {}, &error).db);
    QVERIFY2(error.contains(message), qPrintable(error));
}

QTEST_GUILESS_MAIN(TestSessionPaths)
#include "tst_session_paths.moc"
