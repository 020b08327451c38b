/*
 * Exercises SalesReportBuilder on each database engine, using a ReportFixture that supplies a shop
 * database to read and a work database to write. build takes a SalesReportRequest and an error
 * string, and returns a result that the tests dereference for rows and totals. It also fills work
 * tables: InvReports for bill rows, SalesReportDetails for product rows, and SalesReport for
 * per-category or per-customer rows. Tests check the returned result and read the work tables back
 * as text through SQL. A keep-going callback set on the builder is asked during build. When the
 * callback refuses, build fails and wasCancelled is set, and the work tables and their indexes
 * must stay as the previous build left them.
 */
#include "reports/sales_report_builder.h"
#include "tests/reports/report_fixture.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestSalesReportBuilder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void timeWindow_data();
    void timeWindow();
    void paymentFilter_data();
    void paymentFilter();
    void rights_data();
    void rights();
    void choosesCustomerOrSalesperson_data();
    void choosesCustomerOrSalesperson();
    void averagesProductPrice_data() { TestDatabase::addEngineRows(); }
    void averagesProductPrice();
    void listsProductsInCodeOrder_data() { TestDatabase::addEngineRows(); }
    void listsProductsInCodeOrder();
    void writesGroupFilterTextOnce_data() { TestDatabase::addEngineRows(); }
    void writesGroupFilterTextOnce();
    void sumsCustomersSharingPrefix_data() { TestDatabase::addEngineRows(); }
    void sumsCustomersSharingPrefix();
    void failedBuildKeepsWorkTables_data() { TestDatabase::addEngineRows(); }
    void failedBuildKeepsWorkTables();
    void listsBillsInNumberOrder_data();
    void listsBillsInNumberOrder();
    void cancelledBuildKeepsWorkTables_data();
    void cancelledBuildKeepsWorkTables();
    void leavesTheTillsBillOnScreen_data();
    void leavesTheTillsBillOnScreen();
};

namespace {

// Keeps the result's order, so comparing with an expected list checks both which bills are listed
// and in what order.
QList<qint64> billNumbers(const SalesReportResult &result)
{
    QList<qint64> numbers;
    for (const SalesBillRow &row : result.bills)
        numbers << row.billNo;
    return numbers;
}

} // namespace

// The request's window is 08:00 to 18:00 over 1 to 3 March, with sale dates stored as Buddhist-era
// text (2567 is 2024). The start time bounds only the first day and the end time only the last, so
// a 07:59 sale on the middle day is kept.
void TestSalesReportBuilder::timeWindow_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<SalesReportKind>("kind");
    QTest::addColumn<QString>("saleDate");
    QTest::addColumn<QString>("atTime");
    QTest::addColumn<bool>("listed");
    for (const QString &engine : TestDatabase::engines()) {
        const QByteArray name = engine.toUtf8();
        const char *e = name.constData();
        QTest::addRow("%s: 07:59 on the first day", e) << engine << SalesReportKind::Bills << u"2567/03/01"_s
                                                        << u"07:59:00"_s << false;
        QTest::addRow("%s: 08:00 on the first day", e) << engine << SalesReportKind::Bills << u"2567/03/01"_s
                                                        << u"08:00:00"_s << true;
        QTest::addRow("%s: 07:59 on a middle day", e) << engine << SalesReportKind::Bills << u"2567/03/02"_s
                                                       << u"07:59:00"_s << true;
        // The end time is compared to the minute: 18:00:59 on the last day is still inside, but
        // 18:01 is not.
        QTest::addRow("%s: 18:01 on the last day", e) << engine << SalesReportKind::Bills << u"2567/03/03"_s
                                                       << u"18:01:00"_s << false;
        QTest::addRow("%s: 18:00:59 on the last day", e) << engine << SalesReportKind::Bills << u"2567/03/03"_s
                                                          << u"18:00:59"_s << true;
        // A bill with no time on the first day is kept rather than dropped by the start time.
        QTest::addRow("%s: no time on the first day", e) << engine << SalesReportKind::Bills << u"2567/03/01"_s
                                                          << QString() << true;
        QTest::addRow("%s: day after the period", e) << engine << SalesReportKind::Bills << u"2567/03/04"_s
                                                      << u"09:00:00"_s << false;
        // The products kind applies the same window to the bills its lines come from.
        QTest::addRow("%s: products, 07:59 on the first day", e) << engine << SalesReportKind::Products
                                                                  << u"2567/03/01"_s << u"07:59:00"_s << false;
        QTest::addRow("%s: products, 07:59 on a middle day", e) << engine << SalesReportKind::Products
                                                                 << u"2567/03/02"_s << u"07:59:00"_s << true;
    }
}

