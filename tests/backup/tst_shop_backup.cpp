/*
 * Runs back-up and restore end to end on real shop databases. The helpers build a SQLite shop with
 * TestShop's schema, where each bill is one SaleOrder row plus three SaleOrderDetails rows written
 * in a single transaction. ShopBackup::take copies a shop into a folder and reports a
 * BackupOutcome. ShopBackup::settle checks a copied file and files it, ShopRestore summarises and
 * restores a back-up, and BackupHealth::warning gives the text shown at login. File tests skip
 * unless TestDatabase lists the sqlite engine, and the server test also needs postgres and
 * pg_dump.
 */
#include "backup/backup_folder.h"
#include "backup/backup_health.h"
#include "backup/shop_backup.h"
#include "backup/shop_restore.h"
#include "tests/testutil/test_database.h"
#include "tests/testutil/test_shop.h"

#include <QFile>
#include <QSet>
#include <QStandardPaths>
#include <QTest>

#include <atomic>
#include <thread>

using namespace Qt::StringLiterals;

class TestShopBackup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void backupWhileBillsAreWrittenIsConsistent();
    void damagedCopyIsReportedAndNotCountedAsGood();
    void missingFolderIsReported();
    void restoreBringsBackExactlyTheBillsOfTheBackup();
    void restoreRefusesADamagedBackupAndMovesNothing();
    void loginWarning_data();
    void loginWarning();
    void serverShopIsDumpedAndChecked();
};

namespace {

// Consistency checks rely on this count: a whole bill always has exactly this many detail rows.
constexpr int LinesPerBill = 3;
// Fixed "now" for jobs and health checks, so back-up names and ages are predictable.
const QDateTime Evening(QDate(2025, 6, 2), QTime(21, 0));

bool runsOn(const QString &engine)
{
    return TestDatabase::engines().contains(engine);
}

// Writes the header and all detail rows in one transaction and rolls back on any failed statement.
// A reader therefore sees either a whole bill or none of it.
bool addBill(Database &db, qint64 number)
{
    if (!db.beginTransaction())
        return false;
    bool written = db.exec(u"INSERT INTO SaleOrder (RefferenceId, SaleDate, NetAmount) VALUES (?, ?, ?)"_s,
                           {number, u"2025-06-02"_s, 100});
    for (int line = 0; written && line < LinesPerBill; ++line) {
        written = db.exec(u"INSERT INTO SaleOrderDetails (RefferenceId, ProductCode, TotalAmount) VALUES (?, ?, ?)"_s,
                          {number, u"P%1"_s.arg(line), 100.0 / LinesPerBill});
    }
    // The comma operator runs the rollback and then yields false.
    return written ? db.commit() : (db.rollback(), false);
}

// Opens the file for inspection only. If the open fails the set stays empty, so an unreadable file
// compares as having no bills.
QSet<qint64> billsIn(const QString &path)
{
    QString error;
    auto db = Database::open(path, &error, Database::OpenMode::Inspect);
    QSet<qint64> bills;
    if (!db)
        return bills;
    auto query = db->query(u"SELECT RefferenceId FROM SaleOrder"_s);
    // A query that could not be made ends the loop at once.
    while (query && query->next())
        bills.insert(query->value(0).toLongLong());
    return bills;
}

// A SQLite shop file with the given bills.
std::unique_ptr<Database> shopFile(const QString &path, const QList<qint64> &bills)
{
    QString error;
    auto db = Database::open(path, &error, Database::OpenMode::CreateNew);
    if (!db || !TestShop::create(*db, &error))
        return nullptr;
    for (qint64 bill : bills) {
        if (!addBill(*db, bill))
            return nullptr;
    }
    return db;
}

BackupJob jobFor(const QString &connection, const QString &folder, const QDateTime &now)
{
    // Uses the default policy and leaves the second member empty.
    return {connection, {}, folder, BackupPolicy{}, now};
}

} // namespace

