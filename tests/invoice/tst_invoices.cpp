/*
 * Exercises the invoice data layer over a sales fixture, once per database engine. It covers draft
 * numbering, the list of bills offered for cover, claiming a bill, customer address lines, and
 * copying a bill's lines into the work database, editing them and saving them back. Drafts come
 * from InvoiceNumbering::draft and stay unstored and unnumbered until InvoiceNumbering::store or
 * CoveredBill::claim writes them. InvoiceLines keeps its rows in the work database and writes to
 * the shop database only on save, so several tests check both sides.
 */
#include "core/thai_dates.h"
#include "data/database.h"
#include "invoice/covered_bill.h"
#include "invoice/invoice_customer.h"
#include "invoice/invoice_lines.h"
#include "invoice/invoice_numbering.h"
#include "invoice/invoice_store.h"
#include "tests/till/sales_fixture.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestInvoices : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void numbering_data();
    void numbering();
    void recentBillsReachThirtyDays_data() { TestDatabase::addEngineRows(); }
    void recentBillsReachThirtyDays();
    void secondInvoiceOfABillIsRefused_data() { TestDatabase::addEngineRows(); }
    void secondInvoiceOfABillIsRefused();
    void customerAddress_data();
    void customerAddress();
    void savingRenumbersLinesAndRewritesTotals_data() { TestDatabase::addEngineRows(); }
    void savingRenumbersLinesAndRewritesTotals();
    void notesAreCutAt25_data() { TestDatabase::addEngineRows(); }
    void notesAreCutAt25();
    void failedSaveLeavesTheBill_data() { TestDatabase::addEngineRows(); }
    void failedSaveLeavesTheBill();
    void linesLeaveTheTillsBillOnScreen_data() { TestDatabase::addEngineRows(); }
    void linesLeaveTheTillsBillOnScreen();
};

namespace {

// 1 March 2024: Buddhist year 2567, invoice numbers 6700001 on.
QDateTime issueTime()
{
    // Every draft and dated bill below is placed relative to this time.
    return SalesFixture::saleTime();
}

bool addInvoice(Database &db, qint64 number, int vatStatus, double vatRate)
{
    // ABB_Bill 0 leaves the invoice without a covered bill; VatStatus and VatRate are what a later
    // draft may copy.
    return db.exec(u"INSERT INTO SalePOSINV (RefferenceId, VatStatus, VatRate, ABB_Bill) VALUES (?, ?, ?, 0)"_s,
                   {number, vatStatus, vatRate});
}

bool addDatedBill(Database &db, qint64 number, QDate date, const QString &customerId = u"000"_s)
{
    // Each bill totals 1070 at VAT rate 7 and stores the same date key as both sale and issue
    // date.
    return db.exec(u"INSERT INTO SaleOrder (RefferenceId, SaleDate, IssueDate, CustomerId, SumTotal, NetAmount, "
                   "PayAmount, VatRate, Saleman, AtTime) VALUES (?, ?, ?, ?, 1070, 1070, 1070, 7, 7, '10:00:00')"_s,
                   {number, ThaiDates::dateKey(date), ThaiDates::dateKey(date), customerId});
}

bool addBillLine(Database &db, qint64 bill, int position, const QString &code, double quantity, double price,
                 int vatCat = 2)
{
    // VatAmount is the VAT share of a VAT-included total, rounded to two places. For example, 2 ×
    // 100 = 200 gives 200 × 7 / 107 = 13.08.
    const double total = quantity * price;
    return db.exec(u"INSERT INTO SaleOrderDetails (RefferenceId, CatId, ProductCode, ProductName, Quantity, UnitPrice, "
                   "TotalAmount, VatCat, VatAmount) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                   {bill, position, code, u"สินค้า "_s + code, quantity, price, total, vatCat,
                    Money::fromDouble(total * 7 / 107).rounded(2).toSqlValue()});
}