void TestSalesReportBuilder::timeWindow()
{
    QFETCH(QString, engine);
    QFETCH(SalesReportKind, kind);
    QFETCH(QString, saleDate);
    QFETCH(QString, atTime);
    QFETCH(bool, listed);
    ReportFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    TestBill bill;
    bill.number = 670100001;
    bill.saleDate = saleDate;
    bill.atTime = atTime;
    // One bill with one line, so a listed case writes exactly one row whichever kind is built.
    QVERIFY2(fixture.addBill(bill) && fixture.addLine(bill.number, u"A"_s, 1, 100), qPrintable(fixture.error()));

    SalesReportRequest request = ReportFixture::request(kind);
    request.timeStart = QTime(8, 0);
    request.timeEnd = QTime(18, 0);
    QString error;
    const auto result = SalesReportBuilder(fixture.shop(), fixture.work()).build(request, &error);
    QVERIFY2(result, qPrintable(error));
    // The expected sum is 1 or 0, so a build of either kind may fill only its own list.
    QCOMPARE(result->bills.size() + result->products.size(), listed ? 1 : 0);
    // Bills land in InvReports and products in SalesReportDetails. value_or(-1) turns a failed
    // count into a mismatch.
    const QString table = kind == SalesReportKind::Products ? u"SalesReportDetails"_s : u"InvReports"_s;
    QCOMPARE(fixture.work().rowCount(table).value_or(-1), listed ? 1 : 0);
}

void TestSalesReportBuilder::paymentFilter_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<BillFilter>("filter");
    QTest::addColumn<QList<qint64>>("bills");
    QTest::addColumn<QString>("balances");
    QTest::addColumn<QString>("balanceTotal");
    for (const QString &engine : TestDatabase::engines()) {
        const QByteArray name = engine.toUtf8();
        const char *e = name.constData();
        // Balances are net amount minus payment. Bill 1 owes 0, bill 2 has no payment so all 80 is
        // due, and bill 3 paid 20 of 50, leaving 30. All bills give 0 + 80 + 30 = 110.00.
        QTest::addRow("%s: all", e) << engine << BillFilter::All << QList<qint64>{1, 2, 3} << u"0,80,30"_s
                                    << u"110.00"_s;
        // The paid filter keeps bill 3 even though it is only partly paid, so its total is 30.00.
        // The unpaid filter keeps just bill 2.
        QTest::addRow("%s: paid", e) << engine << BillFilter::Paid << QList<qint64>{1, 3} << u"0,30"_s << u"30.00"_s;
        QTest::addRow("%s: unpaid", e) << engine << BillFilter::Unpaid << QList<qint64>{2} << u"80"_s << u"80.00"_s;
    }
}

void TestSalesReportBuilder::paymentFilter()
{
    QFETCH(QString, engine);
    QFETCH(BillFilter, filter);
    QFETCH(QList<qint64>, bills);
    QFETCH(QString, balances);
    QFETCH(QString, balanceTotal);
    ReportFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    TestBill paid;
    paid.number = 1;
    TestBill unpaid;
    unpaid.number = 2;
    unpaid.status = 0;
    unpaid.netAmount = 80;
    // A null payment counts as nothing paid, giving bill 2 its full 80 as balance.
    unpaid.payAmount = QVariant();
    TestBill partly;
    partly.number = 3;
    partly.status = 1;
    partly.netAmount = 50;
    partly.payAmount = 20.0;
    QVERIFY2(fixture.addBill(paid) && fixture.addBill(unpaid) && fixture.addBill(partly), qPrintable(fixture.error()));

    SalesReportRequest request = ReportFixture::request(SalesReportKind::Bills);
    request.filter = filter;
    QString error;
    const auto result = SalesReportBuilder(fixture.shop(), fixture.work()).build(request, &error);
    QVERIFY2(result, qPrintable(error));
    QCOMPARE(billNumbers(*result), bills);
    QCOMPARE(result->balanceTotal.toString(2), balanceTotal);
    QCOMPARE(fixture.workColumn(u"SELECT CAST(BalAmount AS INTEGER) FROM InvReports ORDER BY SerialNo"_s).join(u','),
             balances);
    // The third status text reports the balance total, followed by three spaces.
    QCOMPARE(result->statusTexts().at(2), u"ค้างชำระ : "_s + balanceTotal + u"   "_s);
}

