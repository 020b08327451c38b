// Benchmarks of the sales screen's hot paths on a shop of 100,000 products: from Enter in
// the code box to the line stored and the totals computed on a bill of 200 lines, and saving
// a 30-line bill with its stock moves next to a bare hand-written transaction of the same
// writes (CPU ratio in cpu_ratio). Always on a SQLite file made for the run; on PostgreSQL too when OMBRAPOS_BENCH_PG
// names a server, where the run makes (and remakes) its own database "ombra_bench_pos" and
// leaves the named database alone.
#include "bench_clock.h"
#include "data/bulk_inserter.h"
#include "data/database.h"
#include "data/shop_database.h"
#include "data/work_database.h"
#include "large_shop.h"
#include "till/bill_session.h"
#include "till/sales_context.h"
#include "till/stock_moves.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUrl>

#include <benchmark/benchmark.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int LinesOnBill = 200;
constexpr int TimedEntries = 1000;
constexpr int SavedLines = 30;
constexpr int SaveRounds = 200;
// few rows per statement: SQLite looks bound values up by position, slowly for thousands
constexpr int RowsPerInsert = 25;
const QString BenchDatabase = u"ombra_bench_pos"_s;

using namespace BenchClock;

// A shop of LargeShop::Products products and a work database, with a cashier's context.
struct BenchShop
{
    QTemporaryDir folder;
    std::unique_ptr<Database> shop;
    std::unique_ptr<Database> work;
    std::unique_ptr<SalesContext> context;
};

bool fillProducts(Database &db, QString *error)
{
    BulkInserter products(db, u"Products"_s,
                          {u"ProductCode"_s, u"Code2"_s, u"ProductName"_s, u"Units"_s, u"UnitPrice"_s, u"VatStatus"_s,
                           u"StockQuantity"_s, u"MinQuantity"_s, u"CategoryId"_s, u"Control"_s},
                          RowsPerInsert);
    for (int i = 0; i < LargeShop::Products; ++i) {
        if (!products.add({LargeShop::productCode(i), LargeShop::secondCode(i), u"สินค้าทดสอบ %1"_s.arg(i), u"ชิ้น"_s,
                           Money::fromScaled(10000 + (i % 5000) * 250).toSqlValue(), i % 3, 1000000, 5, i % 40,
                           1})) {
            *error = db.lastError();
            return false;
        }
    }
    if (products.finish())
        return true;
    *error = db.lastError();
    return false;
}

// The server's own database for this run, made anew; nullptr with *error on failure.
std::unique_ptr<Database> serverShop(const QString &server, QString *error)
{
    auto admin = Database::open(server, error);
    if (!admin)
        return nullptr;
    if (!admin->exec(u"DROP DATABASE IF EXISTS %1 WITH (FORCE)"_s.arg(BenchDatabase))
        || !admin->exec(u"CREATE DATABASE %1 ENCODING 'UTF8' TEMPLATE template0"_s.arg(BenchDatabase))) {
        *error = admin->lastError();
        return nullptr;
    }
    QUrl url(server);
    url.setPath(u'/' + BenchDatabase);
    return Database::open(url.toString(), error);
}

std::unique_ptr<BenchShop> makeShop(const QString &server)
{
    auto bench = std::make_unique<BenchShop>();
    QString error;
    bench->shop = server.isEmpty()
                      ? Database::open(bench->folder.filePath(u"shop.db"_s), &error, Database::OpenMode::CreateNew)
                      : serverShop(server, &error);
    const bool made = bench->shop && ShopDatabase::create(*bench->shop, LargeShop::administrator(), &error)
                      && fillProducts(*bench->shop, &error);
    if (made)
        bench->work = WorkDatabase::rebuild(bench->folder.filePath(u"work.db"_s), u"Provinces"_s, &error);
    if (!bench->work)
        qFatal("Cannot make the benchmark shop: %s", qPrintable(error));
    bench->context = std::make_unique<SalesContext>(*bench->shop, *bench->work, SystemConfig(), 7,
                                                    u"แคชเชียร์"_s, 2, 1, 0);
    return bench;
}

// A session on a new bill holding the given number of distinct products.
std::unique_ptr<BillSession> billWithLines(BenchShop &bench, int lines, int firstProduct, benchmark::State &state)
{
    auto session = std::make_unique<BillSession>(*bench.context);
    QString error;
    const NewBillOutcome opened = session->start(&error)
                                      ? session->openNewBill(QDateTime::currentDateTime(), Money(),
                                                             EmptyBillChoice::OpenNew)
                                      : NewBillOutcome();
    if (opened.status != NewBillOutcome::Status::Opened) {
        state.SkipWithError(opened.message ? qPrintable(opened.message->text) : qPrintable(error));
        return nullptr;
    }
    for (int i = 0; i < lines; ++i) {
        const auto outcome = session->enterCode(LargeShop::productCode(firstProduct + i), QTime::currentTime());
        if (outcome.action != EntryOutcome::Action::LineAdded) {
            state.SkipWithError("a line was not added");
            return nullptr;
        }
    }
    return session;
}

