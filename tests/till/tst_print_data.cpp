/*
 * Runs PrintData::prepare on a real work database, once per engine TestDatabase offers, and reads
 * back the SaleOrder header row and the SaleOrderDetails lines it writes. Each test opens a
 * PaymentFixture on the fetched engine, sells test products, may save or settle the bill, and then
 * builds a PrintRequest from the fixture's session and context with requestFor before preparing.
 * The header is read into a map keyed by lower-cased column names, and the lines are read as short
 * strings, so checks compare plain values. The last test also renders the PayBill report, paints
 * it at printer resolution and reads its QR code back.
 */
#include "core/amount_words.h"
#include "core/doc_number.h"
#include "data/database.h"
#include "printing/report_page_painter.h"
#include "printing/report_renderer.h"
#include "promptpay/qr_image.h"
#include "tests/promptpay/qr_reader.h"
#include "tests/till/payment_fixture.h"
#include "till/print_data.h"
#include "till/promptpay_charge.h"
#include "till/settlement.h"

#include <QPainter>
#include <QSqlRecord>
#include <QTest>

using namespace Qt::StringLiterals;

class TestPrintData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void laysLinesOutInPages_data();
    void laysLinesOutInPages();
    // addEngineRows supplies the engine column that the slot fetches first to open its fixture.
    void fillsHeaderOfCashSale_data() { TestDatabase::addEngineRows(); }
    void fillsHeaderOfCashSale();
    void creditSalePrintsCreditHeader_data() { TestDatabase::addEngineRows(); }
    void creditSalePrintsCreditHeader();
    void printsSoldSerialNumbers_data() { TestDatabase::addEngineRows(); }
    void printsSoldSerialNumbers();
    void billBeforePaymentCarriesItsCode_data() { TestDatabase::addEngineRows(); }
    void billBeforePaymentCarriesItsCode();
};

namespace {

// Uses the fixture's own conversion so expected amounts match the amounts the fixture sells at.
Money baht(double amount)
{
    return PaymentFixture::baht(amount);
}

// Copies the bill header and totals as they are at the moment of the call, so it must come after
// any saving or settling the test wants printed; companyNo is fixed at 1 and perPage defaults to
// 15.
PrintRequest requestFor(PaymentFixture &fixture, const PaymentState &payment, int perPage = 15)
{
    PrintRequest request;
    request.bill = fixture.session().header();
    request.totals = fixture.session().totals();
    request.payment = payment;
    request.employeeId = fixture.context().employeeId;
    request.employeeName = fixture.context().employeeName;
    request.companyNo = 1;
    request.perPage = perPage;
    return request;
}

// Returns an empty map when the query fails or SaleOrder has no row; keys are lower-cased so
// checks do not depend on how an engine reports column names.
QVariantMap printHeader(Database &work)
{
    auto rows = work.query(u"SELECT * FROM SaleOrder"_s);
    QVariantMap header;
    if (!rows || !rows->next())
        return header;
    const QSqlRecord record = rows->record();
    for (int column = 0; column < record.count(); ++column)
        header.insert(record.fieldName(column).toLower(), rows->value(column));
    // A second row is flagged rather than read, so tests can check that prepare leaves exactly one
    // header.
    if (rows->next())
        header.insert(u"extra row"_s, true);
    return header;
}

// Line number, page, Remarks and SN3 of every print line.
QStringList printLines(Database &work)
{
    // Each line becomes "serial pPage code [Remarks] [SN3]", ordered by SerialNo, so one list
    // comparison checks numbering, paging and serial texts together.
    auto rows = work.query(u"SELECT SerialNo, PageNo, ProductCode, Remarks, SN3 FROM SaleOrderDetails "
                           "ORDER BY SerialNo"_s);
    QStringList lines;
    while (rows && rows->next()) {
        lines << u"%1 p%2 %3 [%4] [%5]"_s.arg(rows->value(0).toString(), rows->value(1).toString(),
                                              rows->value(2).toString(), rows->value(3).toString(),
                                              rows->value(4).toString());
    }
    return lines;
}

// Adds and sells products priced 10 one by one, returning false at the first product that cannot
// be added or sold.
bool sellLines(PaymentFixture &fixture, int count)
{
    for (int line = 1; line <= count; ++line) {
        const QString code = u"L%1"_s.arg(line, 2, 10, QChar(u'0'));
        if (!fixture.sales().addProduct(TestProduct(code, u"สินค้า "_s + code, 10)) || !fixture.sell(code))
            return false;
    }
    return true;
}

} // namespace

