/*
 * Exercises the product list import end to end. ProductListFile reads CSV bytes, detects their
 * encoding and maps headers to product fields; ProductImport::plan compares the rows with the
 * database and sorts them into additions, updates, unchanged rows, refusals and warnings;
 * ProductImport::commit then writes the plan. The tests expect a plan with any refusal to write
 * nothing, a failure during commit to leave the table as it was, and an export followed by an
 * import to change nothing. They also check how ImportCommand reports the same steps, and most of
 * them run once per database engine.
 */
#include "data/shop_database.h"
#include "products/import_command.h"
#include "products/product_export.h"
#include "products/product_import.h"
#include "products/product_list_file.h"
#include "tests/till/sales_fixture.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

class TestProductImport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void importsFileInItsEncoding_data();
    void importsFileInItsEncoding();
    // TestDatabase::addEngineRows supplies the engine column these tests fetch.
    void refusesRowsAndWritesNothing_data() { TestDatabase::addEngineRows(); }
    void refusesRowsAndWritesNothing();
    void reimportOfExportChangesNothing_data() { TestDatabase::addEngineRows(); }
    void reimportOfExportChangesNothing();
    void updatesPricesOnlyOrAll_data();
    void updatesPricesOnlyOrAll();
    void correctedMappingFillsField_data() { TestDatabase::addEngineRows(); }
    void correctedMappingFillsField();
    void failureAtCommitWritesNothing_data() { TestDatabase::addEngineRows(); }
    void failureAtCommitWritesNothing();
    void commandLineReportsAndExits_data() { TestDatabase::addEngineRows(); }
    void commandLineReportsAndExits();
    void refusesRowsItCannotRead_data();
    void refusesRowsItCannotRead();
    void refusesTextNotValidInItsEncoding_data();
    void refusesTextNotValidInItsEncoding();
    void exportKeepsFormulasFromRunning_data() { TestDatabase::addEngineRows(); }
    void exportKeepsFormulasFromRunning();
};

Q_DECLARE_METATYPE(TextEncoding)
Q_DECLARE_METATYPE(UpdateScope)

namespace {

QString fixture(const QString &name)
{
    return QDir(QStringLiteral(OMBRA_PRODUCTS_FIXTURES)).filePath(name);
}

ProductListFile readFixture(const QString &name)
{
    QString error;
    const std::optional<ProductListFile> file = ProductListFile::read(fixture(name), &error);
    // A fixture that cannot be read ends the whole test run through qFatal, because every later
    // check depends on it.
    if (!file)
        qFatal("%s", qPrintable(error));
    return *file;
}

std::optional<ImportPlan> planOf(Database &db, const ProductListFile &file, UpdateScope scope)
{
    QString error;
    std::optional<ImportPlan> plan = ProductImport::plan(db, file.rows, file.mapping, scope, &error);
    // Only logs the error; callers get std::nullopt and fail their own check.
    if (!plan)
        qWarning("%s", qPrintable(error));
    return plan;
}

bool importBytes(Database &db, const QByteArray &bytes, UpdateScope scope, ImportPlan *outcome = nullptr)
{
    const ProductListFile file = ProductListFile::fromBytes(bytes);
    const std::optional<ImportPlan> plan = planOf(db, file, scope);
    QString error;
    // Planning and commit failures both end here; when planning fails, error is still empty,
    // because planOf has already logged its own message.
    if (!plan || !ProductImport::commit(db, *plan, &error)) {
        qWarning("%s", qPrintable(error));
        return false;
    }
    // outcome is filled only after a successful commit, so a failed import leaves the caller's
    // plan untouched.
    if (outcome)
        *outcome = *plan;
    return true;
}

QString productText(Database &db, const QString &code, const QString &field)
{
    // The code is bound as a parameter while the column name is spliced into the SQL text; a
    // missing row or NULL gives an empty string.
    return db.scalar(u"SELECT %1 FROM Products WHERE ProductCode = ?"_s.arg(field), {code}).value_or(QVariant()).toString();
}

QByteArray exported(Database &db)
{
    QString error;
    // Returns empty bytes when export fails, which then makes the comparisons that use it fail.
    return ProductExport::csv(db, {}, &error).value_or(QByteArray());
}

} // namespace

