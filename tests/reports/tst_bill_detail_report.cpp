/*
 * Builds the bills report with SalesReportBuilder and then runs BillDetailReport over the same
 * request, on the same shop and work databases, for each database engine. Each test reads the work
 * tables SalesReport and SalesReportDetails back as joined text rows and compares them with
 * expected values.
 */
#include "reports/bill_detail_report.h"
#include "reports/sales_report_builder.h"
#include "tests/reports/report_fixture.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestBillDetailReport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each test runs once per database engine, with the rows added by TestDatabase::addEngineRows.
    void writesBillsAndLines_data() { TestDatabase::addEngineRows(); }
    void writesBillsAndLines();
    void leavesTheTillsBillOnScreen_data() { TestDatabase::addEngineRows(); }
    void leavesTheTillsBillOnScreen();
};

void TestBillDetailReport::writesBillsAndLines()
{
    QFETCH(QString, engine);
    ReportFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    // Bill 1 carries a 5 % rate and a customer, and bill 2 has neither. Bill 3 is dated in April,
    // outside the requested period, so none of its rows may appear.
    TestBill discounted;
    discounted.number = 1;
    discounted.customerId = u"C1"_s;
    discounted.discount = 5;
    discounted.discountRate = 5;
    discounted.netAmount = 95;
    TestBill plain;
    plain.number = 2;
    plain.netAmount = 40;
    TestBill outside;
    outside.number = 3;
    outside.saleDate = u"2567/04/01"_s;
    // Bill 2's only line names a product code that is not in the shop, so its detail row has no
    // name and no price, and shows '-' through COALESCE.
    QVERIFY2(fixture.addCustomer(u"C1"_s, u"ร้านหนึ่ง"_s) && fixture.addProduct(u"A"_s, u"น้ำดื่ม"_s, 0, 6.5)
                 && fixture.addBill(discounted) && fixture.addBill(plain) && fixture.addBill(outside)
                 && fixture.addLine(1, u"A"_s, 2, 10, 2) && fixture.addLine(1, u"A"_s, 1, 12, 1, u"เย็น"_s)
                 && fixture.addLine(2, u"GONE"_s, 1, 40) && fixture.addLine(3, u"A"_s, 1, 10),
             qPrintable(fixture.error()));
    const SalesReportRequest request = ReportFixture::request(SalesReportKind::Bills);
    QString error;
    QVERIFY2(SalesReportBuilder(fixture.shop(), fixture.work()).build(request, &error), qPrintable(error));

    // The 7 passed here appears as the '7 %' VAT text in every summary row.
    QVERIFY2(BillDetailReport(fixture.shop(), fixture.work()).build(request, 7, &error), qPrintable(error));
    // Both summary rows carry the same period totals: 95 + 40 = 135 after discount, and a discount
    // sum of 5. txtId is the bill number padded to four digits. The plain bill gets a fixed
    // customer text and a discount label with no rate.
    QCOMPARE(fixture.workColumn(u"SELECT RefferenceId || '|' || DisCounttxt || '|' || VatText || '|' || "
                                "COALESCE(CustomerName, '') || '|' || AfterDiscount || '|' || SumDisc || '|' || "
                                "txtId || '|' || IssueDate FROM SalesReport ORDER BY RefferenceId"_s),
             (QStringList{u"1|ส่วนลด 5 %|7 %|ร้านหนึ่ง|135|5.0|0001|01/03/2567"_s,
                          u"2|ส่วนลด|7 %|เงินสด/หน้าร้าน|135|5.0|0002|01/03/2567"_s}));
    // Bill 1's lines are ordered by the fifth addLine argument, so the line given 1 becomes
    // SerialNo 1 with its extra text appended to the product name. DisCount shows the 6.5 given to
    // addProduct.
    QCOMPARE(fixture.workColumn(u"SELECT RefferenceId || '|' || SerialNo || '|' || COALESCE(ProductName, '-') || '|' "
                                "|| COALESCE(DisCount, '-') || '|' || CompNo FROM SalesReportDetails "
                                "ORDER BY RefferenceId, SerialNo"_s),
             (QStringList{u"1|1|น้ำดื่ม เย็น|6.5|1"_s, u"1|2|น้ำดื่ม|6.5|1"_s, u"2|1|-|-|1"_s}));
}

// The bill on the till's screen stays in the work SaleOrder and SaleOrderDetails.
void TestBillDetailReport::leavesTheTillsBillOnScreen()
{
    QFETCH(QString, engine);
    ReportFixture fixture(engine);
    QVERIFY2(fixture.isReady() && fixture.addSmallShop(), qPrintable(fixture.error()));
    QVERIFY(fixture.addTillBillOnScreen());
    const SalesReportRequest request = ReportFixture::request(SalesReportKind::Bills);
    QString error;
    QVERIFY2(SalesReportBuilder(fixture.shop(), fixture.work()).build(request, &error), qPrintable(error));
    QVERIFY2(BillDetailReport(fixture.shop(), fixture.work()).build(request, 7, &error), qPrintable(error));
    // Checks that the report really wrote detail rows, so an unchanged till bill is not just the
    // result of an empty build.
    QVERIFY(fixture.work().rowCount(u"SalesReportDetails"_s).value_or(0) > 0);
    QCOMPARE(fixture.tillBillOnScreen(), ReportFixture::TillBillOnScreen);
}

QTEST_GUILESS_MAIN(TestBillDetailReport)
#include "tst_bill_detail_report.moc"