// Drafts for employee 7 at the fixture's sale time. A failure is logged and comes back as an empty
// optional, which fails the caller's QVERIFY.
std::optional<NewInvoice> openInvoice(SalesFixture &fixture)
{
    QString error;
    auto opened = InvoiceNumbering::draft(fixture.shop(), 7, issueTime(), &error);
    if (!opened)
        qWarning("%s", qPrintable(error));
    return opened;
}

} // namespace

void TestInvoices::numbering_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QList<qint64>>("present");
    QTest::addColumn<qint64>("expected");
    QTest::addColumn<int>("vatStatus");
    QTest::addColumn<QString>("vatRate");

    // Holds 6700001 to 6700041 inclusive, 41 numbers, so the next one is 6700042.
    QList<qint64> fortyOne;
    for (qint64 n = 6700001; n <= 6700041; ++n)
        fortyOne << n;
    for (const QString &engine : TestDatabase::engines()) {
        const QByteArray e = engine.toUtf8();
        QTest::newRow(e + ": first of the shop") << engine << QList<qint64>{} << qint64(6700001) << 1 << u"7.00"_s;
        // These numbers are higher but carry another year code, so numbering restarts at 6700001.
        // The status 99 and rate 10 that numbering() puts on the last of them are not copied
        // either, so status 1 and rate 7.00 come back.
        QTest::newRow(e + ": first of the year after higher numbers of an earlier year")
            << engine << QList<qint64>{6600001, 6612345} << qint64(6700001) << 1 << u"7.00"_s;
        // Status 99 and rate 10 are the values numbering() writes on the last present invoice, and
        // the new draft copies them.
        QTest::newRow(e + ": 42nd takes the 41st's VAT") << engine << fortyOne << qint64(6700042) << 99
                                                         << u"10.00"_s;
    }
}

void TestInvoices::numbering()
{
    QFETCH(QString, engine);
    QFETCH(QList<qint64>, present);
    SalesFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    // Only the last listed invoice, the highest, gets status 99 and rate 10; the others get 1 and
    // 7.
    for (qint64 number : present) {
        const bool last = number == present.last();
        QVERIFY(addInvoice(fixture.shop(), number, last ? 99 : 1, last ? 10 : 7));
    }
    auto opened = openInvoice(fixture);
    QVERIFY(opened);
    QTEST(opened->expectedNumber, "expected");
    QTEST(opened->header.vatStatus, "vatStatus");
    QTEST(opened->header.vatRate.toString(2), "vatRate");
    // A draft has no number of its own and writes no row, so the count still equals the rows
    // inserted.
    QCOMPARE(opened->header.number, qint64(0));
    QCOMPARE(InvoiceStore(fixture.shop()).count(), qint64(present.size()));

    opened->header.customerId = u"C1"_s;
    QString error;
    // store() gives the draft the expected number and saves the employee, the customer and the
    // issue time's date key with it.
    QCOMPARE(InvoiceNumbering::store(fixture.shop(), opened->header, &error), std::optional(true));
    QTEST(opened->header.number, "expected");
    const auto stored = InvoiceStore(fixture.shop()).load(opened->header.number);
    QVERIFY(stored);
    QCOMPARE(stored->employeeId, qint64(7));
    QCOMPARE(stored->customerId, u"C1"_s);
    QCOMPARE(stored->saleDate, u"2567/03/01"_s);
    QCOMPARE(stored->vatStatus, opened->header.vatStatus);
}