void TestSalesReportBuilder::rights_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<SalesReportKind>("kind");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("listed");     // bills, or the quantity of the product list
    QTest::addColumn<QString>("comment");
    QTest::addColumn<bool>("notice");
    // Comment text expected when the report covers every employee's bills.
    const QString everyone = u"[แสดงของพนักงานทุกคน]"_s;
    for (const QString &engine : TestDatabase::engines()) {
        const QByteArray name = engine.toUtf8();
        const char *e = name.constData();
        // Right 2 limits the report to the viewer's own bill (employee 7) and names the viewer
        // with the id in brackets. Rights 1 and 3 list all three bills, and only right 1 raises
        // the supervisor notice.
        QTest::addRow("%s: right 2, bills", e) << engine << SalesReportKind::Bills << 2 << 1 << u"สมชาย [7]"_s
                                               << false;
        QTest::addRow("%s: right 1, bills", e) << engine << SalesReportKind::Bills << 1 << 3 << everyone << true;
        QTest::addRow("%s: right 3, bills", e) << engine << SalesReportKind::Bills << 3 << 3 << everyone << false;
        QTest::addRow("%s: right 2, products", e) << engine << SalesReportKind::Products << 2 << 2
                                                  << u"สมชาย [7]"_s << false;
        // With right 3 the products comment is the period text instead. The quantity is 3 bills ×
        // 2 units = 6, while right 2 sees only its own 2.
        QTest::addRow("%s: right 3, products", e) << engine << SalesReportKind::Products << 3 << 6
                                                  << u"01/03/2567 - 03/03/2567"_s << false;
    }
}

void TestSalesReportBuilder::rights()
{
    QFETCH(QString, engine);
    QFETCH(SalesReportKind, kind);
    QFETCH(int, right);
    QFETCH(int, listed);
    QFETCH(QString, comment);
    QFETCH(bool, notice);
    ReportFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    // Employees 1, 7 and 8 each get a bill numbered after them, with one line of 2 units at 10.
    for (qint64 employee : {1, 7, 8}) {
        TestBill bill;
        bill.number = employee;
        bill.employeeId = employee;
        QVERIFY2(fixture.addBill(bill) && fixture.addLine(employee, u"A"_s, 2, 10), qPrintable(fixture.error()));
    }
    SalesReportRequest request = ReportFixture::request(kind);
    // The viewer is employee 7, with the row's right level.
    request.viewer = {7, u"สมชาย"_s, right};
    QString error;
    const auto result = SalesReportBuilder(fixture.shop(), fixture.work()).build(request, &error);
    QVERIFY2(result, qPrintable(error));
    QCOMPARE(kind == SalesReportKind::Products ? int(result->quantityTotal) : int(result->bills.size()), listed);
    QCOMPARE(result->comment, comment);
    QCOMPARE(result->supervisorNotice, notice);
    // Every bill row in InvReports carries the same comment, so DISTINCT yields a single value.
    if (kind == SalesReportKind::Bills)
        QCOMPARE(fixture.workColumn(u"SELECT DISTINCT Comment FROM InvReports"_s), QStringList{comment});
}

void TestSalesReportBuilder::choosesCustomerOrSalesperson_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<SalesReportKind>("kind");
    QTest::addColumn<QStringList>("rows");   // bill | date text | SaleManName
    for (const QString &engine : TestDatabase::engines()) {
        const QByteArray name = engine.toUtf8();
        const char *e = name.constData();
        // Customer C1 owns bills 1 and 3. Their SaleManName column shows different texts for
        // status 2 and status 1, and the dates use a four-digit Buddhist-era year.
        QTest::addRow("%s: one customer", e)
            << engine << SalesReportKind::Customer
            << QStringList{u"1|01/03/2567|ชำระครบถ้วน"_s, u"3|01/03/2567|ชำระเพียงบางส่วน"_s};
        // The salesperson report keeps only employee 8's bill 2. It writes a two-digit year and
        // leaves SaleManName empty.
        QTest::addRow("%s: one salesperson", e) << engine << SalesReportKind::Salesperson
                                                << QStringList{u"2|01/03/67|"_s};
    }
}