// The lines column counts lines left after the deletion in the test; the third row shows a perPage
// of 2 taken as 5, so six lines fill page 1 with five and put the sixth on page 2.
void TestPrintData::laysLinesOutInPages_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("perPage");
    QTest::addColumn<QList<int>>("pages");

    for (const QString &engine : TestDatabase::engines()) {
        QTest::addRow("%s 16 lines at 15", qPrintable(engine))
            << engine << 16 << 15 << QList<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2};
        QTest::addRow("%s 5 lines at 5", qPrintable(engine)) << engine << 5 << 5 << QList<int>{1, 1, 1, 1, 1};
        QTest::addRow("%s 6 lines at 2 taken as 5", qPrintable(engine))
            << engine << 6 << 2 << QList<int>{1, 1, 1, 1, 1, 2};
    }
}

void TestPrintData::laysLinesOutInPages()
{
    QFETCH(QString, engine);
    QFETCH(int, lines);
    QFETCH(int, perPage);
    QFETCH(QList<int>, pages);
    PaymentFixture fixture(engine);
    QVERIFY2(fixture.isReady() && sellLines(fixture, lines + 1), qPrintable(fixture.error()));
    // A deleted line leaves a gap in the numbers that printing closes.
    QString error;
    QVERIFY2(fixture.session().deleteLine(2, &error), qPrintable(error));

    QVERIFY2(PrintData::prepare(fixture.work(), fixture.shop(), requestFor(fixture, PaymentState(), perPage), &error),
             qPrintable(error));
    // After prepare, SerialNo must run from 1 to the number of lines with no gap left by the
    // deleted line.
    auto rows = fixture.work().query(u"SELECT SerialNo, PageNo, ProductCode FROM SaleOrderDetails ORDER BY SerialNo"_s);
    QVERIFY(rows);
    QList<int> numbers;
    QList<int> printedPages;
    while (rows->next()) {
        numbers << rows->value(0).toInt();
        printedPages << rows->value(1).toInt();
    }
    QList<int> expectedNumbers;
    for (int line = 1; line <= lines; ++line)
        expectedNumbers << line;
    QCOMPARE(numbers, expectedNumbers);
    QCOMPARE(printedPages, pages);
}

// Sells two products, sets a 5 % discount, saves the bill, settles it in cash with 500 received,
// and then checks each header field prepare writes.
void TestPrintData::fillsHeaderOfCashSale()
{
    QFETCH(QString, engine);
    PaymentFixture fixture(engine);
    QVERIFY2(fixture.isReady() && fixture.sell(u"P107"_s) && fixture.sell(u"P100"_s), qPrintable(fixture.error()));
    QString error;
    QVERIFY2(fixture.session().setDiscountRate(baht(5), &error), qPrintable(error));
    QVERIFY2(fixture.session().saveBill(&error), qPrintable(error));
    // The remark is set on the header after saving and is expected to come out as note1.
    BillHeader &bill = fixture.session().editableHeader();
    bill.remarks = u"ส่งของบ่าย"_s;
    PaymentState payment = PaymentState::forShownBill(bill);
    // The sale must settle with no credit shown before printing; settleCash fills payment with the
    // cash received.
    QCOMPARE(Settlement(fixture.shop()).settleCash(bill, payment, baht(500), {}, u"สมชาย"_s).status,
             SettlementOutcome::Status::Settled);

    // Built after settling so the request carries the received cash, and so cash and change can be
    // checked.
    PrintRequest request = requestFor(fixture, payment);
    request.buyerName = u"คุณลูกค้า"_s;
    request.customer.contactName = u"คุณแดง"_s;
    // With a state2 of "-" and no account code, both taxid and branch are expected as "-".
    request.customer.state2 = u"-"_s;
    QVERIFY2(PrintData::prepare(fixture.work(), fixture.shop(), request, &error), qPrintable(error));

    const QVariantMap header = printHeader(fixture.work());
    QVERIFY(!header.contains(u"extra row"_s));
    // Lines of 107 and 100 (VAT on top) sum to 207 before the discount of 5 %.
    const Money net = bill.netAmount;
    QCOMPARE(header.value(u"refferenceid"_s).toLongLong(), fixture.billNumber());
    QCOMPARE(header.value(u"header"_s).toString(), u"เงินสด / CASH"_s);
    QCOMPARE(header.value(u"discounttxt"_s).toString(), u"ส่วนลด 5 %"_s);
    QCOMPARE(header.value(u"vattext"_s).toString(), u"7 %"_s);
    QCOMPARE(Money::fromVariant(header.value(u"finaltotal"_s)), net);
    QCOMPARE(header.value(u"amounttext"_s).toString(), AmountWords::thai(net));
    QCOMPARE(Money::fromVariant(header.value(u"cash"_s)), baht(500));
    QCOMPARE(Money::fromVariant(header.value(u"change"_s)), baht(500) - net);
    // sumtotal is the 207 before the discount, while finaltotal and the amount in words use the
    // net after it.
    QCOMPARE(Money::fromVariant(header.value(u"sumtotal"_s)), baht(207));
    QCOMPARE(Money::fromVariant(header.value(u"discount"_s)), fixture.session().totals().discount);
    QCOMPARE(Money::fromVariant(header.value(u"vatableamt"_s)), baht(100));
    QCOMPARE(header.value(u"issuedate"_s).toString(), u"01/03/2567"_s);
    QCOMPARE(header.value(u"purchasedate"_s).toString(), u"1 มีนาคม 2567"_s);
    QCOMPARE(header.value(u"txtid"_s).toString(),
             formatDocNumber(fixture.billNumber(), QDate(2024, 3, 1), 14, request.config));
    QCOMPARE(header.value(u"remarks"_s).toString(), payment.paymentNote);
    QCOMPARE(header.value(u"note1"_s).toString(), u"ส่งของบ่าย"_s);
    QCOMPARE(header.value(u"termofpayment"_s).toString(), u"สมชาย ใจดี"_s);
    QCOMPARE(header.value(u"employeeid"_s).toString(), u"7"_s);
    QCOMPARE(header.value(u"spare4"_s).toString(), u"คุณลูกค้า"_s);
    QCOMPARE(header.value(u"reffman"_s).toString(), u"คุณแดง"_s);
    QCOMPARE(header.value(u"taxid"_s).toString(), u"-"_s);
    QCOMPARE(header.value(u"groupid"_s).toLongLong(), 0);
    QCOMPARE(header.value(u"branch"_s).toString(), u"-"_s);
    // A walk-in bill prints 0.00 in spare1, where a credit sale prints the credit limit.
    QCOMPARE(header.value(u"spare1"_s).toString(), u"0.00"_s);
}

