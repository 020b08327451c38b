// Importing a product list of 100,000 rows, saved from a spreadsheet in the Windows Thai
// code page, into an empty shop: the dry run (reading, decoding, checking every row against
// the register) and the whole import written in one transaction. On a SQLite file made for
// the run; on PostgreSQL too when OMBRAPOS_BENCH_PG names a server, where the run makes (and
// remakes) its own database "ombra_bench_products" and leaves the named database alone.
#include "data/database.h"
#include "data/shop_database.h"
#include "devices/windows874.h"
#include "large_shop.h"
#include "products/csv_rows.h"
#include "products/product_import.h"
#include "products/product_list_file.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QUrl>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

const QString BenchDatabase = u"ombra_bench_products"_s;

QByteArray productListFile()
{
    QString text = CsvRows::formatLine({u"รหัสสินค้า"_s, u"รหัสที่สอง"_s, u"ชื่อสินค้า"_s, u"หน่วย"_s, u"ราคาทุน"_s,
                                        u"ราคา #1"_s, u"ราคา #2"_s, u"ราคา #3"_s, u"ภาษี"_s, u"ประเภท"_s,
                                        u"จุดสั่งซื้อ"_s, u"คงเหลือ"_s});
    for (int i = 0; i < LargeShop::Products; ++i) {
        const QString price = QString::number(10 + i % 5000 * 0.25, 'f', 2);
        text += CsvRows::formatLine({LargeShop::productCode(i), LargeShop::secondCode(i),
                                     u"สินค้าทดสอบ ยี่ห้อดี ขนาดกลาง %1"_s.arg(i), u"ชิ้น"_s, u"8.50"_s, price, price,
                                     price, QString::number(i % 3), QString::number(i % 40), u"5"_s,
                                     QString::number(i % 1000)});
    }
    return Windows874::encode(text);
}

// An empty shop for one run: a new SQLite file, or the server's own database made anew.
struct EmptyShop
{
    QTemporaryDir folder;
    std::unique_ptr<Database> db;
};

std::unique_ptr<EmptyShop> emptyShop(const QString &server)
{
    auto shop = std::make_unique<EmptyShop>();
    QString error;
    if (server.isEmpty()) {
        shop->db = Database::open(shop->folder.filePath(u"shop.db"_s), &error, Database::OpenMode::CreateNew);
    } else if (auto admin = Database::open(server, &error)) {
        if (admin->exec(u"DROP DATABASE IF EXISTS %1 WITH (FORCE)"_s.arg(BenchDatabase))
            && admin->exec(u"CREATE DATABASE %1 ENCODING 'UTF8' TEMPLATE template0"_s.arg(BenchDatabase))) {
            QUrl url(server);
            url.setPath(u'/' + BenchDatabase);
            shop->db = Database::open(url.toString(), &error);
        } else {
            error = admin->lastError();
        }
    }
    if (!shop->db || !ShopDatabase::create(*shop->db, LargeShop::administrator(), &error)) {
        qWarning("empty shop: %s", qPrintable(error));
        return nullptr;
    }
    return shop;
}

std::optional<ImportPlan> dryRun(Database &db, const QByteArray &bytes)
{
    const ProductListFile file = ProductListFile::fromBytes(bytes);
    QString error;
    return ProductImport::plan(db, file.rows, file.mapping, UpdateScope::AllColumns, &error);
}

void importProducts(benchmark::State &state, const QString &server, const QByteArray &bytes, bool write)
{
    for (auto _ : state) {
        state.PauseTiming();
        const auto shop = emptyShop(server);
        if (!shop) {
            state.SkipWithError("no empty shop");
            return;
        }
        state.ResumeTiming();
        const std::optional<ImportPlan> plan = dryRun(*shop->db, bytes);
        QString error;
        if (!plan || plan->additions.size() != LargeShop::Products
            || (write && !ProductImport::commit(*shop->db, *plan, &error))) {
            state.SkipWithError("import failed");
            return;
        }
        state.PauseTiming();
        if (write && shop->db->rowCount(u"Products"_s) != std::optional<qint64>(LargeShop::Products))
            state.SkipWithError("rows missing");
        state.ResumeTiming();
    }
}

void registerFor(const std::string &engine, const QString &server, const QByteArray &bytes)
{
    benchmark::RegisterBenchmark(("ImportDryRun100k/" + engine).c_str(), importProducts, server, bytes, false)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("Import100kIntoEmptyShop/" + engine).c_str(), importProducts, server, bytes, true)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    const QByteArray bytes = productListFile();
    registerFor("sqlite", QString(), bytes);
    const QString server = qEnvironmentVariable("OMBRAPOS_BENCH_PG");
    if (!server.isEmpty())
        registerFor("postgres", server, bytes);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