void TestSalesReportBuilder::choosesCustomerOrSalesperson()
{
    QFETCH(QString, engine);
    QFETCH(SalesReportKind, kind);
    QFETCH(QStringList, rows);
    ReportFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    QVERIFY2(fixture.addCustomer(u"C1"_s, u"ร้านหนึ่ง"_s), qPrintable(fixture.error()));
    // Each tuple is bill number, customer id, employee id and status.
    const QList<std::tuple<qint64, QString, qint64, int>> bills{
        {1, u"C1"_s, 1, 2}, {2, u"000"_s, 8, 2}, {3, u"C1"_s, 1, 1}};
    for (const auto &[number, customer, employee, status] : bills) {
        TestBill bill;
        bill.number = number;
        bill.customerId = customer;
        bill.employeeId = employee;
        bill.status = status;
        QVERIFY2(fixture.addBill(bill), qPrintable(fixture.error()));
    }
    // Both customer and salesperson are set, so the kind alone must decide which one filters.
    SalesReportRequest request = ReportFixture::request(kind);
    request.customerId = u"C1"_s;
    request.customerName = u"ร้านหนึ่ง"_s;
    request.salespersonId = 8;
    request.salespersonName = u"สมหญิง"_s;
    QString error;
    QVERIFY2(SalesReportBuilder(fixture.shop(), fixture.work()).build(request, &error), qPrintable(error));
    QCOMPARE(fixture.workColumn(u"SELECT RefferenceId || '|' || IssueDateStr || '|' || COALESCE(SaleManName, '') "
                                "FROM InvReports ORDER BY SerialNo"_s),
             rows);
}

void TestSalesReportBuilder::averagesProductPrice()
{
    QFETCH(QString, engine);
    ReportFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    // Bill-end discounts of 5 and 2.5 add up to the 7.50 billDiscounts total.
    TestBill first;
    first.number = 1;
    first.discount = 5;
    TestBill second;
    second.number = 2;
    second.discount = 2.5;
    // Product A sells 2 at 10 and 1 at 12, so 32.00 over 3 units averages 10.6667. B has category
    // 0 and comes out under the unspecified-category name.
    QVERIFY2(fixture.addCategory(3, u"เครื่องดื่ม"_s) && fixture.addProduct(u"A"_s, u"น้ำดื่ม"_s, 3)
                 && fixture.addProduct(u"B"_s, u"ถ่านไฟฉาย"_s, 0) && fixture.addBill(first)
                 && fixture.addBill(second) && fixture.addLine(1, u"A"_s, 2, 10) && fixture.addLine(2, u"A"_s, 1, 12)
                 && fixture.addLine(2, u"B"_s, 1, 40, 2),
             qPrintable(fixture.error()));

    QString error;
    const auto result = SalesReportBuilder(fixture.shop(), fixture.work())
                            .build(ReportFixture::request(SalesReportKind::Products), &error);
    QVERIFY2(result, qPrintable(error));
    QCOMPARE(result->products.size(), 2);
    const SalesProductRow &water = result->products.at(0);
    QCOMPARE(water.productCode, u"A"_s);
    QCOMPARE(water.quantity, 3.0);
    QCOMPARE(water.totalAmount.toString(2), u"32.00"_s);
    QCOMPARE(water.unitPrice.toString(4), u"10.6667"_s);
    QCOMPARE(water.categoryName, u"เครื่องดื่ม"_s);
    QCOMPARE(result->products.at(1).categoryName, u"ไม่ระบุประเภท"_s);
    QCOMPARE(result->billDiscounts.toString(2), u"7.50"_s);
    QCOMPARE(fixture.workColumn(u"SELECT ProductCode || '|' || ProductName || '|' || Quantity || '|' || UnitPrice || "
                                "'|' || TotalAmount || '|' || CatName FROM SalesReportDetails ORDER BY SerialNo"_s),
             (QStringList{u"A|น้ำดื่ม|3.0|10.6667|32.0|เครื่องดื่ม"_s, u"B|ถ่านไฟฉาย|1.0|40.0|40.0|ไม่ระบุประเภท"_s}));
    // SalesReport gets one row per category, ordered by id with 0 before 3. Each row holds its
    // quantity and amount, and the full 7.5 bill discount is repeated on every row.
    QCOMPARE(fixture.workColumn(u"SELECT CustomerId || '|' || CustomerName || '|' || SumTotal || '|' || FinalTotal "
                                "|| '|' || Discount FROM SalesReport ORDER BY RefferenceId"_s),
             (QStringList{u"0|ไม่ระบุประเภท|1|40|7.5"_s, u"3|เครื่องดื่ม|3|32|7.5"_s}));
    // The status texts total 3 + 1 = 4 units and 32 + 40 = 72.00 in value, followed by the bill
    // discounts.
    QCOMPARE(result->statusTexts(),
             (QStringList{u"จำนวนสินค้า : 4.00   "_s, u"รวมมูลค่า : 72.00   "_s, u"รวมลดท้ายบิล : 7.50   "_s}));
}