// A member with 700 of credit remaining buys for 107 with nothing received, so the sale settles on
// credit and the header shows the credit heading with no cash.
void TestPrintData::creditSalePrintsCreditHeader()
{
    QFETCH(QString, engine);
    PaymentFixture fixture(engine);
    const TestMember member{u"C1"_s, u"ร้านป้าแดง"_s, 1000, 300, {}, u"30 วัน"_s, 0};
    QVERIFY2(fixture.isReady() && fixture.addMember(member) && fixture.sell(u"P107"_s), qPrintable(fixture.error()));
    BillHeader &bill = fixture.session().editableHeader();
    bill.customerId = member.id;
    bill.dueDate = u"2567/03/31"_s;
    const CustomerCredit shown{baht(1000), baht(300), baht(700)};
    PaymentState payment = PaymentState::forShownBill(bill);
    const SettlementOutcome outcome = Settlement(fixture.shop()).settleCash(bill, payment, Money(), shown, u"สมชาย"_s);
    QCOMPARE(outcome.status, SettlementOutcome::Status::Settled);

    PrintRequest request = requestFor(fixture, payment);
    request.customer.customerName = member.name;
    // A settled credit sale carries the credit as it stands after this bill, which prepare prints.
    request.customer.credit = *outcome.credit;
    QString error;
    QVERIFY2(PrintData::prepare(fixture.work(), fixture.shop(), request, &error), qPrintable(error));
    const QVariantMap header = printHeader(fixture.work());
    QCOMPARE(header.value(u"header"_s).toString(), u"เงินเชื่อ / CREDIT"_s);
    QCOMPARE(Money::fromVariant(header.value(u"cash"_s)), Money());
    QCOMPARE(header.value(u"requiredate"_s).toString(), u"31/03/2567"_s);
    QCOMPARE(header.value(u"spare1"_s).toString(), u"1,000.00"_s);
    // The remaining credit after this bill is 700 − 107 = 593.
    QCOMPARE(header.value(u"spare2"_s).toString(), u"593.00"_s);
    QCOMPARE(header.value(u"customername"_s).toString(), member.name);
}