void TestInvoices::recentBillsReachThirtyDays()
{
    QFETCH(QString, engine);
    SalesFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    const QDate issue = issueTime().date();
    // Bills dated 31, 30 and 29 days before the issue day, plus one on it. Only the last two are
    // offered, so a bill 30 days old is already out of reach.
    QVERIFY(addDatedBill(fixture.shop(), 670700001, issue.addDays(-31)));
    QVERIFY(addDatedBill(fixture.shop(), 670700002, issue.addDays(-30)));
    QVERIFY(addDatedBill(fixture.shop(), 670700003, issue.addDays(-29)));
    QVERIFY(addDatedBill(fixture.shop(), 670700004, issue));
    const ListQuery list = CoveredBill::recentBills(issue);
    auto rows = fixture.shop().query(list.sql, list.values);
    QVERIFY(rows);
    QList<qint64> offered;
    QStringList dates;
    while (rows->next()) {
        offered << rows->value(0).toLongLong();
        // Column 1 is the bill date as shown, in day/month/year order, unlike the year-first
        // stored key.
        dates << rows->value(1).toString();
    }
    QCOMPARE(offered, (QList<qint64>{670700003, 670700004}));
    QCOMPARE(dates.last(), u"01/03/2567"_s);
}

void TestInvoices::secondInvoiceOfABillIsRefused()
{
    QFETCH(QString, engine);
    SalesFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    QVERIFY(addDatedBill(fixture.shop(), 670700004, issueTime().date(), u"C1"_s));
    // Both drafts are taken before either is stored, so both are unnumbered and unaware of each
    // other.
    const auto first = openInvoice(fixture);
    const auto second = openInvoice(fixture);
    QVERIFY(first && second);
    InvoiceStore store(fixture.shop());
    InvoiceHeader one = first->header;
    InvoiceHeader two = second->header;
    // Claiming stores the draft, numbers it, and copies the bill's customer and net amount onto
    // it.
    QCOMPARE(CoveredBill::claim(fixture.shop(), one, 670700004, SystemConfig()).status, ClaimOutcome::Status::Claimed);
    QCOMPARE(one.number, qint64(6700001));
    QCOMPARE(one.customerId, u"C1"_s);
    QCOMPARE(one.netAmount.toString(2), u"1070.00"_s);

    // The second claim is refused with a message naming the invoice that already holds the bill.
    const ClaimOutcome refused = CoveredBill::claim(fixture.shop(), two, 670700004, SystemConfig());
    QCOMPARE(refused.status, ClaimOutcome::Status::Refused);
    QVERIFY(refused.refusal->text.contains(u"ได้ออกใบกำกับภาษีเต็มรูปแบบแล้ว"_s));
    QVERIFY(refused.refusal->text.contains(u"6700001"_s));
    QVERIFY(refused.refusal->text.contains(u"...ไม่อนุญาตให้ออกซ้ำ..."_s));
    QCOMPARE(two.abbBill, qint64(0));
    // the refused new invoice stored nothing and left its number to the next
    QCOMPARE(two.number, qint64(0));
    QCOMPARE(store.count(), qint64(1));
    // The refused claim took no number, so the next draft still expects 6700002.
    QCOMPARE(openInvoice(fixture)->expectedNumber, qint64(6700002));

    // the invoice that has the bill may take it again
    QCOMPARE(CoveredBill::claim(fixture.shop(), one, 670700004, SystemConfig()).status, ClaimOutcome::Status::Claimed);
    // the database itself refuses a second link, whoever writes it
    two.customerId = u"C1"_s;
    QString error;
    // Stored directly, outside claim, the second draft gets 6700002 with no bill linked.
    QCOMPARE(InvoiceNumbering::store(fixture.shop(), two, &error), std::optional(true));
    QCOMPARE(two.number, qint64(6700002));
    QVERIFY(!fixture.shop().exec(u"UPDATE SalePOSINV SET ABB_Bill = 670700004 WHERE RefferenceId = ?"_s,
                                 {two.number}));
    // invoices without a bill are many
    QVERIFY(fixture.shop().exec(u"UPDATE SalePOSINV SET ABB_Bill = 0"_s));
}