void TestProductImport::importsFileInItsEncoding_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("file");
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<double>("porkPrice");
    for (const QString &engine : TestDatabase::engines()) {
        // porkPrice is the UnitPrice each file gives to product 00123.
        QTest::addRow("%s Thai header, UTF-8", qPrintable(engine))
            << engine << u"thai_header_utf8.csv"_s << TextEncoding::Utf8 << 120.0;
        QTest::addRow("%s English header, UTF-8 with BOM", qPrintable(engine))
            << engine << u"english_header_bom.csv"_s << TextEncoding::Utf8WithBom << 1120.0;
        QTest::addRow("%s Thai header, Windows-874", qPrintable(engine))
            << engine << u"thai_header_windows874.csv"_s << TextEncoding::Windows874 << 120.0;
    }
}

void TestProductImport::importsFileInItsEncoding()
{
    QFETCH(QString, engine);
    QFETCH(QString, file);
    QFETCH(TextEncoding, encoding);
    QFETCH(double, porkPrice);
    SalesFixture shop(engine);
    QVERIFY2(shop.isReady(), qPrintable(shop.error()));
    const ProductListFile list = readFixture(file);
    QCOMPARE(list.encoding, encoding);
    // Every header in these fixtures is recognised, so none is left unmapped.
    QVERIFY(list.mapping.unusedHeaders().isEmpty());
    // PricesOnly still fills name, cost, VAT status and stock for products the database lacks, as
    // the checks below show; the scope matters for existing products.
    const std::optional<ImportPlan> plan = planOf(shop.shop(), list, UpdateScope::PricesOnly);
    QVERIFY(plan);
    QCOMPARE(plan->additions.size(), 2);
    QVERIFY(plan->refusals.isEmpty());
    QVERIFY(plan->warnings.isEmpty());
    QString error;
    QVERIFY2(ProductImport::commit(shop.shop(), *plan, &error), qPrintable(error));
    QCOMPARE(productText(shop.shop(), u"8850999220017"_s, u"ProductName"_s), u"น้ำดื่มตราช้าง 600 มล."_s);
    QCOMPARE(productText(shop.shop(), u"00123"_s, u"ProductName"_s), u"หมูสับ, อนามัย"_s);
    QCOMPARE(shop.productNumber(u"00123"_s, u"UnitPrice"_s), porkPrice);
    QCOMPARE(shop.productNumber(u"8850999220017"_s, u"UnitPrice2"_s), 6.5);
    QCOMPARE(shop.productNumber(u"8850999220017"_s, u"UnitCost"_s), 5.5);
    QCOMPARE(shop.productNumber(u"8850999220017"_s, u"VatStatus"_s), 2.0);
    QCOMPARE(shop.productNumber(u"8850999220017"_s, u"StockQuantity"_s), 120.0);
}

void TestProductImport::refusesRowsAndWritesNothing()
{
    QFETCH(QString, engine);
    SalesFixture shop(engine);
    QVERIFY2(shop.isReady(), qPrintable(shop.error()));
    const std::optional<ImportPlan> plan = planOf(shop.shop(), readFixture(u"refusals.csv"_s), UpdateScope::AllColumns);
    QVERIFY(plan);
    QStringList refused;
    for (const ImportIssue &issue : plan->refusals)
        refused << u"%1 %2"_s.arg(issue.line).arg(issue.reason.section(u" ("_s, 0, 0));
    QCOMPARE(refused, QStringList({u"2 ไม่มีรหัสสินค้า"_s, u"4 รหัสสินค้าซ้ำกับบรรทัด 3"_s,
                                   u"5 ราคาไม่ใช่ตัวเลข"_s, u"6 ไม่รู้จักชนิดภาษี \"7\""_s}));
    QCOMPARE(plan->warnings.size(), 1);
    // A wrong check digit only warns; 8850999220018 fails the EAN-13 check, as tst_barcode_check
    // shows.
    QCOMPARE(plan->warnings.first().line, 7);
    QCOMPARE(plan->warnings.first().code, u"8850999220018"_s);
    QCOMPARE(plan->additions.size(), 3);
    QString error;
    // Because the plan holds refusals, commit rejects it as a whole, and the three planned
    // additions are not written either.
    QVERIFY(!ProductImport::commit(shop.shop(), *plan, &error));
    QCOMPARE(shop.shop().rowCount(u"Products"_s), std::optional<qint64>(0));
}