void TestSalesReportBuilder::listsProductsInCodeOrder()
{
    QFETCH(QString, engine);
    ReportFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    TestBill bill;
    bill.number = 1;
    TestBill second;
    second.number = 2;
    TestBill outside;   // most bills lie in the period, this one not
    outside.number = 3;
    outside.saleDate = u"2567/04/01"_s;
    // Unsold A and Z never appear. A9 and ZZ are sold but not in the product table, so they are
    // listed with no name. Bill 3's 100 units of B2 fall outside the period.
    QVERIFY2(fixture.addProduct(u"A"_s, u"ไม่เคยขาย"_s, 0) && fixture.addProduct(u"B10"_s, u"สิบ"_s, 0)
                 && fixture.addProduct(u"B2"_s, u"สอง"_s, 0) && fixture.addProduct(u"Z"_s, u"ท้าย"_s, 0)
                 && fixture.addBill(bill) && fixture.addBill(outside) && fixture.addBill(second)
                 && fixture.addLine(1, u"B2"_s, 1, 2, 1) && fixture.addLine(1, u"A9"_s, 1, 9, 2)
                 && fixture.addLine(3, u"B2"_s, 100, 2, 1) && fixture.addLine(1, u"B10"_s, 1, 10, 3)
                 && fixture.addLine(1, u"B2"_s, 2, 2, 4) && fixture.addLine(1, u"ZZ"_s, 1, 1, 5)
                 && fixture.addLine(2, u"A9"_s, 1, 9, 1),
             qPrintable(fixture.error()));

    QString error;
    const auto result = SalesReportBuilder(fixture.shop(), fixture.work())
                            .build(ReportFixture::request(SalesReportKind::Products), &error);
    QVERIFY2(result, qPrintable(error));
    // Codes sort as text, so B10 comes before B2. B2 sums 1 + 2 units from bill 1 into 3 units for
    // 6.0, and A9 sums bills 1 and 2 into 2 units for 18.0.
    QCOMPARE(fixture.workColumn(u"SELECT SerialNo || '|' || ProductCode || '|' || COALESCE(ProductName, '-') || '|' "
                                "|| Quantity || '|' || TotalAmount FROM SalesReportDetails ORDER BY SerialNo"_s),
             (QStringList{u"1|A9|-|2.0|18.0"_s, u"2|B10|สิบ|1.0|10.0"_s, u"3|B2|สอง|3.0|6.0"_s, u"4|ZZ|-|1.0|1.0"_s}));
}

void TestSalesReportBuilder::writesGroupFilterTextOnce()
{
    QFETCH(QString, engine);
    ReportFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    // C1 to C3 are in group 5 and D1 is in group 6, so D1's bill 3 must be left out.
    QVERIFY2(fixture.addCustomer(u"C1"_s, u"ร้านหนึ่ง"_s, u"5"_s) && fixture.addCustomer(u"C2"_s, u"ร้านสอง"_s, u"5"_s)
                 && fixture.addCustomer(u"C3"_s, u"ร้านสาม"_s, u"5"_s)
                 && fixture.addCustomer(u"D1"_s, u"ร้านอื่น"_s, u"6"_s),
             qPrintable(fixture.error()));
    const QList<std::pair<qint64, QString>> bills{{1, u"C2"_s}, {2, u"C1"_s}, {3, u"D1"_s}, {4, u"C1"_s}};
    for (const auto &[number, customer] : bills) {
        TestBill bill;
        bill.number = number;
        bill.customerId = customer;
        QVERIFY2(fixture.addBill(bill), qPrintable(fixture.error()));
    }
    SalesReportRequest request = ReportFixture::request(SalesReportKind::CustomerGroup);
    request.groupId = u"5"_s;
    QString error;
    const auto result = SalesReportBuilder(fixture.shop(), fixture.work()).build(request, &error);
    QVERIFY2(result, qPrintable(error));
    const QString comment = u"เฉพาะกลุ่มลูกค้า [กลุ่ม/ประเภท 5]  - แสดงทุกรายการ"_s;
    // Each of the three group-5 bills carries the filter text exactly once as its comment.
    QCOMPARE(fixture.workColumn(u"SELECT Comment FROM InvReports"_s), QStringList(3, comment));
    // The rows hold C1's bills 2 and 4 and C2's bill 1, with numbers padded to four digits.
    QCOMPARE(fixture.workColumn(u"SELECT CustomerId || ':' || InvNumber FROM InvReports"_s),
             (QStringList{u"C1:0002"_s, u"C1:0004"_s, u"C2:0001"_s}));
    // All three rows have neither a reference nor a serial number.
    QCOMPARE(fixture.workColumn(u"SELECT COUNT(*) FROM InvReports WHERE RefferenceId IS NULL AND SerialNo IS NULL"_s),
             QStringList{u"3"_s});
    // SalesReport lists every group-5 customer, including C3 at 0 with no bills. C1's two bills of
    // 100 each make 200 and C2's one bill makes 100. The filter text goes in Header and the period
    // in Remarks.
    QCOMPARE(fixture.workColumn(u"SELECT CustomerId || '|' || Header || '|' || Remarks || '|' || FinalTotal || '|' "
                                "|| Address1 FROM SalesReport ORDER BY CustomerId"_s),
             (QStringList{u"C1|%1|01/03/2567 - 03/03/2567|200|เมือง"_s.arg(comment),
                          u"C2|%1|01/03/2567 - 03/03/2567|100|เมือง"_s.arg(comment),
                          u"C3|%1|01/03/2567 - 03/03/2567|0|เมือง"_s.arg(comment)}));
    QCOMPARE(result->caption, u"รายงานสรุปการขายเฉพาะกลุ่มลูกค้า [กลุ่ม/ประเภท 5]"_s);
}

