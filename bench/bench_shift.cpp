// Closing a shift of 2,000 bills with its Z reading: the closing transaction (figures counted
// from the bills, Z number, count and over/short written) and the reading's lines written into
// the work tables its template prints. Runs on the shops of OMBRAPOS_BENCH_SQLITE and
// OMBRAPOS_BENCH_PG (bench/run.sh generates both), whose first 2,000 bills become the shift's each
// time; a shop with fewer bills gets 2,000 of every payment kind, and without OMBRAPOS_BENCH_SQLITE
// a new SQLite shop is made for the run.
#include "data/database.h"
#include "data/shop_database.h"
#include "data/transaction.h"
#include "data/work_database.h"
#include "large_shop.h"
#include "shift/shift_reading.h"
#include "shift/shift_store.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int ShiftBills = 2000;
const QString Till = u"bench-till"_s;

[[noreturn]] void stop(const char *what, const QString &error)
{
    qFatal("%s: %s", what, qPrintable(error));
}

// Cash, card, credit and transfer bills in turn, 107.00 each (VAT 7.00), cash paid with 200.00.
void addBills(Database &shop)
{
    const std::optional<QVariant> count = shop.scalar(u"SELECT COUNT(*) FROM SaleOrder"_s);
    if (!count)
        stop("Counting the bills", shop.lastError());
    if (count->toInt() >= ShiftBills)
        return;
    Transaction transaction(shop);
    auto insert = shop.prepare(u"INSERT INTO SaleOrder (RefferenceId, SaleDate, EmployeeId, SumTotal, VatTotal, "
                               "NetAmount, PayAmount, Cash, Payby, Status) VALUES (?, '2568/06/01', 1, 100, 7, 107, ?, ?, ?, ?)"_s);
    if (!transaction.isActive() || !insert)
        stop("Adding bills", shop.lastError());
    for (int bill = 1; bill <= ShiftBills; ++bill) {
        const int payby = bill % 4;
        const bool credit = payby == 2;
        if (!shop.execPrepared(*insert, {LargeShop::billNumber(90, bill), credit ? 0 : 107, payby == 0 ? 200 : 0,
                                         payby, credit ? 0 : 2}))
            stop("Adding a bill", shop.lastError());
    }
    if (!transaction.commit())
        stop("Adding bills", transaction.error());
}

// Opens a shift on the bench till that holds the shop's first 2,000 bills and three cash movements.
qint64 openFullShift(Database &shop, const QDateTime &now)
{
    ShiftStore store(shop);
    QString error;
    const auto start = store.openOrContinue(Till, 1, Money::fromBaht(2000), now, &error);
    if (!start)
        stop("Opening the shift", error);
    const qint64 shift = start->shift.shiftId;
    const QString firstBills = u"SELECT RefferenceId FROM SaleOrder ORDER BY RefferenceId LIMIT %1"_s.arg(ShiftBills);
    if (!shop.exec(u"UPDATE SaleOrder SET ShiftId = ? WHERE RefferenceId IN (%1)"_s.arg(firstBills), {shift}))
        stop("Giving the bills to the shift", shop.lastError());
    for (const auto kind : {CashMovement::Kind::In, CashMovement::Kind::Out, CashMovement::Kind::Out}) {
        const CashMovement movement{kind, Money::fromBaht(500), u"เงินทอนเพิ่ม"_s, 1, 0, now, 0};
        if (!store.addMovement(shift, movement, &error))
            stop("Recording a movement", error);
    }
    return shift;
}

void closeWithZReading(benchmark::State &state, Database *shop)
{
    QTemporaryDir folder;
    QString error;
    auto work = WorkDatabase::rebuild(folder.filePath(u"Kelt23N.db"_s), u"Provinces"_s, &error);
    if (!work)
        stop("Building the work database", error);
    const QDateTime now(QDate(LargeShop::ChristianYear, 6, 1), QTime(8, 0));
    qint64 bills = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const qint64 shift = openFullShift(*shop, now);
        CashCount count;
        count.setTotal(Money::fromBaht(100000));
        state.ResumeTiming();

        ShiftStore store(*shop);
        const auto closing = store.close(shift, count, 1, now.addSecs(8 * 3600), &error);
        if (!closing)
            stop("Closing the shift", error);
        const ShiftReading z{ShiftReading::Kind::Z, closing->shift, closing->figures, closing->movements,
                             closing->counted, u"ผู้ดูแลระบบ"_s, now};
        if (!z.fillWorkTables(*work, &error))
            stop("Writing the Z reading", error);
        bills = closing->figures.billCount;
    }
    state.counters["bills"] = double(bills);
    if (!shop->exec(u"UPDATE SaleOrder SET ShiftId = 0 WHERE ShiftId IN (SELECT ShiftId FROM TillShift WHERE Till = ?)"_s,
                    {Till}))
        stop("Giving the bills back", shop->lastError());
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    static QTemporaryDir folder;
    static auto sqlite = LargeShop::openFromEnvironment("OMBRAPOS_BENCH_SQLITE");
    if (!sqlite) {
        QString error;
        sqlite = ShopDatabase::createShopFile(folder.filePath(u"shop.db"_s), LargeShop::administrator(), &error);
        if (!sqlite)
            stop("Making a shop", error);
    }
    static auto postgres = LargeShop::openFromEnvironment("OMBRAPOS_BENCH_PG");
    benchmark::AddCustomContext("loadavg", LargeShop::loadAverage().toStdString());
    for (const auto &[engine, db] : {std::pair{"sqlite", sqlite.get()}, std::pair{"postgres", postgres.get()}}) {
        if (!db)
            continue;
        QString error;
        if (!ShopDatabase::upgrade(*db, &error))
            stop("Bringing the shop up to date", error);
        addBills(*db);
        const std::string name = "ShiftClose/2000-bills-with-Z/" + std::string(engine);
        benchmark::RegisterBenchmark(name.c_str(), closeWithZReading, db)->Unit(benchmark::kMillisecond)->Iterations(10);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
