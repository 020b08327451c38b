/*
 * Builds a test shop on a given database engine and fills it with one month of bills, bill lines
 * and full tax invoices for the output-tax tests. The constructor opens the shop, creates its
 * tables through TestShop and then loads the month, and isReady and error report how that went.
 * Every insert goes through exec, which copies the database's last error into m_error, so a failed
 * add leaves its reason behind. addBill, addLine and addInvoice are public, so tests can add rows
 * to the month after construction.
 */
#include "tests/salestax/sales_tax_fixture.h"

#include "core/money.h"
#include "tests/testutil/test_shop.h"

using namespace Qt::StringLiterals;

namespace {

// Amount columns are bound as the text that Money::toString(4) makes of the baht, not as raw
// doubles.
QString amount(double baht)
{
    return Money::fromDouble(baht).toString(4);
}

} // namespace

SalesTaxFixture::SalesTaxFixture(const QString &engine)
    : m_shop(engine)
{
    // If the shop did not open, m_ready stays false and the shop's error is kept; no tables are
    // created.
    if (!m_shop.isOpen()) {
        m_error = m_shop.error();
        return;
    }
    // The && runs addMonth only after the tables exist. Either failure leaves m_ready false with
    // m_error set.
    m_ready = TestShop::create(m_shop.db(), &m_error) && addMonth();
}

SalesTaxRequest SalesTaxFixture::request(int branch)
{
    // Any date in the month selects that month. The docRows entry under key 7 gives the numbering
    // the tests expect, IV67/0001 for invoice 1.
    SalesTaxRequest request = SalesTaxRequest::ofDate(QDate(2024, 3, 15), branch);
    request.config.docRows.insert(7, {7, u"IV"_s, u"/"_s});
    return request;
}

bool SalesTaxFixture::exec(const QString &sql, const QVariantList &values)
{
    if (shop().exec(sql, values))
        return true;
    // The error is kept so that isReady callers and QVERIFY2 messages can show why the statement
    // failed.
    m_error = shop().lastError();
    return false;
}

bool SalesTaxFixture::addBill(const TaxTestBill &bill)
{
    // Only paid bills (status 2) record a pay amount; open, voided and on-credit bills store 0.
    const QVariant paid = bill.status == 2 ? QVariant(amount(bill.netAmount)) : QVariant(amount(0));
    // The employee id comes from the bill series: 670200001 / 100000 = 6702, and % 100 gives 2.
    // The sale date fills the issue, require and sale dates alike. Customer, VAT rate, VAT status
    // and category are fixed for every bill.
    return exec(u"INSERT INTO SaleOrder (RefferenceId, IssueDate, RequireDate, SaleDate, AtTime, EmployeeId, CustomerId, "
                "Status, Payby, SumTotal, Discount, VatRate, VatStatus, VatTotal, Vatable, NetAmount, PayAmount, Branch, "
                "SaleCategory) VALUES (?, ?, ?, ?, ?, ?, '000', ?, ?, ?, ?, 7, 2, ?, ?, ?, ?, ?, 8)"_s,
                {bill.number, bill.saleDate, bill.saleDate, bill.saleDate, bill.atTime, bill.number / 100000 % 100,
                 bill.status, bill.payby, amount(bill.sumTotal), amount(bill.discount), amount(bill.vatTotal),
                 amount(bill.vatable), amount(bill.netAmount), paid, bill.branch});
}

bool SalesTaxFixture::addLine(const TaxTestLine &line)
{
    // Quantity is 1, so the unit price and the line total are the same amount.
    return exec(u"INSERT INTO SaleOrderDetails (RefferenceId, ProductCode, Quantity, UnitPrice, TotalAmount, VatCat, CatId) "
                "VALUES (?, ?, 1, ?, ?, ?, 1)"_s,
                {line.bill, line.productCode, line.totalAmount, line.totalAmount, line.vatCat});
}

bool SalesTaxFixture::addInvoice(const TaxTestInvoice &invoice)
{
    // One amount fills the sum, net and pay totals, and the issue date repeats the sale date.
    return exec(u"INSERT INTO SalePOSINV (RefferenceId, ABB_Bill, CustomerId, SaleDate, IssueDate, VatRate, VatStatus, "
                "VatAmount, SumTotal, NetAmount, PayAmount, Status) VALUES (?, ?, ?, ?, ?, 7, ?, ?, ?, ?, ?, 0)"_s,
                {invoice.number, invoice.coveredBill, invoice.customerId, invoice.saleDate, invoice.saleDate,
                 invoice.vatStatus, amount(invoice.vatAmount), amount(invoice.netAmount), amount(invoice.netAmount),
                 amount(invoice.netAmount)});
}