void TestSalesReportBuilder::sumsCustomersSharingPrefix()
{
    QFETCH(QString, engine);
    ReportFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    QVERIFY2(fixture.addCustomer(u"M0001"_s, u"สมาชิกหนึ่ง"_s) && fixture.addCustomer(u"M0002"_s, u"สมาชิกสอง"_s)
                 && fixture.addCustomer(u"X0001"_s, u"ร้านอื่น"_s),
             qPrintable(fixture.error()));
    // Bill 1 belongs to M0002 and bill 2 to X0001. Only bill 1 should be counted for the prefix of
    // M0001.
    for (const auto &[number, customer] : QList<std::pair<qint64, QString>>{{1, u"M0002"_s}, {2, u"X0001"_s}}) {
        TestBill bill;
        bill.number = number;
        bill.customerId = customer;
        bill.netAmount = 107;
        bill.payAmount = 107.0;
        QVERIFY2(fixture.addBill(bill), qPrintable(fixture.error()));
    }
    SalesReportRequest request = ReportFixture::request(SalesReportKind::CustomerPrefix);
    request.customerId = u"M0001"_s;
    request.customerName = u"สมาชิกหนึ่ง"_s;
    QString error;
    const auto result = SalesReportBuilder(fixture.shop(), fixture.work()).build(request, &error);
    QVERIFY2(result, qPrintable(error));
    QCOMPARE(billNumbers(*result), QList<qint64>{1});
    QCOMPARE(fixture.workColumn(u"SELECT COUNT(*) FROM InvReports WHERE RefferenceId IS NULL"_s), QStringList{u"1"_s});
    // 7.00 matches the tax contained in a 107 total at 7 %.
    QCOMPARE(result->bills.at(0).vat.toString(2), u"7.00"_s);
    QCOMPARE(result->bills.at(0).customerName, u"สมาชิกสอง"_s);
    // SalesReport has a row for each customer matching the prefix: M0001 with no bills and 0 VAT,
    // and M0002 with 7.
    QCOMPARE(fixture.workColumn(u"SELECT CustomerId || '|' || VatNet || '|' || IssueDate FROM SalesReport "
                                "ORDER BY CustomerId"_s),
             (QStringList{u"M0001|0|01/03/2567"_s, u"M0002|7|01/03/2567"_s}));
    // The work database's Customers table holds only the matching customers, not X0001.
    QCOMPARE(fixture.workColumn(u"SELECT CustomerId FROM Customers ORDER BY CustomerId"_s),
             (QStringList{u"M0001"_s, u"M0002"_s}));
}