// Two units of P107 and one of P40 are sold; serials A2 and A1 belong to this bill and B9 to
// another bill, and ProductSerial rows A2, A1 and A3 name this bill as their sale.
void TestPrintData::printsSoldSerialNumbers()
{
    QFETCH(QString, engine);
    PaymentFixture fixture(engine);
    QVERIFY2(fixture.isReady() && fixture.sell(u"P107"_s, 2) && fixture.sell(u"P40"_s), qPrintable(fixture.error()));
    const qint64 bill = fixture.billNumber();
    QVERIFY2(fixture.addSerial(u"P107"_s, u"A2"_s, 11, bill) && fixture.addSerial(u"P107"_s, u"A1"_s, 11, bill)
                 && fixture.addSerial(u"P107"_s, u"B9"_s, 11, 660500003),
             qPrintable(fixture.error()));
    QVERIFY(fixture.work().exec(u"INSERT INTO ProductSerial (ProductCode, SerialNo, Sale) VALUES "
                                "('P107', 'A2', ?), ('P107', 'A1', ?), ('P107', 'A3', ?)"_s,
                                {bill, bill, bill}));

    QString error;
    QVERIFY2(PrintData::prepare(fixture.work(), fixture.shop(), requestFor(fixture, PaymentState()), &error),
             qPrintable(error));
    // Remarks lists only this bill's serials, sorted as A1, A2, and leaves out B9; SN3 lists the
    // ProductSerial rows, and a line without serials prints empty brackets.
    QCOMPARE(printLines(fixture.work()),
             (QStringList{u"1 p1 P107 [A1, A2] [A1, A2, A3]"_s, u"2 p1 P40 [] []"_s}));
}

// The bill handed over before payment, drawn as the printer would at 203 dpi, shows a code that a
// QR reader takes for the bill's net amount.
void TestPrintData::billBeforePaymentCarriesItsCode()
{
    QFETCH(QString, engine);
    PaymentFixture fixture(engine);
    QVERIFY2(fixture.isReady() && fixture.sell(u"P107"_s), qPrintable(fixture.error()));
    QString error;
    QVERIFY2(fixture.session().saveBill(&error), qPrintable(error));
    // Receiver kind and id are the inputs forBill builds the payload from.
    const PromptPayReceiver receiver{PromptPayReceiver::Kind::NationalId, u"0107544000108"_s};
    // The charge is built from the saved header, so its amount is the bill's net; it is empty,
    // with an error, when no charge can be offered.
    const std::optional<PromptPayCharge> charge =
        PromptPayCharge::forBill(receiver, fixture.session().header(), &error);
    QVERIFY2(charge, qPrintable(error));
    PrintRequest request = requestFor(fixture, PaymentState::forShownBill(fixture.session().header()));
    // The QR image encodes the payload's Latin-1 bytes and reaches the report through the request.
    request.payCode = QrImage::png(charge->payload.toLatin1());
    QVERIFY2(PrintData::prepare(fixture.work(), fixture.shop(), request, &error), qPrintable(error));
    // A bill printed before payment, with an unpaid payment state, gets the statement heading
    // rather than the cash or credit heading.
    QCOMPARE(printHeader(fixture.work()).value(u"header"_s).toString(), u"ใบแจ้งยอด"_s);

    // Renders the PayBill template from what prepare wrote to the work database; the whole bill
    // must fit on one page.
    const auto document = ReportRenderer::render(QStringLiteral(OMBRA_TEMPLATE_DIR "/PayBill.rpt"), fixture.work(), &error);
    QVERIFY2(document, qPrintable(error));
    QCOMPARE(document->pages.size(), 1);
    // 203 dots per inch over 25.4 mm per inch gives about 7.99 dots per millimetre, so a page 80
    // mm wide becomes 639 pixels.
    constexpr double DotsPerMm = 203 / 25.4;
    const ReportPage &page = document->pages.constFirst();
    QImage paper(qRound(page.sizeMm.width() * DotsPerMm), qRound(page.sizeMm.height() * DotsPerMm),
                 QImage::Format_RGB32);
    // Setting the resolution to the same value in dots per metre lets the painter place
    // millimetres on the same pixels the image was sized with.
    paper.setDotsPerMeterX(qRound(DotsPerMm * 1000));
    paper.setDotsPerMeterY(qRound(DotsPerMm * 1000));
    // The image starts with undefined contents, and the QR reader needs a white background.
    paper.fill(Qt::white);
    QPainter painter(&paper);
    ReportPagePainter::paint(painter, page);
    // Ending the painter finishes drawing before the image is read.
    painter.end();

    // Exactly one code must be found, and it must read back as the payload itself.
    const QStringList read = qrTextsIn(paper);
    QCOMPARE(read, QStringList{charge->payload});
    QVERIFY2(read.constFirst().contains(u"5406107.00"_s), qPrintable(read.constFirst()));
}

// QTEST_MAIN provides the GUI application object that painting the report page onto a QImage
// needs.
QTEST_MAIN(TestPrintData)
#include "tst_print_data.moc"
