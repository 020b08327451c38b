// Benchmarks of the hot look-ups on a generated large shop, and of making the
// shop and work databases. Point OMBRAPOS_BENCH_SQLITE at a generated SQLite file
// and OMBRAPOS_BENCH_PG at a generated PostgreSQL database (bench/run.sh does both).
#include "core/password_hash.h"
#include "data/database.h"
#include "data/shop_database.h"
#include "data/shop_lookups.h"
#include "data/work_database.h"
#include "large_shop.h"
#include "sale/bill_routines.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// A fixed seed of 7 makes the sequence of product indices the same from run to run, drawn evenly
// over all LargeShop::Products codes, so every look-up should hit a product that exists.
void productByCode(benchmark::State &state, Database *db)
{
    QRandomGenerator random(7);
    for (auto _ : state) {
        const auto product = ShopLookups::lookupProduct(*db, LargeShop::productCode(random.bounded(LargeShop::Products)));
        if (!product)
            state.SkipWithError("product not found");
    }
}

// The second-code query of item entry, with the columns it reads.
void productBySecondCode(benchmark::State &state, Database *db)
{
    // A separate fixed seed, so this sequence of second codes is also repeatable; only whether a
    // row comes back is checked, not the columns read.
    QRandomGenerator random(8);
    const QString sql = u"SELECT ProductCode, ProductName, UnitPrice, UnitPrice2, UnitPrice3, StockQuantity, Units, "
                        "VatStatus, Model, UnitPrice4, UnitPrice5, UnitPrice6, UnitPrice7, UnitPrice8, CategoryId, "
                        "MinQuantity FROM Products WHERE Code2 = ?"_s;
    for (auto _ : state) {
        auto query = db->query(sql, {LargeShop::secondCode(random.bounded(LargeShop::Products))});
        if (!query || !query->next())
            state.SkipWithError("product not found");
    }
}

// The employee cycles from 1 to 20: employee++ % 20 gives 0 to 19, plus 1, so the 21st iteration
// asks for employee 1 again, always in the year LargeShop::BillYearCode passed as text.
void lastBillNumber(benchmark::State &state, Database *db)
{
    int employee = 0;
    for (auto _ : state) {
        const auto last = BillRoutines::findLastBillNumber(*db, 1 + employee++ % 20,
                                                           QString::number(LargeShop::BillYearCode));
        // An empty result and a last bill number of 0 both count as no bill found.
        if (!last || *last == 0)
            state.SkipWithError("no bill found");
    }
}

void createShopDatabase(benchmark::State &state)
{
    // One folder for the whole benchmark, removed when it goes out of scope after the loop; each
    // iteration writes a new file, shop0.db, shop1.db and so on, so no creation lands on a file
    // already made.
    QTemporaryDir folder;
    int n = 0;
    for (auto _ : state) {
        QString error;
        if (!ShopDatabase::createShopFile(folder.filePath(u"shop%1.db"_s.arg(n++)), LargeShop::administrator(), &error))
            state.SkipWithError(qPrintable(error));
    }
}

// The salted hash made for every new password; part of creating a shop.
void hashPassword(benchmark::State &state)
{
    // DoNotOptimize keeps the hash from being thrown away, so the hashing itself is what gets
    // timed.
    for (auto _ : state)
        benchmark::DoNotOptimize(PasswordHash::hash(u"admin1"_s));
}

void rebuildWorkDatabase(benchmark::State &state)
{
    QTemporaryDir folder;
    // Unlike createShopDatabase, every iteration rebuilds at this one path.
    const QString path = folder.filePath(u"Kelt23N.db"_s);
    for (auto _ : state) {
        QString error;
        if (!WorkDatabase::rebuild(path, u"Provinces"_s, &error))
            state.SkipWithError(qPrintable(error));
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Either pointer can be empty; the loop below registers look-ups only for engines with a
    // database.
    static auto sqlite = LargeShop::openFromEnvironment("OMBRAPOS_BENCH_SQLITE");
    static auto postgres = LargeShop::openFromEnvironment("OMBRAPOS_BENCH_PG");

    benchmark::RegisterBenchmark("CreateShopDatabase/sqlite", createShopDatabase)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("HashPassword", hashPassword)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("RebuildWorkDatabase/sqlite", rebuildWorkDatabase)->Unit(benchmark::kMillisecond);
    // Creating the shop, hashing and rebuilding the work database run without either variable set;
    // the three look-ups run once per database that opened.
    for (const auto &[name, db] : {std::pair{"sqlite", sqlite.get()}, std::pair{"postgres", postgres.get()}}) {
        if (!db)
            continue;
        benchmark::RegisterBenchmark((u"ProductByCode/"_s + QLatin1StringView(name)).toStdString().c_str(),
                                     productByCode, db)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((u"ProductBySecondCode/"_s + QLatin1StringView(name)).toStdString().c_str(),
                                     productBySecondCode, db)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((u"FindLastBillNumber/"_s + QLatin1StringView(name)).toStdString().c_str(),
                                     lastBillNumber, db)->Unit(benchmark::kMicrosecond);
    }
    // Benchmark flags are read only after every benchmark is registered, so a filter can pick
    // among all of them.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
