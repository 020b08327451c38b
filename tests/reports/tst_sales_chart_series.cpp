/*
 * Checks SalesChartSeries::of, which turns a report request and its result into a title plus
 * matching lists of labels and values. Bill-based kinds are charted per day over the request's
 * range, or per hour when the range is a single day; the products kind is charted as its ten
 * largest products. Each data row gives the expected bar count, first label, title and a sample of
 * values by index.
 */
#include "reports/sales_chart_series.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestSalesChartSeries : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void chartsReport_data();
    void chartsReport();
};

namespace {

using Points = QMap<int, QString>;   // a bar's index and its amount

// Every bill falls in March 2024, so the day alone picks the date. The amount goes through
// Money::fromDouble.
SalesBillRow billOn(int day, const QString &atTime, double netAmount)
{
    SalesBillRow bill;
    bill.issueDate = QDate(2024, 3, day);
    bill.atTime = atTime;
    bill.netAmount = Money::fromDouble(netAmount);
    return bill;
}

// Bills on 1 and 3 March, one with no readable time and one after the range.
SalesReportResult billResult()
{
    SalesReportResult result;
    result.bills = {billOn(1, u"10:00:00"_s, 100), billOn(1, u"14:30:00"_s, 80), billOn(1, u"10:59"_s, 20.5),
                    billOn(1, QString(), 7), billOn(3, u"07:59:00"_s, 50), billOn(5, u"09:00:00"_s, 999)};
    return result;
}

// Products P1 to P12 with amounts 10 to 120, P12 largest, listed by code.
SalesReportResult productResult(int count)
{
    SalesReportResult result;
    result.kind = SalesReportKind::Products;
    for (int i = 1; i <= count; ++i) {
        SalesProductRow product;
        product.productCode = u"P%1"_s.arg(i);
        product.productName = u"สินค้า %1"_s.arg(i);
        product.totalAmount = Money::fromBaht(10 * i);
        result.products << product;
    }
    return result;
}

} // namespace

void TestSalesChartSeries::chartsReport_data()
{
    QTest::addColumn<SalesReportKind>("kind");
    QTest::addColumn<QDate>("dateEnd");
    QTest::addColumn<int>("productCount");
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("firstLabel");
    QTest::addColumn<Points>("values");
    QTest::addColumn<QString>("title");
    // 1 to 3 March gives three bars. Day 1 is 100 + 80 + 20.5 + 7 = 207.50, counting the bill with
    // no time. Day 2 has no bills and stays 0.00, and day 3 is 50.
    QTest::newRow("range of days: one bar per day, empty days at zero")
        << SalesReportKind::Bills << QDate(2024, 3, 3) << 0 << 3 << u"1/3"_s
        << Points{{0, u"207.50"_s}, {1, u"0.00"_s}, {2, u"50.00"_s}} << u"ยอดขายรายวัน"_s;
    // 1 March to 2 April is 31 + 2 = 33 days, so index 4 is 5 March holding the 999 bill, and
    // index 32 is 2 April at zero.
    QTest::newRow("range across a month end")
        << SalesReportKind::Customer << QDate(2024, 4, 2) << 0 << 33 << u"1/3"_s
        << Points{{0, u"207.50"_s}, {4, u"999.00"_s}, {32, u"0.00"_s}} << u"ยอดขายรายวัน"_s;
    // A one-day range gives 24 hourly bars labelled from 00. Hour 10 holds 100 + 20.5 = 120.50,
    // and the 07:59 bill dated 3 March still lands at hour 7.
    QTest::newRow("single day: one bar per hour")
        << SalesReportKind::Bills << QDate(2024, 3, 1) << 0 << 24 << u"00"_s
        << Points{{0, u"0.00"_s}, {7, u"50.00"_s}, {10, u"120.50"_s}, {14, u"80.00"_s}, {23, u"0.00"_s}}
        << u"ยอดขายรายชั่วโมง"_s;
    // An end date before the start gives no bars, but the daily title is still set.
    QTest::newRow("end before start: no bars")
        << SalesReportKind::Bills << QDate(2024, 2, 28) << 0 << 0 << QString() << Points{} << u"ยอดขายรายวัน"_s;
    // Twelve products of 10 to 120, sorted largest first, keep P12 down to P3, so index 9 is
    // 30.00. The first label is the product name, not the code.
    QTest::newRow("top products: largest first, cut at ten")
        << SalesReportKind::Products << QDate(2024, 3, 3) << 12 << 10 << u"สินค้า 12"_s
        << Points{{0, u"120.00"_s}, {1, u"110.00"_s}, {9, u"30.00"_s}} << u"สินค้าขายดี 10 อันดับ"_s;
    QTest::newRow("fewer products than ten: all of them")
        << SalesReportKind::Products << QDate(2024, 3, 1) << 3 << 3 << u"สินค้า 3"_s
        << Points{{0, u"30.00"_s}, {2, u"10.00"_s}} << u"สินค้าขายดี 10 อันดับ"_s;
}

void TestSalesChartSeries::chartsReport()
{
    QFETCH(SalesReportKind, kind);
    QFETCH(QDate, dateEnd);
    QFETCH(int, productCount);
    QFETCH(int, points);
    QFETCH(QString, firstLabel);
    QFETCH(Points, values);
    QFETCH(QString, title);
    SalesReportRequest request;
    request.kind = kind;
    request.dateBegin = QDate(2024, 3, 1);
    request.dateEnd = dateEnd;
    // billResult leaves the kind at its default, so the row's kind is set on the result after it
    // is built.
    SalesReportResult result = kind == SalesReportKind::Products ? productResult(productCount) : billResult();
    result.kind = kind;

    const SalesChartSeries series = SalesChartSeries::of(request, result);
    QCOMPARE(series.title, title);
    QCOMPARE(series.labels.size(), points);
    QCOMPARE(series.values.size(), points);
    if (points > 0)
        QCOMPARE(series.labels.first(), firstLabel);
    // Only the sampled indexes are compared, each as two-decimal text.
    for (auto point = values.cbegin(); point != values.cend(); ++point)
        QCOMPARE(series.values.at(point.key()).toString(), point.value());
}

QTEST_MAIN(TestSalesChartSeries)
#include "tst_sales_chart_series.moc"