void TestInvoices::customerAddress_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("taxId");
    QTest::addColumn<QString>("branch");
    QTest::addColumn<QString>("line1");
    QTest::addColumn<QString>("line2");
    QTest::addColumn<QString>("shownTaxId");
    QTest::addColumn<QString>("shownBranch");

    const QString longAddress = u"อาคารสุขใจทาวเวอร์ ชั้น 12 ห้อง 1201 ถนนพหลโยธิน"_s;
    for (const QString &engine : TestDatabase::engines()) {
        const QByteArray e = engine.toUtf8();
        QTest::newRow(e + ": short address, head office")
            << engine << u"12 หมู่ 3"_s << u"0135556001234"_s << u"00000"_s << u"12 หมู่ 3 คลองหนึ่ง"_s
            << u"คลองหลวง ปทุมธานี 12120"_s << u"0135556001234"_s << u"00000"_s;
        QTest::newRow(e + ": long address, branch") << engine << longAddress << u"0135556001234"_s << u"00001"_s
                                                    << longAddress << u" คลองหนึ่ง คลองหลวง ปทุมธานี 12120"_s
                                                    << u"0135556001234"_s << u"00001"_s;
        // An empty tax id shows as "-" and an empty branch as "0".
        QTest::newRow(e + ": no tax id, no branch") << engine << u"12 หมู่ 3"_s << QString() << QString()
                                                    << u"12 หมู่ 3 คลองหนึ่ง"_s << u"คลองหลวง ปทุมธานี 12120"_s
                                                    << u"-"_s << u"0"_s;
    }
}

void TestInvoices::customerAddress()
{
    QFETCH(QString, engine);
    QFETCH(QString, address);
    QFETCH(QString, taxId);
    QFETCH(QString, branch);
    SalesFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    // The tax id goes into AccountCode and the branch into State2, written as NULL when the row
    // leaves them empty.
    QVERIFY(fixture.shop().exec(
        u"INSERT INTO Customers (CustomerId, CustomerName, Address, SubDistrict, DistrictName, ProvinceName, "
        "PostalCode, Phone, AccountCode, State2) VALUES ('C9', 'บริษัท ก', ?, 'คลองหนึ่ง', 'คลองหลวง', 'ปทุมธานี', "
        "'12120', '025551234', ?, ?)"_s,
        {address, taxId.isEmpty() ? QVariant() : QVariant(taxId), branch.isEmpty() ? QVariant() : QVariant(branch)}));
    const auto customer = InvoiceCustomers::load(fixture.shop(), u"C9"_s);
    QVERIFY(customer && customer->found);
    QTEST(customer->addressLine1, "line1");
    QTEST(customer->addressLine2, "line2");
    QTEST(customer->taxId, "shownTaxId");
    QTEST(customer->branch, "shownBranch");
    // The label joins the customer name and the phone with a space.
    QCOMPARE(customer->label(), u"บริษัท ก 025551234"_s);

    // An unknown id still loads, with found false, "-" for tax id and branch, and a fixed label
    // text.
    const auto missing = InvoiceCustomers::load(fixture.shop(), u"NONE"_s);
    QVERIFY(missing && !missing->found);
    QCOMPARE(missing->taxId, u"-"_s);
    QCOMPARE(missing->branch, u"-"_s);
    QCOMPARE(missing->label(), u"ไม่พบชื่อลูกค้า"_s);
}

