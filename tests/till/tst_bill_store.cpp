/*
 * Drives BillStore against each test database engine. Bills are built in BillLines, either through
 * ItemEntry or line by line, and saved with a BillHeader that saveBill fills in with totals. They
 * are then read back through loadBillLines, loadHeader or PurchaseHistory, while the fixture
 * reports product counters. Each test opens its own SalesFixture, whose shop database holds
 * products and bills and whose work database backs the BillLines. The helper that saves the first
 * line also hands back the header, because later saves of the same bill reuse it, and the stock
 * tests expect each save to move stock only by the change since the previous save.
 */
#include "sale/bill_lines.h"
#include "tests/till/sales_fixture.h"
#include "till/bill_store.h"
#include "till/item_entry.h"
#include "till/purchase_history.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestBillStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void savesAndLoadsBill_data() { TestDatabase::addEngineRows(); }
    void savesAndLoadsBill();
    void movesStockOncePerSave_data() { TestDatabase::addEngineRows(); }
    void movesStockOncePerSave();
    void movesPackingLevels_data();
    void movesPackingLevels();
    void failedSaveChangesNothing_data();
    void failedSaveChangesNothing();
    void listsPurchaseHistory_data() { TestDatabase::addEngineRows(); }
    void listsPurchaseHistory();
};

namespace {

// Bill number used throughout this file; failedSaveChangesNothing_data spells the same number out
// inside its SQL text, so the two must change together.
constexpr qint64 Bill = 670700001;

// Only the fields the caller supplies are set; sumTotal, vatTotal, vatable and netAmount are left
// for saveBill to work out. The date is stored year/month/day, and listsPurchaseHistory expects it
// back as 01/03/2567.
BillHeader headerOf(qint64 number)
{
    BillHeader header;
    header.refferenceId = number;
    header.customerId = u"000"_s;
    header.saleDate = u"2567/03/01"_s;
    header.vatRate = 7;
    return header;
}

// A line of quantity units of a product at its price, as item entry would add it.
BillLine lineOf(const QString &code, double quantity, double price, double weight = 0)
{
    BillLine line;
    line.refferenceId = Bill;
    line.productCode = code;
    line.quantity = quantity;
    line.unitPrice = Money::fromDouble(price);
    line.totalAmount = line.unitPrice.times(quantity);
    // Weight is kept per line as given, not multiplied by quantity: movesStockOncePerSave sells 2
    // and then 5 of A at weight 0.5, and expects StockWeight to move by 0.5 only.
    line.weight = weight;
    return line;
}

// Opens bill Bill with the line and saves it; the header serves the next saves.
bool saveFirstLine(SalesFixture &fixture, BillLines &lines, BillLine &line, BillHeader &header, QString *error)
{
    // Filling the caller's header here lets the same header go on to the later saveBill calls,
    // which read and update its totals.
    header = headerOf(Bill);
    // The bill row must exist in the shop before a save; either step can fail, so both error texts
    // are joined.
    if (!fixture.addBill(Bill, 7, 0) || !lines.append(line)) {
        *error = fixture.error() + lines.lastError();
        return false;
    }
    // BillStore is built on the spot here and in every test, so whatever the saves share lives in
    // the databases, the lines and the header.
    return BillStore(fixture.shop()).saveBill(lines, header, error);
}

} // namespace