void TestProductImport::reimportOfExportChangesNothing()
{
    QFETCH(QString, engine);
    SalesFixture shop(engine);
    QVERIFY2(shop.isReady(), qPrintable(shop.error()));
    // The name holds quotes and a comma so the export must quote and escape it, and the extra
    // price levels carry up to four decimals.
    QVERIFY(shop.addProduct(TestProduct(u"S1"_s, u"ชุด \"พิเศษ\", ใหญ่"_s, 99.99, 1, 3.25).levels({89.5, 79.1234})));
    QFile source(fixture(u"thai_header_utf8.csv"_s));
    QVERIFY(source.open(QIODevice::ReadOnly));
    QVERIFY(importBytes(shop.shop(), source.readAll(), UpdateScope::AllColumns));
    const QByteArray first = exported(shop.shop());
    // The export begins with a UTF-8 byte-order mark.
    QVERIFY(first.startsWith("\xEF\xBB\xBF"));
    ImportPlan again;
    QVERIFY(importBytes(shop.shop(), first, UpdateScope::AllColumns, &again));
    QCOMPARE(again.additions.size(), 0);
    QCOMPARE(again.updates.size(), 0);
    // Three means S1 plus the two fixture products, all matching what is stored.
    QCOMPARE(again.unchanged, 3);
    // A second export must match the first byte for byte.
    QCOMPARE(exported(shop.shop()), first);

    TestDatabase empty(engine);
    QString error;
    QVERIFY(empty.isOpen());
    QVERIFY(ShopDatabase::create(empty.db(), {1, u"ผู้ดูแลระบบ"_s, u"admin"_s}, &error));
    // Importing the export into a freshly created shop database must rebuild exactly the same
    // export.
    QVERIFY(importBytes(empty.db(), first, UpdateScope::AllColumns));
    QCOMPARE(exported(empty.db()), first);
}

void TestProductImport::updatesPricesOnlyOrAll_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<UpdateScope>("scope");
    QTest::addColumn<QString>("name");
    for (const QString &engine : TestDatabase::engines()) {
        QTest::addRow("%s prices only", qPrintable(engine)) << engine << UpdateScope::PricesOnly << u"เดิม"_s;
        QTest::addRow("%s all columns", qPrintable(engine)) << engine << UpdateScope::AllColumns << u"ใหม่"_s;
    }
}

void TestProductImport::updatesPricesOnlyOrAll()
{
    QFETCH(QString, engine);
    QFETCH(UpdateScope, scope);
    QFETCH(QString, name);
    SalesFixture shop(engine);
    QVERIFY2(shop.isReady(), qPrintable(shop.error()));
    QVERIFY(shop.addProduct(TestProduct(u"P1"_s, u"เดิม"_s, 10, 0, 50)));
    QVERIFY(shop.addProduct(TestProduct(u"P2"_s, u"คงเดิม"_s, 20, 0, 50)));
    ImportPlan plan;
    // P1 differs in name, price and stock, while P2 matches what is stored.
    QVERIFY(importBytes(shop.shop(), "รหัสสินค้า,ชื่อสินค้า,ราคา #1,คงเหลือ\nP1,ใหม่,12.75,999\nP2,คงเดิม,20,50\n"_ba,
                        scope, &plan));
    // P1 counts as an update in both scopes because its price changed.
    QCOMPARE(plan.updates.size(), 1);
    QCOMPARE(plan.unchanged, 1);
    QCOMPARE(shop.productNumber(u"P1"_s, u"UnitPrice"_s), 12.75);
    QCOMPARE(productText(shop.shop(), u"P1"_s, u"ProductName"_s), name);
    // Stock stays 50 in both scopes: the 999 from the file is never written to an existing
    // product.
    QCOMPARE(shop.productNumber(u"P1"_s, u"StockQuantity"_s), 50.0);
}

void TestProductImport::correctedMappingFillsField()
{
    QFETCH(QString, engine);
    SalesFixture shop(engine);
    QVERIFY2(shop.isReady(), qPrintable(shop.error()));
    ProductListFile file = ProductListFile::fromBytes("Code,Name,ราคาขายส่ง\nW1,ส่ง,45\n"_ba);
    QCOMPARE(file.mapping.unusedHeaders(), QStringList{u"ราคาขายส่ง"_s});
    // Mapping indexes start at zero, so 2 is the third column, the header that was not recognised.
    file.mapping.setField(2, ProductField::Price2);
    const std::optional<ImportPlan> plan = planOf(shop.shop(), file, UpdateScope::PricesOnly);
    QVERIFY(plan);
    QString error;
    QVERIFY2(ProductImport::commit(shop.shop(), *plan, &error), qPrintable(error));
    QCOMPARE(shop.productNumber(u"W1"_s, u"UnitPrice2"_s), 45.0);
}

