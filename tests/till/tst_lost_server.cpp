/*
 * PostgreSQL-only tests of a till whose server connection is taken away while it works. An
 * administrator connection terminates the till's sessions, optionally first refusing new ones, or
 * a script restarts the whole server. cutDuringSave does this from a second thread while the
 * till's save is blocked on a row lock. Each test then checks that the till reconnects, reports a
 * lasting loss with the ThaiLoss text, and keeps the bill's lines. It also checks that a bill
 * whose save was cut is stored exactly once and that stock drops by one unit per saved line.
 * cleanup reopens the shop database to connections through lastShopConnection in case a test
 * stopped while connections were refused.
 */
#include "data/database.h"
#include "tests/till/sales_fixture.h"
#include "tests/till/test_till.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <QThread>
#include <QUrl>
#include <QUrlQuery>

#include <latch>
#include <thread>

using namespace Qt::StringLiterals;

// A till whose server connection goes away: cut under it, refused for a while, or the
// server restarted. The till reconnects on its next step, tells a lasting loss in Thai,
// keeps the bill's lines and saves them once the server is back, once.
class TestLostServer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void nextBillOpensAfterConnectionIsCut();
    void serverOutOfReachIsToldAndBillKept();
    void saveCutMidwayIsSavedAgainOnce();
    void serverRestartBetweenBillsAndDuringSave();
    void statementHeldOverARestartStopsNoSave();
};

