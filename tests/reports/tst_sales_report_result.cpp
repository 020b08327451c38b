/*
 * Tests SalesReportResult's grouping of bill rows by payment way. totalsByWay counts the bills and
 * sums their net amounts per way in a fixed order, and wayTotalsText renders those totals as one
 * line.
 */
#include "reports/sales_report_result.h"

#include <QTest>

// These registrations let the list types serve as QFETCH columns.
Q_DECLARE_METATYPE(QList<SalesBillRow>)
Q_DECLARE_METATYPE(QList<WayTotal>)

namespace {

// Sets only the payment way, stored as an int, and the net amount in whole baht.
SalesBillRow bill(PaymentWay way, qint64 baht)
{
    SalesBillRow row;
    row.payby = int(way);
    row.netAmount = Money::fromBaht(baht);
    return row;
}

} // namespace

class TestSalesReportResult : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void totalsByWay_data();
    void totalsByWay();
    void wayTotalsText();
};

void TestSalesReportResult::totalsByWay_data()
{
    QTest::addColumn<QList<SalesBillRow>>("bills");
    QTest::addColumn<QList<WayTotal>>("totals");
    using W = PaymentWay;
    QTest::newRow("no bills") << QList<SalesBillRow>() << QList<WayTotal>();
    // The input is shuffled, yet the output follows Cash, Card, Transfer, PromptPay, Credit.
    // PromptPay's 107 + 53 sums to 160 over 2 bills.
    QTest::newRow("every kind, in the report's order")
        << QList<SalesBillRow>{bill(W::Credit, 500), bill(W::PromptPay, 107), bill(W::Cash, 20), bill(W::Transfer, 300),
                               bill(W::Card, 1000), bill(W::PromptPay, 53), bill(W::Cash, 5)}
        << QList<WayTotal>{{W::Cash, 2, Money::fromBaht(25)},
                           {W::Card, 1, Money::fromBaht(1000)},
                           {W::Transfer, 1, Money::fromBaht(300)},
                           {W::PromptPay, 2, Money::fromBaht(160)},
                           {W::Credit, 1, Money::fromBaht(500)}};
    // A way value of 9 is not a known way, and it is counted under cash.
    QTest::newRow("an unknown kind counts as cash")
        << QList<SalesBillRow>{bill(PaymentWay(9), 10), bill(W::PromptPay, 1)}
        << QList<WayTotal>{{W::Cash, 1, Money::fromBaht(10)}, {W::PromptPay, 1, Money::fromBaht(1)}};
}

void TestSalesReportResult::totalsByWay()
{
    QFETCH(QList<SalesBillRow>, bills);
    QFETCH(QList<WayTotal>, totals);
    SalesReportResult result;
    result.bills = bills;
    QCOMPARE(result.totalsByWay(), totals);
}

void TestSalesReportResult::wayTotalsText()
{
    SalesReportResult result;
    result.bills = {bill(PaymentWay::PromptPay, 1070), bill(PaymentWay::Cash, 25)};
    // Parts follow the way order, not the bill order, with two decimals and thousands separators.
    QCOMPARE(result.wayTotalsText(), QStringLiteral("เงินสด 25.00 · PromptPay 1,070.00"));
}

QTEST_APPLESS_MAIN(TestSalesReportResult)
#include "tst_sales_report_result.moc"