bool SalesTaxFixture::addMonth()
{
    // Company is emptied first so the shop has a single company row, the head office (Branch 0).
    // The ItemFile row names branch 1. The three customers cover three buyer cases: a tax id with
    // State2 "0" shows as head office, no tax id shows blank columns, and State2 "3" shows as
    // branch 00003.
    if (!exec(u"DELETE FROM Company"_s, {})
        || !exec(u"INSERT INTO Company (CompanyNo, CompanyName, TaxId, TradeId, Branch) VALUES (1, ?, ?, ?, 0)"_s,
                 {u"ร้านภาษีดี"_s, u"0105551234567"_s, u"E123456789"_s})
        || !exec(u"INSERT INTO ItemFile (ItemCode1, ItemCode2, ItemName) VALUES (16, 1, ?)"_s, {u"สาขาท่าแพ"_s})
        || !exec(u"INSERT INTO Customers (CustomerId, CustomerName, AccountCode, State2) VALUES (?, ?, ?, ?)"_s,
                 {u"C1"_s, u"บริษัท ตัวอย่าง จำกัด"_s, u"0105560000001"_s, u"0"_s})
        || !exec(u"INSERT INTO Customers (CustomerId, CustomerName, AccountCode, State2) VALUES (?, ?, ?, ?)"_s,
                 {u"C2"_s, u"นายไม่มี เลขภาษี"_s, QString(), QString()})
        || !exec(u"INSERT INTO Customers (CustomerId, CustomerName, AccountCode, State2) VALUES (?, ?, ?, ?)"_s,
                 {u"C3"_s, u"ห้างหุ้นส่วน สาขา"_s, u"0103550000002"_s, u"3"_s}))
        return false;
    // Fields in order are number, date key, time, status, payby, sum, discount, VAT, vatable, net
    // and branch. In 670200006 the 15 discount comes off the 100 of VAT-added goods, which leaves
    // 85 plus 5.95 VAT beside the 50 exempt, 140.95 in all. The voided 670200004 carries only
    // zeros.
    const QList<TaxTestBill> bills{
        // till 6702, 1 March: included, added, replaced, voided, on credit, exempt with a discount
        {670200001, u"2567/03/01"_s, u"10:00:00"_s, 2, 0, 107, 0, 7, 107, 107},
        {670200002, u"2567/03/01"_s, u"11:00:00"_s, 2, 0, 100, 0, 7, 107, 107},
        {670200003, u"2567/03/01"_s, u"12:00:00"_s, 2, 0, 214, 0, 14, 214, 214},
        {670200004, u"2567/03/01"_s, u"13:00:00"_s, 0, 0, 0, 0, 0, 0, 0},
        {670200005, u"2567/03/01"_s, u"14:00:00"_s, 0, 2, 53.5, 0, 3.5, 53.5, 53.5},
        {670200006, u"2567/03/01"_s, u"15:00:00"_s, 2, 0, 150, 15, 5.95, 90.95, 140.95},
        // exactly at midnight: the day it was rung up on
        {670200007, u"2567/03/02"_s, u"00:00:00"_s, 2, 1, 50.7, 0, 0.7, 10.7, 50.7},
        {670200008, u"2567/03/31"_s, u"23:59:59"_s, 2, 3, 21.4, 0, 1.4, 21.4, 21.4},
        // the months around it
        {670200009, u"2567/04/01"_s, u"00:00:00"_s, 2, 0, 1070, 0, 70, 1070, 1070},
        {670100099, u"2567/02/29"_s, u"23:59:59"_s, 2, 0, 1070, 0, 70, 1070, 1070},
        // till 6703: 670300002 was deleted
        {670300001, u"2567/03/01"_s, u"09:00:00"_s, 2, 0, 1070, 0, 70, 1070, 1070},
        {670300003, u"2567/03/01"_s, u"18:00:00"_s, 2, 0, 0.1, 0, 0.01, 0.11, 0.11},
        {670300004, u"2567/03/02"_s, u"08:00:00"_s, 2, 0, 30, 0, 0, 0, 30},
        // branch 1, replaced by a full invoice
        {670300005, u"2567/03/02"_s, u"09:00:00"_s, 2, 0, 107, 0, 7, 107, 107, 1},
    };
    // Fields are bill, product code, amount and VAT kind. The kinds are what let the report divide
    // each bill into value, zero-rated and exempt parts. 670200004 has no lines.
    const QList<TaxTestLine> lines{
        {670200001, u"INCL"_s, 107, 2},     {670200002, u"ADDED"_s, 100, 1},   {670200003, u"INCL"_s, 214, 2},
        {670200005, u"INCL"_s, 53.5, 2},    {670200006, u"FREE"_s, 50, 0},     {670200006, u"ADDED"_s, 100, 1},
        {670200007, u"ZERO"_s, 40, 3},      {670200007, u"INCL"_s, 10.7, 2},   {670200008, u"INCL"_s, 21.4, 2},
        {670200009, u"INCL"_s, 1070, 2},    {670100099, u"INCL"_s, 1070, 2},   {670300001, u"INCL"_s, 1070, 2},
        {670300003, u"ADDED"_s, 0.1, 1},    {670300004, u"FREE"_s, 30, 0},     {670300005, u"INCL"_s, 107, 2},
    };
    // Fields are number, covered bill, date key, customer, VAT status, VAT and net. Invoice 1
    // replaces 670200003 and invoice 3 replaces the branch-1 bill. Invoice 2 covers no bill and
    // carries no VAT, so the report shows its 500 as exempt. Invoice 4 falls in the following
    // month.
    const QList<TaxTestInvoice> invoices{
        {1, 670200003, u"2567/03/05"_s, u"C1"_s, 1, 14, 214},
        {2, 0, u"2567/03/20"_s, u"C2"_s, 99, 0, 500},
        {3, 670300005, u"2567/03/02"_s, u"C3"_s, 1, 7, 107},
        {4, 0, u"2567/04/02"_s, u"C1"_s, 1, 7, 107},
    };
    // Bills go in first, then lines, then invoices. The first failed insert stops the load, with
    // m_error already set by exec.
    for (const TaxTestBill &bill : bills) {
        if (!addBill(bill))
            return false;
    }
    for (const TaxTestLine &line : lines) {
        if (!addLine(line))
            return false;
    }
    for (const TaxTestInvoice &invoice : invoices) {
        if (!addInvoice(invoice))
            return false;
    }
    return true;
}