// Enter in the code box to the line stored and the totals computed, with 200 lines on the
// bill; each new line is taken off again, untimed, so the bill stays at 200 lines.
void enterToTotals(benchmark::State &state, BenchShop *bench)
{
    auto session = billWithLines(*bench, LinesOnBill, 0, state);
    if (!session)
        return;
    QRandomGenerator random(11);
    std::vector<double> times;
    std::vector<double> cpuTimes;
    for (auto _ : state) {
        for (int n = 0; n < TimedEntries; ++n) {
            const QString code = LargeShop::productCode(LinesOnBill + random.bounded(LargeShop::Products - LinesOnBill));
            const double cpuStart = threadCpuMicroseconds();
            const Clock::time_point start = Clock::now();
            const EntryOutcome outcome = session->enterCode(code, QTime::currentTime());
            times.push_back(microsecondsSince(start));
            cpuTimes.push_back(threadCpuMicroseconds() - cpuStart);
            QString error;
            if (outcome.action != EntryOutcome::Action::LineAdded || !session->deleteLine(outcome.serialNo, &error)) {
                state.SkipWithError("an entry failed");
                return;
            }
        }
    }
    state.counters["median_us"] = median(times);
    state.counters["cpu_median_us"] = median(cpuTimes);
    state.counters["cpu_max_us"] = *std::max_element(cpuTimes.begin(), cpuTimes.end());
    state.counters["max_us"] = *std::max_element(times.begin(), times.end());
    std::sort(times.begin(), times.end());
    state.counters["p99_us"] = times[times.size() * 99 / 100];
    state.counters["p999_us"] = times[times.size() * 999 / 1000];
    state.counters["entries"] = double(times.size());
}