void TestInvoices::savingRenumbersLinesAndRewritesTotals()
{
    QFETCH(QString, engine);
    SalesFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    // Product A is in the catalog, so its copied line takes the catalog name instead of the one
    // addBillLine wrote.
    QVERIFY(fixture.addProduct(TestProduct(u"A"_s, u"น้ำดื่ม"_s, 100, 2)));
    QVERIFY(addDatedBill(fixture.shop(), 670700004, issueTime().date()));
    // Bill positions 5, 9 and 12 leave gaps that loading closes.
    QVERIFY(addBillLine(fixture.shop(), 670700004, 5, u"A"_s, 2, 100));
    QVERIFY(addBillLine(fixture.shop(), 670700004, 9, u"B"_s, 1, 500));
    QVERIFY(addBillLine(fixture.shop(), 670700004, 12, u"C"_s, 1, 370));
    const auto opened = openInvoice(fixture);
    QVERIFY(opened);
    InvoiceHeader invoice = opened->header;
    QCOMPARE(CoveredBill::claim(fixture.shop(), invoice, 670700004, SystemConfig()).status,
             ClaimOutcome::Status::Claimed);

    InvoiceLines lines(fixture.work());
    // Lines are copied into the work database and tagged with the invoice's number.
    QVERIFY2(lines.loadFromBill(fixture.shop(), 670700004, invoice.number), qPrintable(lines.lastError()));
    auto copied = lines.all();
    QVERIFY(copied);
    QCOMPARE(copied->size(), 3);
    QCOMPARE(copied->at(0).productName, u"น้ำดื่ม"_s);
    // The line from bill position 12 is numbered 3 after loading.
    QCOMPARE(copied->at(2).categoryId, 3);
    QCOMPARE(copied->at(0).refferenceId, invoice.number);

    // Four edits come before saving: B is removed, A's quantity becomes 3, C's product code is
    // blanked directly in the work table, and a line D with SerialNo 10 is inserted there.
    QVERIFY(lines.remove(copied->at(1).serialNo));
    QVERIFY(lines.setQuantity(copied->at(0).serialNo, 3, 7));
    QVERIFY(fixture.work().exec(u"UPDATE TaxInvoiceDetails SET ProductCode = '' WHERE SerialNo = ?"_s,
                                {copied->at(2).serialNo}));
    QVERIFY(fixture.work().exec(u"INSERT INTO TaxInvoiceDetails (SerialNo, ProductCode, TotalAmount, Quantity, "
                                "UnitPrice) VALUES (10, 'D', 40, 1, 40)"_s));
    invoice.remarks = u"ส่งของที่สาขา"_s;
    // The line without a product code is dropped. A at 3 × 100 = 300 plus D at 40 gives 340, and
    // the saved lines are renumbered 1 and 2.
    QVERIFY2(lines.save(fixture.shop(), invoice, 2), qPrintable(lines.lastError()));
    QCOMPARE(invoice.netAmount.toString(2), u"340.00"_s);

    auto saved = fixture.shop().query(u"SELECT CatId, ProductCode, Quantity, TotalAmount FROM SaleOrderDetails "
                                      "WHERE RefferenceId = 670700004 ORDER BY CatId"_s);
    QVERIFY(saved);
    QStringList rows;
    while (saved->next())
        rows << u"%1 %2 %3 %4"_s.arg(saved->value(0).toInt()).arg(saved->value(1).toString())
                    .arg(saved->value(2).toDouble()).arg(Money::fromVariant(saved->value(3)).toString(2));
    // The quantity passes through QString::arg(double), so 3 prints as "3".
    QCOMPARE(rows, (QStringList{u"1 A 3 300.00"_s, u"2 D 1 40.00"_s}));
    auto bill = fixture.shop().query(u"SELECT SumTotal, NetAmount, PayAmount FROM SaleOrder WHERE RefferenceId = 670700004"_s);
    QVERIFY(bill && bill->next());
    // SumTotal, NetAmount and PayAmount of the bill all take the new 340.
    QCOMPARE(Money::fromVariant(bill->value(0)).toString(2), u"340.00"_s);
    QCOMPARE(Money::fromVariant(bill->value(1)).toString(2), u"340.00"_s);
    QCOMPARE(Money::fromVariant(bill->value(2)).toString(2), u"340.00"_s);
    QCOMPARE(InvoiceStore(fixture.shop()).load(invoice.number)->remarks, u"ส่งของที่สาขา"_s);
}