void TestBillStore::savesAndLoadsBill()
{
    QFETCH(QString, engine);
    SalesFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    QVERIFY(fixture.addProduct(TestProduct(u"A"_s, u"น้ำดื่ม"_s, 10, 2)));
    QVERIFY(fixture.addProduct(TestProduct(u"SET1"_s, u"ชุดของขวัญ"_s, 299, 1)));
    QVERIFY(fixture.addProduct(TestProduct(u"P1"_s, u"ปลากระป๋อง"_s, 18, 2)));
    QVERIFY(fixture.addSetComponent(u"SET1"_s, u"P1"_s, 6));
    QVERIFY(fixture.addBill(Bill, 7, 0));
    BillLines lines(fixture.work());
    ItemEntry entry(fixture.context(), lines);
    // X'1 is no product, so enter asks about an unknown code and the test adds it unregistered
    // with quantity 1; A and SET1 are known and enter adds them directly. The apostrophe must come
    // back intact from the database, as the load below checks.
    for (const QString &code : {u"A"_s, u"X'1"_s, u"SET1"_s}) {
        if (entry.enter(code, SaleTerms()).action == EntryOutcome::Action::AskUnknownCode)
            entry.addUnregistered(code, 1, SaleTerms());
    }
    // deleting the first line leaves a gap that saving closes; the set's components follow
    QVERIFY(lines.remove(1));
    // A line whose code is only blanks is appended so that saving has to drop it.
    BillLine blank;
    blank.productCode = u"  "_s;
    QVERIFY(lines.append(blank));

    BillHeader header = headerOf(Bill);
    header.discount = Money::fromBaht(10);
    header.remarks = u"ลูกค้าประจำ"_s;
    QString error;
    QVERIFY2(BillStore(fixture.shop()).saveBill(lines, header, &error), qPrintable(error));
    // Only SET1's 299 makes up sumTotal: A was removed, and neither the unregistered X'1 line nor
    // the P1 component adds anything. The net is (299 - 10 discount) x 1.07 = 309.23.
    QCOMPARE(header.sumTotal, Money::fromBaht(299));
    QCOMPARE(header.netAmount, *Money::fromString(u"309.23"_s));
    // Three detail rows: X'1, SET1 and the component P1 that the set brought with it; the
    // blank-coded line is not written.
    QCOMPARE(fixture.shop().scalar(u"SELECT COUNT(*) FROM SaleOrderDetails WHERE RefferenceId = ?"_s, {Bill})->toInt(),
             3);
    // the line without a code left the screen as well
    QCOMPARE(lines.count(), std::optional<int>(3));

    // Clearing lines before loading shows that the rows checked below come from the shop, not from
    // what was left on screen.
    QVERIFY(lines.clear());
    QVERIFY2(BillStore(fixture.shop()).loadBillLines(lines, Bill, &error), qPrintable(error));
    const auto loaded = lines.all();
    QVERIFY(loaded);
    QCOMPARE(loaded->size(), 3);
    QCOMPARE(loaded->at(0).productCode, u"X'1"_s);
    QCOMPARE(loaded->at(0).productName, u"สินค้าไม่มีรายชื่อ"_s);
    QCOMPARE(loaded->at(1).productCode, u"SET1"_s);
    QCOMPARE(loaded->at(1).serialNo, 2);
    QCOMPARE(loaded->at(1).totalAmount, Money::fromBaht(299));
    QCOMPARE(loaded->at(1).vatAmount, *Money::fromString(u"20.93"_s));
    QCOMPARE(loaded->at(2).productName, u"ปลากระป๋อง"_s);
    QCOMPARE(loaded->at(2).proStatus, 2);
    QCOMPARE(loaded->at(2).quantity, 6.0);
    QCOMPARE(loaded->at(2).weight, 6.0);

    // The stored header must agree with the totals saveBill wrote into header above.
    const auto saved = BillStore(fixture.shop()).loadHeader(Bill, &error);
    QVERIFY2(saved, qPrintable(error));
    QCOMPARE(saved->sumTotal, header.sumTotal);
    QCOMPARE(saved->discount, Money::fromBaht(10));
    QCOMPARE(saved->vatTotal, header.vatTotal);
    QCOMPARE(saved->vatable, header.vatable);
    QCOMPARE(saved->netAmount, header.netAmount);
    QCOMPARE(saved->remarks, u"ลูกค้าประจำ"_s);
    // A bill number with no row yields no header and also no error text, so a caller can tell
    // absence from failure.
    QVERIFY(!BillStore(fixture.shop()).loadHeader(Bill + 1, &error));
    QVERIFY(error.isEmpty());
}

void TestBillStore::movesStockOncePerSave()
{
    QFETCH(QString, engine);
    SalesFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    QVERIFY(fixture.addProduct(TestProduct(u"A"_s, u"หมูสับ"_s, 160, 0, 100)));
    QVERIFY(fixture.addProduct(TestProduct(u"B"_s, u"ไข่ไก่"_s, 5, 0, 50)));
    BillLines lines(fixture.work());
    BillLine a = lineOf(u"A"_s, 2, 160, 0.5);
    BillHeader header;
    QString error;
    QVERIFY2(saveFirstLine(fixture, lines, a, header, &error), qPrintable(error));
    // Starting stock 100 less the 2 sold.
    QCOMPARE(fixture.productNumber(u"A"_s, u"StockQuantity"_s), 98.0);

    a.quantity = 5;
    QVERIFY(lines.update(a));
    BillLine b = lineOf(u"B"_s, 3, 5);
    QVERIFY(lines.append(b));
    // Two saves in a row with no change between them, so the second must move nothing. A ends at
    // 100 - 5 = 95 rather than 90, and B at 50 - 3 = 47.
    QVERIFY2(BillStore(fixture.shop()).saveBill(lines, header, &error), qPrintable(error));
    QVERIFY2(BillStore(fixture.shop()).saveBill(lines, header, &error), qPrintable(error));
    QCOMPARE(fixture.productNumber(u"A"_s, u"StockQuantity"_s), 95.0);
    QCOMPARE(fixture.productNumber(u"A"_s, u"SaledQuantity"_s), 5.0);
    // Weight stays 0.5 across the change from 2 to 5, so only the first save moved it. PackPrice
    // is expected at -5, the sold quantity with its sign turned.
    QCOMPARE(fixture.productNumber(u"A"_s, u"StockWeight"_s), -0.5);
    QCOMPARE(fixture.productNumber(u"A"_s, u"SoldWeight"_s), 0.5);
    QCOMPARE(fixture.productNumber(u"A"_s, u"PackPrice"_s), -5.0);
    QCOMPARE(fixture.productNumber(u"B"_s, u"StockQuantity"_s), 47.0);

    // a line taken off the bill gives its stock back
    QVERIFY(lines.remove(b.serialNo));
    // Removing B and saving returns B to its starting 50 with nothing sold.
    QVERIFY2(BillStore(fixture.shop()).saveBill(lines, header, &error), qPrintable(error));
    QCOMPARE(fixture.productNumber(u"B"_s, u"StockQuantity"_s), 50.0);
    QCOMPARE(fixture.productNumber(u"B"_s, u"SaledQuantity"_s), 0.0);
}