namespace {

const QString Product = u"A"_s;
// Starting stock of the product; each bill rings up one unit, so the checks subtract one per saved
// bill.
constexpr double Stock = 100;

// How an administrator's connection takes the till's connection away.
enum class Cut { Terminate, TerminateAndRefuse, Restart };

QString serverFolder()
{
    // The host query item of the admin connection URL; the restart script takes it as its folder,
    // and the restart tests look for a data folder under it.
    return QUrlQuery(QUrl(qEnvironmentVariable("OMBRAPOS_TEST_PG"))).queryItemValue(u"host"_s);
}

// The test server of scripts/pg-test-server.sh restarted; false when this is not that server.
bool restartServer(QString *error)
{
    QProcess script;
    script.start(u"bash"_s, {QStringLiteral(OMBRAPOS_SOURCE_DIR) + u"/scripts/pg-test-server.sh"_s, u"restart"_s,
                            serverFolder()});
    // Counts as restarted only on a normal exit with code 0 within 90 seconds; otherwise the
    // script's stderr becomes the error.
    if (script.waitForFinished(90'000) && script.exitStatus() == QProcess::NormalExit && script.exitCode() == 0)
        return true;
    *error = QString::fromLocal8Bit(script.readAllStandardError());
    return false;
}

// Lets the till's database take connections or not, through the server's own database.
bool allowConnections(const QString &shopConnection, bool allowed, QString *error)
{
    // The database name is the URL path without its leading slash; it is set through the admin
    // connection because a refused database cannot be reached through itself.
    const QString name = QUrl(shopConnection).path().mid(1);
    auto server = Database::open(qEnvironmentVariable("OMBRAPOS_TEST_PG"), error);
    if (!server)
        return false;
    if (server->exec(u"ALTER DATABASE %1 ALLOW_CONNECTIONS %2"_s.arg(name, allowed ? u"true"_s : u"false"_s)))
        return true;
    *error = server->lastError();
    return false;
}

// Every connection to the test database but the administrator's own is ended.
bool terminateOthers(Database &admin)
{
    // The administrator's own backend is excluded, so its connection outlives the cut and can
    // still roll back or reopen the database.
    return admin.exec(u"SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                      "WHERE datname = current_database() AND pid <> pg_backend_pid()"_s);
}

bool cut(Database &admin, const QString &shopConnection, Cut how, QString *error)
{
    bool done = false;
    switch (how) {
    case Cut::Terminate:
        done = terminateOthers(admin);
        break;
    // New connections are refused before the running ones are ended, so the till cannot reconnect
    // straight away and has to report the loss.
    case Cut::TerminateAndRefuse:
        if (!allowConnections(shopConnection, false, error))
            return false;
        done = terminateOthers(admin);
        break;
    case Cut::Restart:
        // A restart reports only the script's error and never overwrites it with the admin
        // connection's, which is gone with the server.
        return restartServer(error);
    }
    if (!done)
        *error = admin.lastError();
    return done;
}

// Waits until another connection of the test database waits for a lock.
bool someoneWaits(Database &admin)
{
    // At most 500 polls 10 ms apart, about five seconds, before giving up.
    for (int attempt = 0; attempt < 500; ++attempt) {
        const auto waiting = admin.scalar(u"SELECT COUNT(*) FROM pg_stat_activity WHERE datname = current_database() "
                                          "AND wait_event_type = 'Lock'"_s);
        if (waiting && waiting->toInt() > 0)
            return true;
        QThread::msleep(10);
    }
    return false;
}

// Holds the bill's header locked, so that the till's save stops at it, and cuts the till's
// connection while it waits there.
void cutDuringSave(const QString &connection, qint64 bill, Cut how, std::latch &locked, QString &error)
{
    // Runs on its own thread with its own connection, since the till's save blocks the main
    // thread.
    auto admin = Database::open(connection, &error);
    const bool holding = admin && admin->beginTransaction()
                         && admin->query(u"SELECT RefferenceId FROM SaleOrder WHERE RefferenceId = ? FOR UPDATE"_s, {bill});
    // Counted down even when taking the lock failed, so the main thread's wait never hangs.
    locked.count_down();
    if (!holding) {
        error = admin ? admin->lastError() : error;
        return;
    }
    // The cut happens only once the till is seen blocked on the lock, so it lands in the middle of
    // the save.
    if (!someoneWaits(*admin))
        error = u"the till never waited for the bill"_s;
    else
        cut(*admin, connection, how, &error);
    // After a restart the connection is already dead, so there is no transaction left to roll
    // back.
    if (how != Cut::Restart)
        admin->rollback();
}

// The shop database of the test running, to open it to connections again after a failure.
QString lastShopConnection;

// Builds a postgres shop with the product and a till on it. The till exists only if those steps
// succeeded, so isReady checks for it first.
struct LostServerShop
{
    LostServerShop()
        : fixture(u"postgres"_s)
    {
        lastShopConnection = fixture.shopConnection();
        if (fixture.isReady() && fixture.addProduct(TestProduct(Product, u"น้ำดื่ม"_s, 10, 0, Stock)))
            till.emplace(fixture.shopConnection(), QDir(fixture.folder()).filePath(u"till.db"_s), 7);
    }
    bool isReady() const { return till && till->isReady(); }
    QString error() const { return fixture.error() + (till ? till->error() : QString()); }

    // Opens a bill and rings up one line of the product; the bill number, 0 on failure.
    qint64 ringUp()
    {
        const qint64 bill = till->openBill(false);
        // Entered at 10:00; a bill number counts only if its single line was added, otherwise 0 is
        // returned.
        const bool added = bill && till->session().enterCode(Product, QTime(10, 0)).action
                                       == EntryOutcome::Action::LineAdded;
        return added ? bill : 0;
    }
    int savedLines(qint64 bill)
    {
        // Counted through the fixture's own shop connection, independent of the till's possibly
        // broken one.
        return fixture.shop().scalar(u"SELECT COUNT(*) FROM SaleOrderDetails WHERE RefferenceId = ?"_s, {bill})->toInt();
    }

    SalesFixture fixture;
    std::optional<TestTill> till;
};

// Every message reporting a lost server must start with or contain this Thai text.
const QString ThaiLoss = u"ติดต่อเครื่องบริการฐานข้อมูล"_s;

} // namespace

void TestLostServer::init()
{
    if (!TestDatabase::engines().contains(u"postgres"_s))
        QSKIP("a lost connection is a server's");
}

void TestLostServer::cleanup()
{
    // a test that failed midway leaves the database open to connections again
    QString error;
    // Empty until a LostServerShop has been built, in which case there is nothing to reopen.
    if (!lastShopConnection.isEmpty())
        allowConnections(lastShopConnection, true, &error);
}

void TestLostServer::nextBillOpensAfterConnectionIsCut()
{
    LostServerShop shop;
    QVERIFY2(shop.isReady(), qPrintable(shop.error()));
    QString error;
    const qint64 first = shop.ringUp();
    QVERIFY2(first && shop.till->session().saveBill(&error), qPrintable(shop.till->error() + error));

    // Cut through the fixture's shop connection, whose own backend is spared by terminateOthers.
    QVERIFY2(cut(shop.fixture.shop(), shop.fixture.shopConnection(), Cut::Terminate, &error), qPrintable(error));
    const qint64 second = shop.ringUp();
    // The till must reconnect on its own when opening the next bill, and numbering must go on from
    // the first bill.
    QVERIFY2(second == first + 1, qPrintable(shop.till->error()));
    QVERIFY2(shop.till->session().saveBill(&error), qPrintable(error));
    QCOMPARE(shop.savedLines(second), 1);
    // Two bills of one unit each.
    QCOMPARE(shop.fixture.productNumber(Product, u"StockQuantity"_s), Stock - 2);
}

void TestLostServer::serverOutOfReachIsToldAndBillKept()
{
    LostServerShop shop;
    QVERIFY2(shop.isReady(), qPrintable(shop.error()));
    const qint64 bill = shop.ringUp();
    QVERIFY(bill);
    Database &admin = shop.fixture.shop();
    QString error;
    QVERIFY2(cut(admin, shop.fixture.shopConnection(), Cut::TerminateAndRefuse, &error), qPrintable(error));

    BillSession &session = shop.till->session();
    QVERIFY(!session.saveBill(&error));
    QVERIFY2(error.startsWith(ThaiLoss), qPrintable(error));
    // Opening a new bill while the server is unreachable fails with the same Thai loss text and
    // not the "< 100" wording.
    const NewBillOutcome refused = session.openNewBill(SalesFixture::saleTime(), Money(), EmptyBillChoice::OpenNew);
    QCOMPARE(refused.status, NewBillOutcome::Status::Failed);
    QVERIFY(refused.message);
    QVERIFY2(refused.message->text.contains(ThaiLoss), qPrintable(refused.message->text));
    QVERIFY2(!refused.message->text.contains(u"< 100"_s), qPrintable(refused.message->text));
    // The unsaved bill's single line survives both failures.
    QCOMPARE(session.lines().all()->size(), 1);

    QVERIFY2(allowConnections(shop.fixture.shopConnection(), true, &error), qPrintable(error));
    QVERIFY2(session.saveBill(&error), qPrintable(error));
    // Saving after reconnection keeps the bill's original number.
    QCOMPARE(session.header().refferenceId, bill);
    QCOMPARE(shop.savedLines(bill), 1);
    QCOMPARE(shop.fixture.productNumber(Product, u"StockQuantity"_s), Stock - 1);
}

void TestLostServer::saveCutMidwayIsSavedAgainOnce()
{
    LostServerShop shop;
    QVERIFY2(shop.isReady(), qPrintable(shop.error()));
    const qint64 bill = shop.ringUp();
    QVERIFY(bill);
    QString cutError;
    std::latch locked(1);
    // The latch ensures the header row is locked before the till starts saving, so the save is
    // sure to block.
    std::thread admin(cutDuringSave, shop.fixture.shopConnection(), bill, Cut::TerminateAndRefuse, std::ref(locked),
                      std::ref(cutError));
    locked.wait();
    QString error;
    const bool saved = shop.till->session().saveBill(&error);
    admin.join();
    QVERIFY2(cutError.isEmpty(), qPrintable(cutError));
    QVERIFY(!saved);
    QVERIFY2(error.startsWith(ThaiLoss), qPrintable(error));

    QVERIFY2(allowConnections(shop.fixture.shopConnection(), true, &error), qPrintable(error));
    // Nothing of the cut save was kept, so the retry below must store the line once and take stock
    // only once.
    QCOMPARE(shop.savedLines(bill), 0);
    QVERIFY2(shop.till->session().saveBill(&error), qPrintable(error));
    QCOMPARE(shop.savedLines(bill), 1);
    QCOMPARE(shop.fixture.productNumber(Product, u"StockQuantity"_s), Stock - 1);
}

void TestLostServer::serverRestartBetweenBillsAndDuringSave()
{
    // Restarting needs the script's server, recognised by a data folder under serverFolder.
    if (!QFileInfo(serverFolder() + u"/data"_s).isDir())
        QSKIP("the test server is not one of scripts/pg-test-server.sh: it cannot be restarted here");
    LostServerShop shop;
    QVERIFY2(shop.isReady(), qPrintable(shop.error()));
    QString error;
    const qint64 first = shop.ringUp();
    QVERIFY2(first && shop.till->session().saveBill(&error), qPrintable(error));

    // between two bills
    QVERIFY2(restartServer(&error), qPrintable(error));
    const qint64 second = shop.ringUp();
    QVERIFY2(second == first + 1, qPrintable(shop.till->error()));

    // while the second bill is saved: saved on a new connection, or told in Thai and saved again
    QString cutError;
    std::latch locked(1);
    std::thread admin(cutDuringSave, shop.fixture.shopConnection(), second, Cut::Restart, std::ref(locked),
                      std::ref(cutError));
    locked.wait();
    const bool saved = shop.till->session().saveBill(&error);
    admin.join();
    QVERIFY2(cutError.isEmpty(), qPrintable(cutError));
    // A restart may land before or after the save's statement, so either outcome is accepted; if
    // it failed, the message must be the loss text.
    if (!saved)
        QVERIFY2(error.startsWith(ThaiLoss), qPrintable(error));
    // A second save must succeed either way and still leave one line, with the stock down by
    // exactly two.
    QVERIFY2(shop.till->session().saveBill(&error), qPrintable(error));
    QCOMPARE(shop.savedLines(second), 1);
    QCOMPARE(shop.fixture.productNumber(Product, u"StockQuantity"_s), Stock - 2);
    const qint64 third = shop.ringUp();
    QVERIFY2(third == second + 1 && shop.till->session().saveBill(&error), qPrintable(shop.till->error() + error));
}

void TestLostServer::statementHeldOverARestartStopsNoSave()
{
    if (!QFileInfo(serverFolder() + u"/data"_s).isDir())
        QSKIP("the test server is not one of scripts/pg-test-server.sh: it cannot be restarted here");
    LostServerShop shop;
    QVERIFY2(shop.isReady(), qPrintable(shop.error()));
    // Repeated so that the release of a statement prepared on a server that is gone is hit many
    // times.
    constexpr int Rounds = 20;
    for (int round = 1; round <= Rounds; ++round) {
        const qint64 bill = shop.ringUp();
        QVERIFY2(bill, qPrintable(u"round %1: %2"_s.arg(round).arg(shop.till->error())));
        QString error;
        {
            // prepared on the server, and released only once the server has gone: freeing it breaks the connection
            const auto held = shop.till->shop().prepare(u"SELECT ProductName FROM Products WHERE ProductCode = ?"_s);
            QVERIFY2(held, qPrintable(shop.till->shop().lastError()));
            QVERIFY2(restartServer(&error), qPrintable(error));
        }
        // The save right after the statement is freed must succeed in every round.
        QVERIFY2(shop.till->session().saveBill(&error), qPrintable(u"round %1: \"%2\""_s.arg(round).arg(error)));
        QCOMPARE(shop.savedLines(bill), 1);
    }
    // One unit per round.
    QCOMPARE(shop.fixture.productNumber(Product, u"StockQuantity"_s), Stock - Rounds);
}

QTEST_GUILESS_MAIN(TestLostServer)
#include "tst_lost_server.moc"
