// Sales reports over a whole year and over one month of the generated large shop: each kind built the
// set-based way, and beside it the bill list built row by row (a query per bill), so the
// ratio of the two shows in one run; on SQLite also the floor of copying the year's bills into
// the work table with SQLite's own INSERT ... SELECT. Point OMBRAPOS_BENCH_SQLITE and
// OMBRAPOS_BENCH_PG at generated shops (bench/run.sh does both).
#include "data/database.h"
#include "data/shop_lookups.h"
#include "data/transaction.h"
#include "data/work_database.h"
#include "large_shop.h"
#include "reports/bill_selection.h"
#include "reports/indexes_set_aside.h"
#include "reports/sales_chart_series.h"
#include "reports/sales_report_builder.h"
#include "reports/sales_report_table.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// Fixed filters put into every request whatever its kind; yearRequest looks up the salesperson's
// name from this id.
constexpr qint64 Salesperson = 5;
const QString Group = u"3"_s;

// A customer with bills, for the one-customer and code-prefix kinds.
QString customerWithBills(Database &shop)
{
    // MIN picks the lowest customer id among bills not marked '000', which generate_shop gives to
    // nine bills in ten, so the same shop always yields the same customer; if the query fails the
    // id is empty.
    const auto customer = shop.scalar(u"SELECT MIN(CustomerId) FROM SaleOrder WHERE CustomerId <> '000'"_s);
    return customer ? customer->toString() : QString();
}

// Fills every filter at once, so one request serves each kind. The dates cover the whole Christian
// year, 1 January to 31 December.
SalesReportRequest yearRequest(SalesReportKind kind, Database &shop)
{
    SalesReportRequest request;
    request.kind = kind;
    request.dateBegin = QDate(LargeShop::ChristianYear, 1, 1);
    request.dateEnd = QDate(LargeShop::ChristianYear, 12, 31);
    request.timeEnd = QTime(23, 59);
    request.viewer = {1, LargeShop::administrator().name, 1};
    request.companyNo = 1;
    request.customerId = customerWithBills(shop);
    request.customerName = ShopLookups::customerNameOf(shop, request.customerId);
    request.groupId = Group;
    request.salespersonId = Salesperson;
    request.salespersonName = ShopLookups::employeeNameOf(shop, Salesperson);
    return request;
}

// Any failure here ends the process, since no benchmark can run without work tables. The file
// lives in the caller's QTemporaryDir, so the caller declares the folder before the database; the
// database is then destroyed first and the folder removed after.
std::unique_ptr<Database> newWorkDatabase(const QTemporaryDir &folder)
{
    QString error;
    auto work = WorkDatabase::rebuild(folder.filePath(u"Kelt23N.db"_s), u"Provinces"_s, &error);
    if (!work)
        qFatal("Cannot build the work database: %s", qPrintable(error));
    return work;
}

// From the click to the filled grid and chart: the build into the work tables, the grid's
// table and the chart's series.
// March alone: a month of the year's bills.
SalesReportRequest monthRequest(SalesReportKind kind, Database &shop)
{
    // Keeps every filter and the end time of the year request and narrows only the dates to 1–31
    // March.
    SalesReportRequest request = yearRequest(kind, shop);
    request.dateBegin = QDate(LargeShop::ChristianYear, 3, 1);
    request.dateEnd = QDate(LargeShop::ChristianYear, 3, 31);
    return request;
}

// The work database and the request, with its customer and salesperson name lookups, are made
// before the loop and are not timed. A failed build skips the benchmark with the builder's error
// and leaves the loop.
void buildSetBased(benchmark::State &state, Database *shop, SalesReportKind kind, bool wholeYear)
{
    QTemporaryDir folder;
    auto work = newWorkDatabase(folder);
    const SalesReportRequest request = wholeYear ? yearRequest(kind, *shop) : monthRequest(kind, *shop);
    qsizetype rows = 0;
    for (auto _ : state) {
        QString error;
        // A new builder each iteration writes into the same work database, so each run rebuilds
        // the work tables from the same starting state.
        const auto result = SalesReportBuilder(*shop, *work).build(request, &error);
        if (!result) {
            state.SkipWithError(qPrintable(error));
            break;
        }
        // The grid and chart are built from the result and summed into DoNotOptimize so their cost
        // stays in the timing.
        const SalesReportTable grid = SalesReportTable::of(*result);
        const SalesChartSeries chart = SalesChartSeries::of(request, *result);
        benchmark::DoNotOptimize(grid.rowCount() + chart.values.size());
        // The counter reports the last iteration's bills plus products.
        rows = result->bills.size() + result->products.size();
    }
    state.counters["rows"] = double(rows);
}