void TestShopBackup::backupWhileBillsAreWrittenIsConsistent()
{
    if (!runsOn(u"sqlite"_s))
        QSKIP("SQLite's online back-up");
    QTemporaryDir dir;
    const QString shop = dir.filePath(u"shop.db"_s);
    QVERIFY(shopFile(shop, {}));
    QVERIFY(QDir(dir.path()).mkdir(u"backups"_s));
    const QString folder = dir.filePath(u"backups"_s);

    // These atomics are the only state shared between the test thread and the writer thread.
    std::atomic<bool> stop = false;
    std::atomic<qint64> written = 0;
    // The writer uses its own connection and numbers bills 1, 2, 3 and so on. written holds the
    // last committed number. If the open fails the loop never runs, written stays 0, and the wait
    // below times out.
    std::thread till([&] {
        QString error;
        auto db = Database::open(shop, &error);
        for (qint64 bill = 1; db && !stop; ++bill) {
            if (addBill(*db, bill))
                written = bill;
        }
    });
    QList<BackupOutcome> outcomes;
    for (int copy = 0; copy < 5; ++copy) {
        // Before copy n, the test waits until more than 20 × (n + 1) bills exist, so each back-up
        // is taken mid-write and later copies hold more bills. For example, copy 2 waits for bill
        // 61.
        QTRY_VERIFY(written > (copy + 1) * 20);
        // Each copy gets its own timestamp, a day apart.
        outcomes << ShopBackup::take(jobFor(shop, folder, Evening.addDays(copy)));
    }
    // stop must be set before join, or join would wait on a writer that never ends.
    stop = true;
    till.join();

    // Detail rows equal to three per bill mean no half-written bill was copied. MAX equal to COUNT
    // means bills 1..n form an unbroken run, because the writer numbers them in order from 1.
    for (const BackupOutcome &outcome : std::as_const(outcomes)) {
        QVERIFY2(outcome.good, qPrintable(outcome.message));
        QString error;
        auto copy = Database::open(outcome.file, &error, Database::OpenMode::Inspect);
        QVERIFY2(copy, qPrintable(error));
        const qint64 bills = copy->scalar(u"SELECT COUNT(*) FROM SaleOrder"_s)->toLongLong();
        QVERIFY(bills > 0);
        QCOMPARE(copy->scalar(u"SELECT COUNT(*) FROM SaleOrderDetails"_s)->toLongLong(), bills * LinesPerBill);
        QCOMPARE(copy->scalar(u"SELECT MAX(RefferenceId) FROM SaleOrder"_s)->toLongLong(), bills);
        // No write-ahead log may be left beside the copy; the copy must stand on its own.
        QVERIFY(!QFile::exists(outcome.file + u"-wal"_s));
    }
}

void TestShopBackup::damagedCopyIsReportedAndNotCountedAsGood()
{
    if (!runsOn(u"sqlite"_s))
        QSKIP("a shop file test");
    QTemporaryDir dir;
    const QString shop = dir.filePath(u"shop.db"_s);
    QVERIFY(shopFile(shop, {1, 2, 3}));
    const BackupFolder folder(dir.path());
    const BackupOutcome first = ShopBackup::take(jobFor(shop, dir.path(), Evening));
    QVERIFY2(first.good, qPrintable(first.message));
    // a copy whose pages were overwritten on the way to the disk
    const QString partial = folder.fileFor(Evening.addDays(1), BackupFolder::SqliteSuffix) + u".partial"_s;
    QVERIFY(QFile::copy(first.file, partial));
    QFile damaged(partial);
    QVERIFY(damaged.open(QIODevice::ReadWrite));
    // Overwrites the middle third with one repeated byte. A 30,000-byte file is changed from byte
    // 10,000 to byte 20,000.
    QVERIFY(damaged.seek(damaged.size() / 3));
    damaged.write(QByteArray(damaged.size() / 3, '\x5a'));
    damaged.close();

    const BackupOutcome outcome = ShopBackup::settle(folder, partial, Evening.addDays(1), BackupPolicy{});

    QVERIFY(!outcome.good);
    QVERIFY2(outcome.message.contains(u"damaged"_s), qPrintable(outcome.message));
    // The damaged copy is not counted, and the first back-up is still the only good one.
    QCOMPARE(folder.goodBackups().size(), 1);
    QCOMPARE(folder.goodBackups().first().path, first.file);
    // The damaged file stays on disk and the log names it after "FAILED ".
    QVERIFY(QFile::exists(outcome.file));
    QFile log(folder.logPath());
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(log.readAll()).contains(u"FAILED "_s + outcome.file));
    // A day after the good back-up there is no warning, but three days later there is. This agrees
    // with the two-day limit in the login rows.
    QCOMPARE(BackupHealth::warning(dir.path(), Evening.addDays(1)), QString());
    QVERIFY(!BackupHealth::warning(dir.path(), Evening.addDays(3)).isEmpty());
}

void TestShopBackup::missingFolderIsReported()
{
    if (!runsOn(u"sqlite"_s))
        QSKIP("a shop file test");
    QTemporaryDir dir;
    const QString shop = dir.filePath(u"shop.db"_s);
    QVERIFY(shopFile(shop, {1}));
    // Neither directory exists, as when the back-up disk is not plugged in.
    const QString unplugged = dir.filePath(u"usb-disk/backups"_s);

    const BackupOutcome outcome = ShopBackup::take(jobFor(shop, unplugged, Evening));

    QVERIFY(!outcome.good);
    QVERIFY(outcome.message.contains(u"missing"_s));
    // take does not create a missing folder.
    QVERIFY(!QFile::exists(unplugged));
}