// The writes of saving a 30-line bill, written by hand: the same statements and values the
// save writes (the lines deleted and inserted with every field, each product's stock moved
// by the change of its quantity, the header rewritten), prepared once and bound directly.
class BareSave
{
public:
    BareSave(Database &db, const BillHeader &header, const QList<BillLine> &lines)
        : m_db(db), m_header(header), m_lines(lines), m_deleteLines(db.handle()), m_insertLine(db.handle()),
          m_moveStock(db.handle()), m_writeHeader(db.handle())
    {
        m_deleteLines.prepare(u"DELETE FROM SaleOrderDetails WHERE RefferenceId = ?"_s);
        m_insertLine.prepare(u"INSERT INTO SaleOrderDetails (RefferenceId, ProductCode, ProductName, Units, Quantity, "
                             "Weight, UnitPrice, Discount, DiscSum, TotalAmount, VatCat, VatAmount, Models, CatId, "
                             "ProStatus) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s);
        m_moveStock.prepare(StockMoves::productUpdateSql());
        m_writeHeader.prepare(
            u"UPDATE SaleOrder SET CustomerId = ?, Saleman = ?, SaleDate = ?, DueDate = ?, AtTime = ?, SumTotal = ?, "
            "DiscountRate = ?, Discount = ?, VatRate = ?, VatStatus = ?, VatTotal = ?, Vatable = ?, NetAmount = ?, "
            "PayAmount = ?, Payby = ?, Status = ?, BankCode = ?, Remarks = ?, Spare1 = ?, Spare2 = ?, Spare3 = ? "
            "WHERE RefferenceId = ?"_s);
    }

    // Saves the lines at the given quantity; the stock moves by the change from the last save.
    bool run(double quantity)
    {
        const double moved = quantity - m_lines.first().quantity;
        for (BillLine &line : m_lines)
            line.quantity = quantity;
        if (!m_db.beginTransaction())
            return false;
        const BillHeader &h = m_header;
        bool ok = exec(m_writeHeader, {h.customerId, h.saleman, h.saleDate, h.dueDate, h.atTime,
                                       h.sumTotal.toSqlValue(), h.discountRate.toSqlValue(), h.discount.toSqlValue(),
                                       h.vatRate, h.vatStatus, h.vatTotal.toSqlValue(), h.vatable.toSqlValue(),
                                       h.netAmount.toSqlValue(), h.payAmount.toSqlValue(), h.payby, h.status,
                                       h.bankCode, h.remarks, h.spare1, h.spare2, h.spare3, h.refferenceId});
        for (const BillLine &line : std::as_const(m_lines)) {
            ok = ok && exec(m_moveStock, StockMoves::productUpdateValues(line.productCode, moved, 0));
        }
        ok = ok && exec(m_deleteLines, {h.refferenceId});
        for (const BillLine &line : std::as_const(m_lines)) {
            ok = ok && exec(m_insertLine, {line.refferenceId, line.productCode, line.productName, line.units,
                                           line.quantity, line.weight, line.unitPrice.toSqlValue(),
                                           line.discount.toSqlValue(), line.discSum.toSqlValue(),
                                           line.totalAmount.toSqlValue(), line.vatCat, line.vatAmount.toSqlValue(),
                                           line.model, line.serialNo, line.proStatus});
        }
        return ok ? m_db.commit() : !m_db.rollback();
    }

private:
    static bool exec(QSqlQuery &query, const QVariantList &values)
    {
        for (int i = 0; i < values.size(); ++i)
            query.bindValue(i, values.at(i));
        return query.exec();
    }

    Database &m_db;
    BillHeader m_header;
    QList<BillLine> m_lines;
    QSqlQuery m_deleteLines;
    QSqlQuery m_insertLine;
    QSqlQuery m_moveStock;
    QSqlQuery m_writeHeader;
};

// The session's bill as a second bill of its own, on other products, for the bare transaction.
std::optional<std::pair<BillHeader, QList<BillLine>>> bareBill(BenchShop &bench, BillSession &session)
{
    BillHeader header = session.header();
    header.refferenceId += 1;
    auto lines = session.lines().all();
    if (!lines || !bench.shop->exec(u"INSERT INTO SaleOrder (RefferenceId, EmployeeId) VALUES (?, 7)"_s,
                                    {header.refferenceId}))
        return std::nullopt;
    for (qsizetype i = 0; i < lines->size(); ++i) {
        BillLine &line = (*lines)[i];
        line.refferenceId = header.refferenceId;
        line.productCode = LargeShop::productCode(60000 + int(i));
        line.serialNo = int(i) + 1;
    }
    return std::pair(header, *lines);
}

// SaveBill of a 30-line bill whose quantities change every round, so stock really moves,
// against the bare transaction measured in the same rounds.
void saveAgainstBare(benchmark::State &state, BenchShop *bench)
{
    auto session = billWithLines(*bench, SavedLines, 50000, state);
    if (!session)
        return;
    const auto bareLines = bareBill(*bench, *session);
    if (!bareLines) {
        state.SkipWithError("no bill for the bare transaction");
        return;
    }
    BareSave bare(*bench->shop, bareLines->first, bareLines->second);
    std::vector<double> saves;
    std::vector<double> bares;
    std::vector<double> saveCpu;
    std::vector<double> bareCpu;
    for (auto _ : state) {
        for (int round = 0; round < SaveRounds; ++round) {
            bench->work->exec(u"UPDATE SaleOrderDetails SET Quantity = 3 - Quantity"_s);
            QString error;
            double cpuStart = threadCpuMicroseconds();
            Clock::time_point start = Clock::now();
            const bool saved = session->saveBill(&error);
            saves.push_back(microsecondsSince(start));
            saveCpu.push_back(threadCpuMicroseconds() - cpuStart);
            cpuStart = threadCpuMicroseconds();
            start = Clock::now();
            const bool bareDone = bare.run(1 + round % 2);
            bares.push_back(microsecondsSince(start));
            bareCpu.push_back(threadCpuMicroseconds() - cpuStart);
            if (!saved || !bareDone) {
                state.SkipWithError(saved ? qPrintable(bench->shop->lastError()) : qPrintable(error));
                return;
            }
        }
    }
    state.counters["save_median_us"] = median(saves);
    state.counters["bare_median_us"] = median(bares);
    state.counters["ratio"] = median(saves) / median(bares);
    state.counters["save_cpu_median_us"] = median(saveCpu);
    state.counters["bare_cpu_median_us"] = median(bareCpu);
    state.counters["cpu_ratio"] = median(saveCpu) / median(bareCpu);
}

void registerFor(const char *engine, BenchShop *bench)
{
    const QString name = QString::fromLatin1(engine);
    benchmark::RegisterBenchmark((u"EnterToTotals200Lines/"_s + name).toStdString().c_str(), enterToTotals, bench)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((u"SaveBill30LinesVsBare/"_s + name).toStdString().c_str(), saveAgainstBare, bench)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    const auto sqlite = makeShop(QString());
    registerFor("sqlite", sqlite.get());
    const QString server = qEnvironmentVariable("OMBRAPOS_BENCH_PG");
    const auto postgres = server.isEmpty() ? nullptr : makeShop(server);
    if (postgres)
        registerFor("postgres", postgres.get());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