// The bill list as a loop over the bills: the bill, then its customer's name, then its row.
bool buildBillsRowByRow(Database &shop, Database &work, const SalesReportRequest &request, qsizetype *rows)
{
    // BillSelection turns the request into WHERE text over alias o and its bound values, so this
    // loop selects the same bills the request describes.
    const BillSelection selection = BillSelection::of(request);
    auto numbers = shop.query(u"SELECT o.RefferenceId FROM SaleOrder o WHERE "_s + selection.where
                                  + u" ORDER BY o.RefferenceId"_s,
                              selection.values);
    auto insert = work.prepare(u"INSERT INTO InvReports (CompanyNo, RefferenceId, IssueDate, CustomerId, "
                               "CustomerName, SumTotal, NetAmount, PayAmount, BalAmount, AtTime, SerialNo) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s);
    // The work table is emptied first, so every iteration starts from zero rows, and all inserts
    // go into one transaction.
    if (!numbers || !insert || !work.exec(u"DELETE FROM InvReports"_s) || !work.beginTransaction())
        return false;
    // All bill numbers are read before any per-bill query runs, so the outer result is finished
    // before the shop connection starts running one query per bill.
    QList<qint64> bills;
    while (numbers->next())
        bills << numbers->value(0).toLongLong();
    int serial = 0;
    for (qint64 bill : std::as_const(bills)) {
        // Each bill costs a query for the bill, a query for its customer's name and one insert,
        // which is the per-row cost the set-based build is measured against.
        auto row = shop.query(u"SELECT IssueDate, CustomerId, SumTotal, NetAmount, PayAmount, AtTime FROM SaleOrder "
                              "WHERE RefferenceId = ?"_s,
                              {bill});
        if (!row || !row->next())
            return false;
        const QString customer = row->value(1).toString();
        const QString name = ShopLookups::customerNameOf(shop, customer);
        // BalAmount is NetAmount minus PayAmount; a credit bill of net 107.00 with 0 paid gets
        // 107.00. SerialNo counts from 1 in bill-number order.
        const double net = row->value(3).toDouble();
        if (!work.execPrepared(*insert, {request.companyNo, bill, row->value(0), customer, name, row->value(2), net,
                                         row->value(4), net - row->value(4).toDouble(), row->value(5), ++serial}))
            return false;
    }
    *rows = bills.size();
    // rows is set only after every bill was written; the commit's result decides success.
    return work.commit();
}

// The storage floor of the year's bill list: SQLite alone copies the bills into InvReports with
// one INSERT ... SELECT from the attached shop (raw columns, nothing worked out, no grid), its
// indexes set aside and rebuilt as the builder does, in one transaction.
void copyBillsInSqlite(benchmark::State &state, Database *shop)
{
    // ATTACH uses the shop's file name so one statement can read shop.SaleOrder and write the work
    // database's InvReports; main registers this only for SQLite.
    QTemporaryDir folder;
    auto work = newWorkDatabase(folder);
    const SalesReportRequest request = yearRequest(SalesReportKind::Bills, *shop);
    const BillSelection selection = BillSelection::of(request);
    if (!work->exec(u"ATTACH DATABASE ? AS shop"_s, {shop->handle().databaseName()})) {
        state.SkipWithError(qPrintable(work->lastError()));
        return;
    }
    // Constant columns are filled with literal text. The LEFT JOIN keeps bills whose customer has
    // no Customers row, with a null name. The WHERE and values are the same selection the
    // row-by-row build uses.
    const QString copy = u"INSERT INTO InvReports (CompanyNo, SaleManId, Comment, BeginDate, EndDate, BetweenDate, "
                         "InvNumber, RefferenceId, IssueDate, CustomerId, VatStatus, SumTotal, NetAmount, PayAmount, "
                         "SaleCategory, AtTime, DueDate, IssueDateStr, DueDateStr, CustomerName, Discount, CNAmount, "
                         "Vat, CashAmount, BalAmount, Payby, SaleManName, SerialNo, Notes) "
                         "SELECT 1, '0', 'comment', '2025-01-01', '2025-12-31', 'period', 'IV' || o.RefferenceId, "
                         "o.RefferenceId, o.IssueDate, o.CustomerId, o.VatStatus, o.SumTotal, o.NetAmount, "
                         "o.PayAmount, o.SaleCategory, o.AtTime, o.RequireDate, o.IssueDate, o.RequireDate, "
                         "c.CustomerName, o.Discount, o.DiscountRate, o.VatTotal, o.PayAmount, "
                         "o.NetAmount - o.PayAmount, o.Payby, o.PurchaseId, o.RefferenceId, 'notes' "
                         "FROM shop.SaleOrder o LEFT JOIN shop.Customers c ON c.CustomerId = o.CustomerId WHERE "_s
                         + selection.where + u" ORDER BY o.RefferenceId"_s;
    for (auto _ : state) {
        // Per iteration: drop the InvReports indexes, empty the table, copy, rebuild the indexes,
        // then commit. Dropping before the copy means the indexes are built once over all rows
        // instead of updated per row. Any failing step skips with both error texts.
        Transaction transaction(*work);
        IndexesSetAside indexes(*work);
        if (!indexes.drop({u"InvReports"_s}) || !work->exec(u"DELETE FROM InvReports"_s)
            || !work->exec(copy, selection.values) || !indexes.restore() || !transaction.commit()) {
            state.SkipWithError(qPrintable(work->lastError() + indexes.error()));
            break;
        }
    }
    // Counts the rows left by the last iteration, or 0 if the count fails.
    state.counters["rows"] = double(work->rowCount(u"InvReports"_s).value_or(0));
}

// Only the bill list over the whole year is measured row by row.
void buildRowByRow(benchmark::State &state, Database *shop)
{
    QTemporaryDir folder;
    auto work = newWorkDatabase(folder);
    const SalesReportRequest request = yearRequest(SalesReportKind::Bills, *shop);
    qsizetype rows = 0;
    for (auto _ : state) {
        if (!buildBillsRowByRow(*shop, *work, request, &rows)) {
            state.SkipWithError(qPrintable(shop->lastError() + work->lastError()));
            break;
        }
    }
    state.counters["rows"] = double(rows);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Static, so the databases outlive main's registration and stay valid for the raw pointers
    // handed to the benchmarks; an unset variable gives no database, and that engine is skipped.
    static auto sqlite = LargeShop::openFromEnvironment("OMBRAPOS_BENCH_SQLITE");
    static auto postgres = LargeShop::openFromEnvironment("OMBRAPOS_BENCH_PG");
    // The machine's load average is recorded with the results, so slow runs can be told apart from
    // a busy machine.
    benchmark::AddCustomContext("loadavg", LargeShop::loadAverage().toStdString());

    const QList<SalesReportKind> kinds{SalesReportKind::Bills,       SalesReportKind::Products,
                                       SalesReportKind::Customer,    SalesReportKind::Salesperson,
                                       SalesReportKind::CustomerPrefix, SalesReportKind::CustomerGroup};
    for (const auto &[engine, db] : {std::pair{"sqlite", sqlite.get()}, std::pair{"postgres", postgres.get()}}) {
        if (!db)
            continue;
        for (const bool wholeYear : {true, false}) {
            for (SalesReportKind kind : kinds) {
                // Names follow period/kind/engine, for example SalesReportYear/<kind name>/sqlite.
                const QString name = u"SalesReport%1/%2/%3"_s.arg(wholeYear ? u"Year"_s : u"Month"_s,
                                                                  SalesReportKinds::name(kind),
                                                                  QLatin1StringView(engine));
                // Fixed iteration counts replace the library's own time-based choice of how many
                // times to run.
                benchmark::RegisterBenchmark(name.toStdString().c_str(), buildSetBased, db, kind, wholeYear)
                    ->Unit(benchmark::kMillisecond)
                    ->Iterations(3);
            }
        }
        if (db->engine() == Database::Engine::Sqlite) {
            benchmark::RegisterBenchmark("SalesReportYear/bills-sqlite-copy-floor/sqlite", copyBillsInSqlite, db)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(3);
        }
        const QString rowByRow = u"SalesReportYear/bills-row-by-row/%1"_s.arg(QLatin1StringView(engine));
        benchmark::RegisterBenchmark(rowByRow.toStdString().c_str(), buildRowByRow, db)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