void TestShopBackup::restoreBringsBackExactlyTheBillsOfTheBackup()
{
    if (!runsOn(u"sqlite"_s))
        QSKIP("a shop file test");
    QTemporaryDir dir;
    const QString shop = dir.filePath(u"shop.db"_s);
    std::unique_ptr<Database> db = shopFile(shop, {1, 2, 3});
    QVERIFY(db);
    const BackupOutcome backup = ShopBackup::take(jobFor(shop, dir.path(), Evening));
    QVERIFY2(backup.good, qPrintable(backup.message));
    // After the back-up the shop gains bill 4 and loses bill 1, so it differs from the back-up
    // both ways.
    QVERIFY(addBill(*db, 4));
    QVERIFY(db->exec(u"DELETE FROM SaleOrder WHERE RefferenceId = 1"_s));
    // Closes the writer's connection before the restore replaces the shop file.
    db.reset();

    const BackupSummary summary = ShopRestore::summary(backup.file);
    const RestoreOutcome restored = ShopRestore::restore(backup.file, shop, Evening.addDays(1));

    QCOMPARE(summary.bills, qint64(3));
    QCOMPARE(summary.taken, Evening);
    QVERIFY2(restored.restored, qPrintable(restored.error));
    QCOMPARE(billsIn(shop), (QSet<qint64>{1, 2, 3}));
    // The file kept aside is the shop as it stood just before the restore: bill 1 deleted and bill
    // 4 added.
    QCOMPARE(billsIn(restored.keptAside), (QSet<qint64>{2, 3, 4}));
    QVERIFY(restored.keptAside.contains(u"before-restore"_s));
}

void TestShopBackup::restoreRefusesADamagedBackupAndMovesNothing()
{
    if (!runsOn(u"sqlite"_s))
        QSKIP("a shop file test");
    QTemporaryDir dir;
    const QString shop = dir.filePath(u"shop.db"_s);
    QVERIFY(shopFile(shop, {7}));
    // Has a back-up's file name but holds 8192 copies of one byte, not a database.
    const QString notABackup = dir.filePath(u"ombrapos-20250602-210000.db"_s);
    QFile file(notABackup);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(8192, '\x01'));
    file.close();

    const RestoreOutcome outcome = ShopRestore::restore(notABackup, shop, Evening);

    QVERIFY(!outcome.restored);
    // A refused restore keeps nothing aside and leaves the shop untouched.
    QVERIFY(outcome.keptAside.isEmpty());
    QCOMPARE(billsIn(shop), QSet<qint64>{7});
    // -1 bills is how a summary marks a file it could not read.
    QCOMPARE(ShopRestore::summary(notABackup).bills, qint64(-1));
}

void TestShopBackup::loginWarning_data()
{
    QTest::addColumn<int>("backupAgeHours");
    QTest::addColumn<bool>("folderPresent");
    QTest::addColumn<QString>("warned");

    QTest::newRow("fresh back-up") << 20 << true << QString();
    // 48 hours gives no warning and 49 does, so the limit is strictly more than 48 hours.
    QTest::newRow("just two days") << 48 << true << QString();
    QTest::newRow("older than two days") << 49 << true << u"more than 2 days"_s;
    // -1 means no back-up file is written at all.
    QTest::newRow("no back-up yet") << -1 << true << u"no checked back-up"_s;
    QTest::newRow("folder missing") << 20 << false << u"missing"_s;
}

void TestShopBackup::loginWarning()
{
    QFETCH(int, backupAgeHours);
    QFETCH(bool, folderPresent);
    QFETCH(QString, warned);
    QTemporaryDir dir;
    const BackupFolder folder(dir.path());
    if (backupAgeHours >= 0) {
        // The file stays empty; only its name carries the time it was taken.
        QFile file(folder.fileFor(Evening.addSecs(-3600 * backupAgeHours), BackupFolder::SqliteSuffix));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // Points at a folder that was never made when the folder should be missing.
    const QString path = folderPresent ? dir.path() : dir.filePath(u"gone"_s);

    const QString warning = BackupHealth::warning(path, Evening);

    if (warned.isEmpty())
        QCOMPARE(warning, QString());
    else
        QVERIFY2(warning.contains(warned), qPrintable(warning));
}

void TestShopBackup::serverShopIsDumpedAndChecked()
{
    if (!runsOn(u"postgres"_s))
        QSKIP("a server shop test");
    // findExecutable searches PATH; an empty result means pg_dump cannot be run.
    if (QStandardPaths::findExecutable(u"pg_dump"_s).isEmpty())
        QSKIP("pg_dump is not installed");
    TestDatabase server(u"postgres"_s);
    QVERIFY2(server.isOpen(), qPrintable(server.error()));
    QString error;
    QVERIFY2(TestShop::create(server.db(), &error), qPrintable(error));
    QVERIFY(addBill(server.db(), 1));

    const BackupOutcome outcome = ShopBackup::take(jobFor(server.connection(), server.folder(), Evening));

    QVERIFY2(outcome.good, qPrintable(outcome.message));
    // Server back-ups are filed under ServerSuffix, not SqliteSuffix.
    QVERIFY(outcome.file.endsWith(BackupFolder::ServerSuffix));
    QCOMPARE(BackupFolder(server.folder()).goodBackups().size(), 1);
}

QTEST_GUILESS_MAIN(TestShopBackup)
#include "tst_shop_backup.moc"
