// The monthly output-tax report over the generated large shop (25,000 bills and 300 full tax
// invoices a month): one month from the click to the grid (the report read, its work rows for
// the template written, the grid's table and the chart made), and the year's twelve months one
// after another. Point OMBRAPOS_BENCH_SQLITE and OMBRAPOS_BENCH_PG at generated shops
// (bench/run.sh does both).
#include "data/database.h"
#include "data/work_database.h"
#include "large_shop.h"
#include "salestax/sales_tax_builder.h"
#include "salestax/sales_tax_chart.h"
#include "salestax/sales_tax_table.h"
#include "salestax/sales_tax_work_rows.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// One month as the window shows it; false with the reason in *error.
bool showMonth(Database &shop, Database &work, int month, qsizetype *lines, QString *error)
{
    SalesTaxRequest request = SalesTaxRequest::ofDate(QDate(LargeShop::ChristianYear, month, 1), 0);
    const auto report = SalesTaxBuilder(shop).build(request, error);
    if (!report || !SalesTaxWorkRows::write(work, *report, error))
        return false;
    const SalesReportTable grid = SalesTaxTable::of(*report);
    const SalesChartSeries chart = SalesTaxChart::of(*report);
    benchmark::DoNotOptimize(grid.rowCount() + chart.values.size());
    *lines += report->lines.size();
    return true;
}

void months(benchmark::State &state, Database *shop, int first, int last)
{
    QTemporaryDir folder;
    QString error;
    auto work = WorkDatabase::rebuild(folder.filePath(u"Kelt23N.db"_s), u"Provinces"_s, &error);
    if (!work) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    qsizetype lines = 0;
    for (auto _ : state) {
        lines = 0;
        for (int month = first; month <= last; ++month) {
            if (!showMonth(*shop, *work, month, &lines, &error)) {
                state.SkipWithError(qPrintable(error));
                return;
            }
        }
    }
    state.counters["lines"] = double(lines);
    state.counters["invoices"] = double(shop->rowCount(u"SalePOSINV"_s).value_or(0));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    static auto sqlite = LargeShop::openFromEnvironment("OMBRAPOS_BENCH_SQLITE");
    static auto postgres = LargeShop::openFromEnvironment("OMBRAPOS_BENCH_PG");
    benchmark::AddCustomContext("loadavg", LargeShop::loadAverage().toStdString());
    for (const auto &[engine, db] : {std::pair{"sqlite", sqlite.get()}, std::pair{"postgres", postgres.get()}}) {
        if (!db)
            continue;
        const QString month = u"SalesTax/March/%1"_s.arg(QLatin1StringView(engine));
        benchmark::RegisterBenchmark(month.toStdString().c_str(), months, db, 3, 3)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5);
        const QString year = u"SalesTax/TwelveMonths/%1"_s.arg(QLatin1StringView(engine));
        benchmark::RegisterBenchmark(year.toStdString().c_str(), months, db, 1, 12)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(2);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