void TestSalesReportBuilder::failedBuildKeepsWorkTables()
{
    QFETCH(QString, engine);
    ReportFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    TestBill bill;
    bill.number = 1;
    QVERIFY2(fixture.addBill(bill), qPrintable(fixture.error()));
    QString error;
    SalesReportBuilder builder(fixture.shop(), fixture.work());
    QVERIFY2(builder.build(ReportFixture::request(SalesReportKind::Bills), &error), qPrintable(error));

    // Dropping the shop's Customers table makes the next build fail. The work table must still
    // hold the first build's single row.
    QVERIFY(fixture.shop().exec(u"DROP TABLE Customers"_s));
    QVERIFY(!builder.build(ReportFixture::request(SalesReportKind::Bills), &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(fixture.work().rowCount(u"InvReports"_s).value_or(-1), 1);
}

void TestSalesReportBuilder::listsBillsInNumberOrder_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QList<qint64>>("inPeriod");
    for (const QString &engine : TestDatabase::engines()) {
        const QByteArray name = engine.toUtf8();
        // a period with most of the shop's bills reads them in two halves of their numbers
        QTest::addRow("%s: most bills in the period", name.constData())
            << engine << QList<qint64>{1, 2, 5, 7, 8, 9};
        QTest::addRow("%s: few bills in the period", name.constData()) << engine << QList<qint64>{1, 8};
    }
}

void TestSalesReportBuilder::listsBillsInNumberOrder()
{
    QFETCH(QString, engine);
    QFETCH(QList<qint64>, inPeriod);
    ReportFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    // Bills are inserted out of order; those in inPeriod are dated 2 March and the rest 1 April.
    // Each bill's net amount equals its number and nothing is paid, so its balance equals its
    // number too.
    for (const qint64 number : {5, 1, 9, 3, 7, 2, 8}) {
        TestBill bill;
        bill.number = number;
        bill.saleDate = inPeriod.contains(number) ? u"2567/03/02"_s : u"2567/04/01"_s;
        bill.netAmount = double(number);
        bill.payAmount = 0.0;
        QVERIFY2(fixture.addBill(bill), qPrintable(fixture.error()));
    }

    QString error;
    const auto result = SalesReportBuilder(fixture.shop(), fixture.work())
                            .build(ReportFixture::request(SalesReportKind::Bills), &error);
    QVERIFY2(result, qPrintable(error));
    // Bills come back in ascending number with serial numbers 1, 2, … whatever the insert order.
    // For the first row the balance total is 1 + 2 + 5 + 7 + 8 + 9 = 32.
    QCOMPARE(billNumbers(*result), inPeriod);
    QStringList rows;
    double total = 0;
    for (qsizetype i = 0; i < inPeriod.size(); ++i) {
        QCOMPARE(result->bills.at(i).serialNo, int(i) + 1);
        rows << u"%1|%2|%3"_s.arg(i + 1).arg(inPeriod.at(i)).arg(inPeriod.at(i));
        total += double(inPeriod.at(i));
    }
    QCOMPARE(fixture.workColumn(u"SELECT SerialNo || '|' || RefferenceId || '|' || BalAmount FROM InvReports "
                                "ORDER BY SerialNo"_s),
             rows);
    QCOMPARE(result->balanceTotal.toDouble(), total);
}

void TestSalesReportBuilder::cancelledBuildKeepsWorkTables_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<SalesReportKind>("kind");
    QTest::addColumn<int>("stopAtQuestion");
    QTest::addColumn<int>("moreBills");
    for (const QString &engine : TestDatabase::engines()) {
        const QByteArray name = engine.toUtf8();
        const char *e = name.constData();
        // stopAtQuestion is the call on which the callback first refuses: 1 refuses at once, while
        // 2 allows one step and then refuses.
        QTest::addRow("%s: bills, before the first step", e) << engine << SalesReportKind::Bills << 1 << 0;
        QTest::addRow("%s: bills, after the rows are written", e) << engine << SalesReportKind::Bills << 2 << 0;
        // asked after 2,000 rows, while the later half is still being read on another thread
        QTest::addRow("%s: bills, while both halves are read", e) << engine << SalesReportKind::Bills << 2 << 5000;
        QTest::addRow("%s: products, after the rows are written", e)
            << engine << SalesReportKind::Products << 2 << 0;
    }
}