void TestProductImport::failureAtCommitWritesNothing()
{
    QFETCH(QString, engine);
    SalesFixture shop(engine);
    QVERIFY2(shop.isReady(), qPrintable(shop.error()));
    const ProductListFile file = ProductListFile::fromBytes("Code,Name\nN1,หนึ่ง\nN2,สอง\nN3,สาม\n"_ba);
    const std::optional<ImportPlan> plan = planOf(shop.shop(), file, UpdateScope::AllColumns);
    QVERIFY(plan);
    // N2 is added after the plan was made on an empty table, so commit runs into a duplicate
    // partway through.
    QVERIFY(shop.addProduct(TestProduct(u"N2"_s, u"เพิ่มโดยเครื่องอื่น"_s, 5)));
    QString error;
    QVERIFY(!ProductImport::commit(shop.shop(), *plan, &error));
    QVERIFY2(error.contains(u"2"_s), qPrintable(error));
    // Only the row added above remains: N1 was not kept either, so commit writes all or nothing.
    QCOMPARE(shop.shop().rowCount(u"Products"_s), std::optional<qint64>(1));
}

void TestProductImport::commandLineReportsAndExits()
{
    QFETCH(QString, engine);
    SalesFixture shop(engine);
    QVERIFY2(shop.isReady(), qPrintable(shop.error()));
    QString output;
    QTextStream out(&output);
    // The same options are reused below with only the file and the dry-run flag changed.
    ImportOptions options{fixture(u"refusals.csv"_s), shop.shopConnection(), false, UpdateScope::PricesOnly};
    QCOMPARE(ImportCommand::run(options, out), int(ImportCommand::Refused));
    out.flush();
    // Each message ties a refusal or warning to its file line, and the summary counts agree with
    // the plan checked in refusesRowsAndWritesNothing.
    QVERIFY2(output.contains(u"Refused line 5 [A2]"_s), qPrintable(output));
    QVERIFY(output.contains(u"Warning line 7 [8850999220018]"_s));
    QVERIFY(output.contains(u"Added: 3  Updated: 0  Unchanged: 0  Refused: 4"_s));
    QCOMPARE(shop.shop().rowCount(u"Products"_s), std::optional<qint64>(0));

    options.file = fixture(u"thai_header_windows874.csv"_s);
    // A dry run reports Done yet writes nothing, as the next line checks.
    options.dryRun = true;
    QCOMPARE(ImportCommand::run(options, out), int(ImportCommand::Done));
    QCOMPARE(shop.shop().rowCount(u"Products"_s), std::optional<qint64>(0));
    options.dryRun = false;
    // Cleared so that the encoding check reads only this run's output.
    output.clear();
    QCOMPARE(ImportCommand::run(options, out), int(ImportCommand::Done));
    out.flush();
    QVERIFY2(output.contains(u"Windows-874"_s), qPrintable(output));
    QCOMPARE(shop.shop().rowCount(u"Products"_s), std::optional<qint64>(2));
}

void TestProductImport::refusesRowsItCannotRead_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QByteArray>("rows");
    QTest::addColumn<int>("line");
    for (const QString &engine : TestDatabase::engines()) {
        // Adds a row named after the engine and the case, fills its engine column, and returns the
        // row so the bytes and line can follow.
        const auto row = [&engine](const char *name) -> QTestData & {
            return QTest::addRow("%s: %s", qPrintable(engine), name) << engine;
        };
        row("unclosed quote") << "Q1,ดี,10\nQ2,\"Open quote,20\nQ3,หลัง,30\n"_ba << 3;
        row("quote inside an unquoted field") << "Q1,ดี,10\nQ2,ab\"c,20\n"_ba << 3;
        row("text after a closing quote") << "Q1,\"ดี\"x,10\n"_ba << 2;
        // The unquoted comma in 1,234.50 splits it into a fourth field against three headers.
        row("more fields than the header") << "Q1,ดี,1,234.50\n"_ba << 2;
        row("more decimals than kept") << "Q1,ดี,0.00001\n"_ba << 2;
        row("beyond the amount bound") << "Q1,ดี,922337203685477.5807\n"_ba << 2;
        row("negative price") << "Q1,ดี,-5\n"_ba << 2;
        // Passing the length keeps the bytes after the embedded NUL, where the C-string
        // constructor would stop.
        row("NUL inside a name") << QByteArray("Q1,ด\0ี,5\n", 11) << 2;
    }
}

