/*
 * Tests the heading texts a SalesReportRequest produces through comment() and caption(), and which
 * requests problem() refuses. Every row starts from requestOf and changes only the fields that row
 * is about. requestOf builds a request for March 2024 with a customer, a space-padded group id, a
 * salesperson and a viewer.
 */
#include "reports/sales_report_request.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestSalesReportRequest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void texts_data();
    void texts();
    void refusesWhatCannotBeBuilt_data();
    void refusesWhatCannotBeBuilt();
};

namespace {

// The group id is padded with spaces on purpose. The expected texts show a bare 5, so comment()
// and caption() must trim it.
SalesReportRequest requestOf(SalesReportKind kind, BillFilter filter = BillFilter::All)
{
    SalesReportRequest request;
    request.kind = kind;
    request.filter = filter;
    request.dateBegin = QDate(2024, 3, 1);
    request.dateEnd = QDate(2024, 3, 31);
    request.customerId = u"M0001"_s;
    request.customerName = u"ร้านหนึ่ง"_s;
    request.groupId = u" 5 "_s;
    request.salespersonId = 7;
    request.salespersonName = u"สมชาย"_s;
    request.viewer = {1, u"ผู้ดูแล"_s, 1};
    return request;
}

} // namespace

void TestSalesReportRequest::texts_data()
{
    QTest::addColumn<SalesReportKind>("kind");
    QTest::addColumn<BillFilter>("filter");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("caption");
    // Texts are compared exactly, including double spaces. These fall after the date word here and
    // before the dash in the salesperson and group rows.
    QTest::newRow("bills") << SalesReportKind::Bills << BillFilter::Paid << u"[แสดงของพนักงานทุกคน]"_s
                           << u"รายงานการขาย วันที่  01/03/2567 - 31/03/2567"_s;
    QTest::newRow("customer, paid") << SalesReportKind::Customer << BillFilter::Paid
                                    << u"[M0001] ร้านหนึ่ง - เฉพาะรายการที่ชำระเงินแล้ว"_s
                                    << u"รายงานสรุปการขายของลูกค้า : [M0001] ร้านหนึ่ง"_s;
    // The salesperson caption is only the id and the bracketed name followed by one space, with no
    // title text.
    QTest::newRow("salesperson, unpaid") << SalesReportKind::Salesperson << BillFilter::Unpaid
                                         << u"7 [สมชาย]  - เฉพาะรายการที่ยังไม่ชำระเงิน"_s << u"7 [สมชาย] "_s;
    QTest::newRow("prefix") << SalesReportKind::CustomerPrefix << BillFilter::All
                            << u"[M0001] ร้านหนึ่ง - แสดงทุกรายการ"_s
                            << u"รายงานสรุปการขายของกลุ่ม : [M0001] ร้านหนึ่ง"_s;
    QTest::newRow("group") << SalesReportKind::CustomerGroup << BillFilter::All
                           << u"เฉพาะกลุ่มลูกค้า [กลุ่ม/ประเภท 5]  - แสดงทุกรายการ"_s
                           << u"รายงานสรุปการขายเฉพาะกลุ่มลูกค้า [กลุ่ม/ประเภท 5]"_s;
}

void TestSalesReportRequest::texts()
{
    QFETCH(SalesReportKind, kind);
    QFETCH(BillFilter, filter);
    QFETCH(QString, comment);
    QFETCH(QString, caption);
    const SalesReportRequest request = requestOf(kind, filter);
    QCOMPARE(request.comment(), comment);
    QCOMPARE(request.caption(), caption);
}

// refused means problem() returns non-empty text. Each row varies the viewer's right, the customer
// id or the group id.
void TestSalesReportRequest::refusesWhatCannotBeBuilt_data()
{
    QTest::addColumn<SalesReportKind>("kind");
    QTest::addColumn<int>("right");
    QTest::addColumn<QString>("customer");
    QTest::addColumn<QString>("group");
    QTest::addColumn<bool>("refused");
    QTest::newRow("bills, right 2") << SalesReportKind::Bills << 2 << QString() << QString() << false;
    // The same right 2 that is allowed for the bill list is refused for the salesperson kind,
    // while right 3 passes.
    QTest::newRow("salesperson, right 2") << SalesReportKind::Salesperson << 2 << QString() << QString() << true;
    QTest::newRow("salesperson, right 3") << SalesReportKind::Salesperson << 3 << QString() << QString() << false;
    // The customer kind needs a customer code.
    QTest::newRow("customer without code") << SalesReportKind::Customer << 1 << QString() << QString() << true;
    // Together with the rows below: 0, -1 and a non-number are refused while 2 passes, so the
    // group id must read as a positive number.
    QTest::newRow("group 0") << SalesReportKind::CustomerGroup << 1 << QString() << u"0"_s << true;
    QTest::newRow("group -1") << SalesReportKind::CustomerGroup << 1 << QString() << u"-1"_s << true;
    QTest::newRow("group A") << SalesReportKind::CustomerGroup << 1 << QString() << u"A"_s << true;
    QTest::newRow("group 2") << SalesReportKind::CustomerGroup << 1 << QString() << u"2"_s << false;
}

void TestSalesReportRequest::refusesWhatCannotBeBuilt()
{
    QFETCH(SalesReportKind, kind);
    QFETCH(int, right);
    QFETCH(QString, customer);
    QFETCH(QString, group);
    QFETCH(bool, refused);
    SalesReportRequest request = requestOf(kind);
    request.viewer.right = right;
    // Every row overwrites both ids. Rows with empty strings therefore also check that bills and
    // salesperson kinds need neither a customer nor a group.
    request.customerId = customer;
    request.groupId = group;
    QCOMPARE(!request.problem().isEmpty(), refused);
}

QTEST_GUILESS_MAIN(TestSalesReportRequest)
#include "tst_sales_report_request.moc"