// Each row sells 4 of L, a product at a packing level tied to the main product M. ownField and
// ownMove are L's own counter. mainSold and mainCounter are M's SL and PP counters for that level,
// which the rows expect to move only when the level is at least 2 and M has mainControl 1.
void TestBillStore::movesPackingLevels_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("mainControl");
    QTest::addColumn<QString>("ownField");     // the level counter of the product sold
    QTest::addColumn<double>("ownMove");
    QTest::addColumn<double>("mainSold");      // SL<level> of the main product
    QTest::addColumn<double>("mainCounter");   // PP<level> of the main product

    for (const QString &engine : TestDatabase::engines()) {
        const auto row = [&](const char *name) -> QTestData & {
            return QTest::addRow("%s: %s", qPrintable(engine), name) << engine;
        };
        row("main product") << 1 << 1 << u"SL1"_s << 4.0 << 0.0 << 0.0;
        row("level 2 of a main product") << 2 << 1 << u"SL2"_s << 4.0 << 4.0 << -4.0;
        row("level 3 of a main product") << 3 << 1 << u"SL3"_s << 4.0 << 4.0 << -4.0;
        row("level 9 of a main product") << 9 << 1 << u"SL9"_s << 4.0 << 4.0 << -4.0;
        row("level 2 of a product that is no main product") << 2 << 0 << u"SL2"_s << 4.0 << 0.0 << 0.0;
        // Level 0 expects no counter to move on either product, including L's SL2.
        row("no packing level") << 0 << 1 << u"SL2"_s << 0.0 << 0.0 << 0.0;
    }
}

void TestBillStore::movesPackingLevels()
{
    QFETCH(QString, engine);
    QFETCH(int, level);
    QFETCH(int, mainControl);
    QFETCH(QString, ownField);
    QFETCH(double, ownMove);
    QFETCH(double, mainSold);
    QFETCH(double, mainCounter);
    SalesFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    QVERIFY(fixture.addProduct(TestProduct(u"M"_s, u"น้ำดื่มยกลัง"_s, 100).packing(mainControl, QString())));
    QVERIFY(fixture.addProduct(TestProduct(u"L"_s, u"น้ำดื่มแพ็ค"_s, 20).packing(level, u"M"_s)));
    BillLines lines(fixture.work());
    BillLine line = lineOf(u"L"_s, 1, 20);
    BillHeader header;
    QString error;
    // The line is saved first with 1 and then updated to 4, so the counters must end at the final
    // 4 and not at 5.
    QVERIFY2(saveFirstLine(fixture, lines, line, header, &error), qPrintable(error));
    line.quantity = 4;
    QVERIFY(lines.update(line));
    QVERIFY2(BillStore(fixture.shop()).saveBill(lines, header, &error), qPrintable(error));

    QCOMPARE(fixture.productNumber(u"L"_s, ownField), ownMove);
    // L's PP1 goes to -4 only at level 1.
    QCOMPARE(fixture.productNumber(u"L"_s, u"PP1"_s), level == 1 ? -4.0 : 0.0);
    QCOMPARE(fixture.productNumber(u"L"_s, u"StockQuantity"_s), 96.0);
    // For levels 0 and 1 the test reads M's level 2 counters, which those rows expect to stay at
    // 0.
    const QString levelText = QString::number(level == 0 || level == 1 ? 2 : level);
    QCOMPARE(fixture.productNumber(u"M"_s, u"SL"_s + levelText), mainSold);
    QCOMPARE(fixture.productNumber(u"M"_s, u"PP"_s + levelText), mainCounter);
    // M's stock never moves: selling a packing level touches only counters on M.
    QCOMPARE(fixture.productNumber(u"M"_s, u"StockQuantity"_s), 100.0);
}