void TestProductImport::refusesRowsItCannotRead()
{
    QFETCH(QString, engine);
    QFETCH(QByteArray, rows);
    QFETCH(int, line);
    SalesFixture shop(engine);
    QVERIFY2(shop.isReady(), qPrintable(shop.error()));
    const ProductListFile file = ProductListFile::fromBytes("Code,Name,Price\n"_ba + rows);
    // These faults belong to single rows, so the file as a whole still reads; only the plan
    // refuses them.
    QVERIFY2(file.unreadable.isEmpty(), qPrintable(file.unreadable));
    const std::optional<ImportPlan> plan = planOf(shop.shop(), file, UpdateScope::AllColumns);
    QVERIFY(plan);
    QVERIFY(!plan->refusals.isEmpty());
    QCOMPARE(plan->refusals.first().line, line);
    QString error;
    QVERIFY(!ProductImport::commit(shop.shop(), *plan, &error));
    QCOMPARE(shop.shop().rowCount(u"Products"_s), std::optional<qint64>(0));
}

void TestProductImport::refusesTextNotValidInItsEncoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray header = "Code,Name,Price\n"_ba;
    const QByteArray thai = u"T1,น้ำดื่ม,10\n"_s.toUtf8();
    // One byte sequence that is invalid in the detected encoding makes the whole file unreadable,
    // even when every other line is fine.
    QTest::newRow("UTF-8 with one invalid byte") << header + thai + "T2,\xFF,5\n"_ba;
    QTest::newRow("UTF-8 with a cut Thai character") << header + thai + "T2,\xE0\xB8,5\n"_ba;
    // Bytes that are valid only in the other encoding are refused, not read as a mixed file.
    QTest::newRow("UTF-8 with one Windows-874 line") << header + thai + "T2,\xB9\xE9\xD3,5\n"_ba;
    QTest::newRow("byte-order mark and an invalid byte") << "\xEF\xBB\xBF"_ba + header + thai + "T2,\xFF,5\n"_ba;
    QTest::newRow("Windows-874 with an undefined byte") << header + "T1,\xB9\xE9\xD3\xDB,5\n"_ba;
}

void TestProductImport::refusesTextNotValidInItsEncoding()
{
    QFETCH(QByteArray, bytes);
    const ProductListFile file = ProductListFile::fromBytes(bytes);
    QVERIFY(!file.unreadable.isEmpty());
    // No rows are kept at all, so a file with one bad line can never be half imported.
    QVERIFY(file.rows.isEmpty());
}

void TestProductImport::exportKeepsFormulasFromRunning()
{
    QFETCH(QString, engine);
    SalesFixture shop(engine);
    QVERIFY2(shop.isReady(), qPrintable(shop.error()));
    // The first four names start with =, +, - or @, which spreadsheets read as formulas; the last
    // two already start with an apostrophe.
    const QStringList names = {u"=HYPERLINK(\"http://x\")"_s, u"+66 81"_s, u"-ลดราคา"_s, u"@SUM(A1)"_s, u"'=ตรงตัว"_s,
                               u"'ธรรมดา"_s};
    for (int i = 0; i < names.size(); ++i)
        QVERIFY(shop.addProduct(TestProduct(u"F%1"_s.arg(i), names.at(i), 10, 0)));
    const QByteArray csv = exported(shop.shop());
    // None of the four may start a field, bare or just after an opening quote, so export must
    // change how they begin.
    for (const QString &name : names.first(4))
        QVERIFY2(!csv.contains(',' + name.toUtf8()) && !csv.contains(",\"" + name.toUtf8()), qPrintable(name));

    TestDatabase empty(engine);
    QString error;
    QVERIFY(empty.isOpen());
    QVERIFY(ShopDatabase::create(empty.db(), {1, u"ผู้ดูแลระบบ"_s, u"admin"_s}, &error));
    // Re-importing must undo that change exactly, while names that already began with an
    // apostrophe come back unchanged.
    QVERIFY(importBytes(empty.db(), csv, UpdateScope::AllColumns));
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(productText(empty.db(), u"F%1"_s.arg(i), u"ProductName"_s), names.at(i));
}

QTEST_GUILESS_MAIN(TestProductImport)
#include "tst_product_import.moc"