void TestSalesReportBuilder::cancelledBuildKeepsWorkTables()
{
    QFETCH(QString, engine);
    QFETCH(SalesReportKind, kind);
    QFETCH(int, stopAtQuestion);
    QFETCH(int, moreBills);
    ReportFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    QVERIFY2(fixture.addSmallShop(), qPrintable(fixture.error()));
    // The extra bills, numbered from 10 upwards, are added inside one transaction.
    QVERIFY(fixture.shop().beginTransaction());
    for (int i = 0; i < moreBills; ++i) {
        TestBill bill;
        bill.number = 10 + i;
        QVERIFY2(fixture.addBill(bill), qPrintable(fixture.error()));
    }
    QVERIFY(fixture.shop().commit());
    const QString table = kind == SalesReportKind::Products ? u"SalesReportDetails"_s : u"InvReports"_s;
    // Product rows are compared by code, reference and amount, and bill rows by reference, net
    // amount and serial.
    const QString rows = u"SELECT ProductCode || '|' || COALESCE(RefferenceId, 0) || '|' || COALESCE(TotalAmount, 0) "
                         "FROM "_s + table;
    const QString billRows = u"SELECT RefferenceId || '|' || NetAmount || '|' || SerialNo FROM InvReports"_s;
    const QString shown = kind == SalesReportKind::Products ? rows : billRows;
    // the work table's indexes are set aside while it fills: they must be back either way
    const QString indexSql = u"SELECT sql FROM sqlite_master WHERE type = 'index' AND tbl_name = '%1' "
                             "AND sql IS NOT NULL ORDER BY name"_s.arg(table);
    const QStringList indexes = fixture.workColumn(indexSql);
    // The table must have indexes, otherwise the check that they come back would prove nothing.
    QVERIFY(!indexes.isEmpty());
    SalesReportBuilder builder(fixture.shop(), fixture.work());
    QString error;
    QVERIFY2(builder.build(ReportFixture::request(kind), &error), qPrintable(error));
    const QStringList before = fixture.workColumn(shown);
    QVERIFY(!before.isEmpty());

    // Bill 3 with a 5 × 12 line is added after the first build, so any rebuild that runs to the
    // end changes the rows, and a cancelled one must not.
    TestBill later;
    later.number = 3;
    QVERIFY2(fixture.addBill(later) && fixture.addLine(3, u"A"_s, 5, 12), qPrintable(fixture.error()));
    int questions = 0;
    // The callback counts its calls and refuses on call stopAtQuestion. The count checked below
    // shows the builder asks no more once refused.
    builder.setKeepGoing([&] { return ++questions < stopAtQuestion; });
    QVERIFY(!builder.build(ReportFixture::request(kind), &error));
    QVERIFY(builder.wasCancelled());
    QCOMPARE(questions, stopAtQuestion);
    // The cancelled build leaves the previous rows and the indexes exactly as they were.
    QCOMPARE(fixture.workColumn(shown), before);
    QCOMPARE(fixture.workColumn(indexSql), indexes);

    // An empty callback removes the limit, so this build runs through and picks up bill 3.
    builder.setKeepGoing({});
    QVERIFY2(builder.build(ReportFixture::request(kind), &error), qPrintable(error));
    QVERIFY(!builder.wasCancelled());
    QVERIFY(fixture.workColumn(shown) != before);
    QCOMPARE(fixture.workColumn(indexSql), indexes);
}

void TestSalesReportBuilder::leavesTheTillsBillOnScreen_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<SalesReportKind>("kind");
    for (const QString &engine : TestDatabase::engines()) {
        const QByteArray name = engine.toUtf8();
        QTest::addRow("%s: products", name.constData()) << engine << SalesReportKind::Products;
        QTest::addRow("%s: customer group", name.constData()) << engine << SalesReportKind::CustomerGroup;
    }
}

// The customer register opened from the till must not empty the bill on the till's screen:
// the reports write tables of their own.
void TestSalesReportBuilder::leavesTheTillsBillOnScreen()
{
    QFETCH(QString, engine);
    QFETCH(SalesReportKind, kind);
    ReportFixture fixture(engine);
    QVERIFY2(fixture.isReady() && fixture.addSmallShop(), qPrintable(fixture.error()));
    QVERIFY(fixture.addTillBillOnScreen());
    SalesReportRequest request = ReportFixture::request(kind);
    // groupId serves the customer-group row; the products row runs with the same request.
    request.groupId = u"5"_s;
    QString error;
    QVERIFY2(SalesReportBuilder(fixture.shop(), fixture.work()).build(request, &error), qPrintable(error));
    // Checks that SalesReport was actually filled, so an untouched till bill is not just the
    // result of an empty build.
    QVERIFY(fixture.work().rowCount(u"SalesReport"_s).value_or(0) > 0);
    QCOMPARE(fixture.tillBillOnScreen(), ReportFixture::TillBillOnScreen);
}

QTEST_GUILESS_MAIN(TestSalesReportBuilder)
#include "tst_sales_report_builder.moc"