void TestBillStore::failedSaveChangesNothing_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("breakage");
    QTest::addColumn<QString>("errorPart");

    for (const QString &engine : TestDatabase::engines()) {
        const auto row = [&](const char *name) -> QTestData & {
            return QTest::addRow("%s: %s", qPrintable(engine), name) << engine;
        };
        // another till deleted the bill meanwhile
        row("bill gone") << u"DELETE FROM SaleOrder WHERE RefferenceId = 670700001"_s << u"670700001"_s;
        // the lines cannot be written after the stock has moved
        row("lines refused") << u"ALTER TABLE SaleOrderDetails DROP COLUMN Models"_s << u"odels"_s;
    }
}

void TestBillStore::failedSaveChangesNothing()
{
    QFETCH(QString, engine);
    QFETCH(QString, breakage);
    QFETCH(QString, errorPart);
    SalesFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    QVERIFY(fixture.addProduct(TestProduct(u"A"_s, u"น้ำดื่ม"_s, 10, 0, 100)));
    BillLines lines(fixture.work());
    BillLine line = lineOf(u"A"_s, 2, 10);
    BillHeader header;
    QString error;
    QVERIFY2(saveFirstLine(fixture, lines, line, header, &error), qPrintable(error));

    // The breakage runs between the first good save and the second save, which must then fail.
    QVERIFY2(fixture.shop().exec(breakage), qPrintable(fixture.shop().lastError()));
    line.quantity = 9;
    QVERIFY(lines.update(line));
    QVERIFY(!BillStore(fixture.shop()).saveBill(lines, header, &error));
    QVERIFY2(error.contains(errorPart), qPrintable(error));
    // Everything stays as the first save left it: stock 100 - 2, sold 2, detail quantity 2, the
    // header's sumTotal 2 x 10 = 20, and no transaction left open. The failed save therefore
    // commits none of its steps, including stock moves made before the lines are refused.
    QCOMPARE(fixture.productNumber(u"A"_s, u"StockQuantity"_s), 98.0);
    QCOMPARE(fixture.productNumber(u"A"_s, u"SaledQuantity"_s), 2.0);
    QCOMPARE(fixture.shop().scalar(u"SELECT SUM(Quantity) FROM SaleOrderDetails WHERE RefferenceId = ?"_s, {Bill})
                 ->toDouble(),
             2.0);
    QCOMPARE(header.sumTotal, Money::fromBaht(20));
    QVERIFY(!fixture.shop().inTransaction());
}

void TestBillStore::listsPurchaseHistory()
{
    QFETCH(QString, engine);
    SalesFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    QVERIFY(fixture.addProduct(TestProduct(u"A'1"_s, u"น้ำดื่ม"_s, 10)));
    BillLines lines(fixture.work());
    // Bill+1 is saved before Bill, with quantities 2 and 1 from bill - Bill + 1, so the history
    // order checked below is not the order of saving.
    for (qint64 bill : {Bill + 1, Bill}) {
        QVERIFY(fixture.addBill(bill, 7, 0));
        QVERIFY(lines.clear());
        BillLine line = lineOf(u"A'1"_s, double(bill - Bill + 1), 9.5);
        QVERIFY(lines.append(line));
        BillHeader header = headerOf(bill);
        header.customerId = u"C'1"_s;
        header.remarks = u"ส่งที่ร้าน"_s;
        QString error;
        QVERIFY2(BillStore(fixture.shop()).saveBill(lines, header, &error), qPrintable(error));
    }
    // Both the customer and the product code carry an apostrophe.
    const auto rows = PurchaseHistory::rows(fixture.shop(), u"C'1"_s, u"A'1"_s);
    QVERIFY2(rows, qPrintable(fixture.shop().lastError()));
    QCOMPARE(rows->size(), 2);
    // Row 0 is Bill even though it was saved last, and the stored year/month/day date is shown
    // day/month/year.
    QCOMPARE(rows->at(0).refferenceId, Bill);
    QCOMPARE(rows->at(0).dateText, u"01/03/2567"_s);
    QCOMPARE(rows->at(1).quantity, 2.0);
    QCOMPARE(rows->at(1).unitPrice, *Money::fromString(u"9.5"_s));
    // 2 x 9.5 = 19.
    QCOMPARE(rows->at(1).totalAmount, Money::fromBaht(19));
    QCOMPARE(rows->at(1).remarks, u"ส่งที่ร้าน"_s);
    // A customer with no bills gives an empty list rather than a failure.
    QCOMPARE(PurchaseHistory::rows(fixture.shop(), u"C2"_s, u"A'1"_s)->size(), 0);
}

QTEST_GUILESS_MAIN(TestBillStore)
#include "tst_bill_store.moc"