void TestInvoices::notesAreCutAt25()
{
    QFETCH(QString, engine);
    SalesFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    QVERIFY(addDatedBill(fixture.shop(), 670700004, issueTime().date()));
    QVERIFY(addBillLine(fixture.shop(), 670700004, 1, u"A"_s, 1, 1070));
    InvoiceLines lines(fixture.work());
    // The invoice number is passed directly; loading lines needs no stored draft or claim.
    QVERIFY(lines.loadFromBill(fixture.shop(), 670700004, 6700001));
    const int serial = lines.all()->first().serialNo;
    // Starts as true, so the first call must set it to false.
    bool cut = true;
    QVERIFY(lines.setNote(serial, u"ส่งภายในวันที่ 5"_s, &cut));
    QVERIFY(!cut);
    // Longer than 25 characters, so the note is kept in the model field cut to its first 25, and
    // cut is set.
    QVERIFY(lines.setNote(serial, u"หมายเหตุยาวเกินยี่สิบห้าตัวอักษรแน่นอน"_s, &cut));
    QVERIFY(cut);
    QCOMPARE(lines.all()->first().model, u"หมายเหตุยาวเกินยี่สิบห้าตัวอักษรแน่นอน"_s.left(25));
}

void TestInvoices::failedSaveLeavesTheBill()
{
    QFETCH(QString, engine);
    SalesFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    QVERIFY(addDatedBill(fixture.shop(), 670700004, issueTime().date()));
    QVERIFY(addBillLine(fixture.shop(), 670700004, 1, u"A"_s, 1, 1000));
    QVERIFY(addBillLine(fixture.shop(), 670700004, 2, u"B"_s, 1, 70));
    InvoiceLines lines(fixture.work());
    QVERIFY(lines.loadFromBill(fixture.shop(), 670700004, 6700001));
    // One of the two lines is removed, so a save would have to rewrite the bill's lines.
    QVERIFY(lines.remove(lines.all()->first().serialNo));
    InvoiceHeader invoice;
    invoice.number = 6700001;
    invoice.abbBill = 670700004;
    // the bill's totals cannot be written: nothing of the save may stay
    QVERIFY(fixture.shop().exec(u"ALTER TABLE SaleOrder RENAME TO SaleOrderGone"_s));
    // With SaleOrder renamed away, writing the bill's totals fails and save() reports it.
    QVERIFY(!lines.save(fixture.shop(), invoice, 2));
    QVERIFY(!lines.lastError().isEmpty());
    // Two rows remain, so the removal was not written either.
    QCOMPARE(fixture.shop().scalar(u"SELECT COUNT(*) FROM SaleOrderDetails WHERE RefferenceId = 670700004"_s)
                 ->toInt(),
             2);
}

// The invoice's lines are kept apart from the lines of the bill on the till's screen.
void TestInvoices::linesLeaveTheTillsBillOnScreen()
{
    QFETCH(QString, engine);
    SalesFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    QVERIFY(addDatedBill(fixture.shop(), 670700004, issueTime().date()));
    QVERIFY(addBillLine(fixture.shop(), 670700004, 1, u"A"_s, 1, 1070));
    // A row of bill 900 in the work database's SaleOrderDetails, which handling the invoice lines
    // must leave alone.
    QVERIFY(fixture.work().exec(
        u"INSERT INTO SaleOrderDetails (RefferenceId, SerialNo, ProductCode) VALUES (900, 1, 'TILL')"_s));
    InvoiceLines lines(fixture.work());
    QVERIFY2(lines.loadFromBill(fixture.shop(), 670700004, 6700001), qPrintable(lines.lastError()));
    QVERIFY(lines.setQuantity(lines.all()->first().serialNo, 2, 7));
    QCOMPARE(lines.all()->size(), 1);
    // The invoice lines live in InvoiceLines::WorkTable, which holds just the one copied line.
    QCOMPARE(fixture.work().rowCount(InvoiceLines::WorkTable).value_or(0), 1);
    // clear() empties only that table, and the bill 900 row stays the only row in
    // SaleOrderDetails.
    QVERIFY(lines.clear());
    QCOMPARE(fixture.work().scalar(u"SELECT ProductCode FROM SaleOrderDetails"_s)->toString(), u"TILL"_s);
    QCOMPARE(fixture.work().rowCount(u"SaleOrderDetails"_s).value_or(0), 1);
}

QTEST_GUILESS_MAIN(TestInvoices)
#include "tst_invoices.moc"
