/*
 * Builds one establishment's monthly sales tax report from the shop database. build reads the shop
 * heading first, because that step records the shop's own branch and trade id, which the bill and
 * invoice steps need. Each bill of the month is handed to TillDayLines, which turns the bills into
 * till-day lines. Each full tax invoice becomes a line of its own. The two kinds are then merged
 * and ordered by date. Any failing step leaves its message in m_error for build to pass on. dateOf
 * caches parsed date keys across all queries.
 */
#include "salestax/sales_tax_builder.h"

#include "core/doc_number.h"
#include "core/thai_dates.h"
#include "data/database.h"
#include "salestax/establishment.h"
#include "salestax/till_day_lines.h"

#include <QSqlError>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The list of the item-list register that names the shop's branches.
constexpr int BranchList = 16;
// A full tax invoice's VatStatus when it is exempt from VAT.
constexpr int ExemptInvoice = 99;

// One row per bill of the month and establishment, with whether a full tax invoice covers it
// and the sums of its lines without VAT (VatCat other than 1 and 2) and zero-rated (VatCat 3).
// The lines are read only for a bill with goods outside its Vatable, or without a Vatable.
const QString SomeGoodsWithoutVat = u"(o.Vatable IS NULL OR o.Vatable <> o.NetAmount)"_s;
// The count column tells whether any full invoice covers the bill. The CASE leaves both line sums
// null when Vatable equals NetAmount, so lines are summed only when needed. COALESCE files bills
// without a Branch under establishment 0.
const QString BillQuery = u"SELECT o.RefferenceId, o.SaleDate, o.Status, o.SumTotal, o.NetAmount, o.VatTotal, o.Vatable, "
                          "(SELECT COUNT(*) FROM SalePOSINV i WHERE i.ABB_Bill = o.RefferenceId AND i.RefferenceId <> 0), "
                          "CASE WHEN %1 THEN (SELECT SUM(d.TotalAmount) FROM SaleOrderDetails d "
                          "WHERE d.RefferenceId = o.RefferenceId AND COALESCE(d.VatCat, 0) NOT IN (1, 2)) END, "
                          "CASE WHEN %1 THEN (SELECT SUM(d.TotalAmount) FROM SaleOrderDetails d "
                          "WHERE d.RefferenceId = o.RefferenceId AND d.VatCat = 3) END "
                          "FROM SaleOrder o WHERE o.SaleDate BETWEEN ? AND ? AND o.RefferenceId <> 0 "
                          "AND COALESCE(o.Branch, 0) = ?"_s.arg(SomeGoodsWithoutVat);
// Must follow the SELECT's column order above.
enum BillColumn { Number, SaleDate, Status, SumTotal, NetAmount, VatTotal, Vatable, Invoices, NoVatLines, ZeroRatedLines };

// The month's full tax invoices of the establishment: that of the bill they cover, or the
// shop's own when they cover none.
const QString InvoiceQuery = u"SELECT i.RefferenceId, i.SaleDate, i.CustomerId, c.CustomerName, c.AccountCode, c.State2, "
                             "i.VatStatus, i.VatAmount, i.NetAmount "
                             "FROM SalePOSINV i LEFT JOIN SaleOrder o ON o.RefferenceId = i.ABB_Bill AND i.ABB_Bill <> 0 "
                             "LEFT JOIN Customers c ON c.CustomerId = i.CustomerId "
                             "WHERE i.RefferenceId <> 0 AND i.SaleDate BETWEEN ? AND ? AND COALESCE(o.Branch, ?) = ? "
                             "ORDER BY i.RefferenceId"_s;
// Must follow InvoiceQuery's column order.
enum InvoiceColumn { InvoiceNo, InvoiceDate, CustomerId, CustomerName, TaxId, Branch, VatStatus, VatAmount, InvoiceNet };

Money moneyOf(const QSqlQuery &query, int column)
{
    return Money::fromVariant(query.value(column));
}

// A blank trade id gives the generic retail wording; otherwise the POS id is named.
QString tillBuyerName(const QString &tradeId)
{
    const QString id = tradeId.trimmed();
    return id.isEmpty() ? u"ขายปลีก (ใบกำกับภาษีอย่างย่อ)"_s : u"ขายปลีก เครื่อง POS %1"_s.arg(id);
}

// An exempt invoice puts its whole net into exempt, with no VAT. Otherwise value is net minus VAT:
// net 1070 and VAT 70 give 1000. Zero-rated is never set here.
TaxSplit invoiceSplit(const QSqlQuery &query)
{
    TaxSplit split;
    const Money net = moneyOf(query, InvoiceNet);
    if (query.value(VatStatus).toInt() == ExemptInvoice) {
        split.exempt = net;
        return split;
    }
    split.vat = moneyOf(query, VatAmount);
    split.value = net - split.vat;
    return split;
}

// Earlier dates come first; on one date a till-day line goes before a full invoice. Every other
// pair compares false, so stable_sort keeps their incoming order.
bool byDateTillDaysFirst(const SalesTaxLine &a, const SalesTaxLine &b)
{
    if (a.date != b.date)
        return a.date < b.date;
    return a.kind == SalesTaxLine::Kind::TillDay && b.kind == SalesTaxLine::Kind::FullInvoice;
}

} // namespace

SalesTaxBuilder::SalesTaxBuilder(Database &shop)
    : m_shop(shop)
{
}

// error is written only on failure and must then be non-null.
std::optional<SalesTaxReport> SalesTaxBuilder::build(const SalesTaxRequest &request, QString *error)
{
    SalesTaxReport report;
    report.request = request;
    report.heading.monthText = request.monthText();
    report.heading.establishmentText = Establishment::text(request.branch);
    if (!readHeading(report)) {
        *error = m_error;
        return std::nullopt;
    }
    TillDayLines days(tillBuyerName(report.heading.tradeId));
    if (!readBills(request, days) || !readInvoices(report)) {
        *error = m_error;
        return std::nullopt;
    }
    // Till-day lines go ahead of the invoices, which already follow RefferenceId order, so ties
    // within one kind keep those orders through the stable sort.
    report.lines = days.lines(request.config) + report.lines;
    std::stable_sort(report.lines.begin(), report.lines.end(), byDateTillDaysFirst);
    return report;
}

// Uses the row with the highest CompanyNo. With no row, the heading stays empty and m_shopBranch
// keeps its earlier value.
bool SalesTaxBuilder::readHeading(SalesTaxReport &report)
{
    auto shop = m_shop.query(u"SELECT CompanyName, TaxId, TradeId, Branch FROM Company ORDER BY CompanyNo DESC"_s);
    if (!shop)
        return fail();
    SalesTaxHeading &heading = report.heading;
    if (shop->next()) {
        heading.shopName = shop->value(0).toString().trimmed();
        heading.taxId = shop->value(1).toString().trimmed();
        heading.tradeId = shop->value(2).toString().trimmed();
        m_shopBranch = shop->value(3).toInt();
    }
    const auto name = m_shop.scalar(u"SELECT ItemName FROM ItemFile WHERE ItemCode1 = ? AND ItemCode2 = ?"_s,
                                    {BranchList, report.request.branch});
    if (!name)
        return fail();
    const QString branchName = name->toString().trimmed();
    // An unnamed branch in list 16 falls back to the shop's name.
    heading.establishmentName = branchName.isEmpty() ? heading.shopName : branchName;
    return true;
}

bool SalesTaxBuilder::readBills(const SalesTaxRequest &request, TillDayLines &days)
{
    // The month's bounds go in as date keys, the same form SaleDate is compared in.
    auto bills = m_shop.query(BillQuery, {ThaiDates::dateKey(request.firstDay()), ThaiDates::dateKey(request.lastDay()),
                                          request.branch});
    if (!bills)
        return fail();
    while (bills->next()) {
        TaxBill bill;
        bill.number = bills->value(Number).toLongLong();
        bill.date = dateOf(bills->value(SaleDate).toString());
        // The state depends on whether any full invoice covers the bill, on its SumTotal and on
        // its Status.
        bill.state = TaxBill::stateOf(bills->value(Invoices).toLongLong() > 0, moneyOf(*bills, SumTotal),
                                      bills->value(Status).toInt());
        // Only paid bills get a tax split; every other bill reaches TillDayLines with an empty
        // split.
        if (bill.state == TaxBill::State::Paid) {
            const QVariant vatable = bills->value(Vatable);
            // A null Vatable stays nullopt so that ofBill works it out from the lines.
            bill.split = TaxSplit::ofBill({moneyOf(*bills, NetAmount), moneyOf(*bills, VatTotal),
                                           vatable.isNull() ? std::nullopt : std::optional(Money::fromVariant(vatable)),
                                           moneyOf(*bills, NoVatLines), moneyOf(*bills, ZeroRatedLines)});
        }
        days.add(bill);
    }
    // next() also returns false on a read error, so lastError tells the end of rows from a
    // failure.
    if (bills->lastError().isValid()) {
        m_error = bills->lastError().text();
        return false;
    }
    return true;
}

bool SalesTaxBuilder::readInvoices(SalesTaxReport &report)
{
    const SalesTaxRequest &request = report.request;
    auto invoices = m_shop.query(InvoiceQuery, {ThaiDates::dateKey(request.firstDay()),
                                                ThaiDates::dateKey(request.lastDay()), m_shopBranch, request.branch});
    if (!invoices)
        return fail();
    while (invoices->next()) {
        SalesTaxLine line;
        line.kind = SalesTaxLine::Kind::FullInvoice;
        line.date = dateOf(invoices->value(InvoiceDate).toString());
        line.documentText = formatDocNumber(invoices->value(InvoiceNo).toLongLong(), line.date,
                                            DocSeries::FullTaxInvoice, request.config);
        const QString name = invoices->value(CustomerName).toString().trimmed();
        // Without a customer name, the customer id is shown instead.
        line.buyerName = name.isEmpty() ? invoices->value(CustomerId).toString().trimmed() : name;
        line.buyerTaxId = invoices->value(TaxId).toString().trimmed();
        // A branch is shown only for a buyer with a tax id; a blank stored branch counts as "0",
        // the head office.
        if (!line.buyerTaxId.isEmpty()) {
            const QString branch = invoices->value(Branch).toString().trimmed();
            line.buyerBranch = Establishment::textOfStored(branch.isEmpty() ? u"0"_s : branch);
        }
        line.amounts = invoiceSplit(*invoices);
        report.lines << line;
    }
    if (invoices->lastError().isValid()) {
        m_error = invoices->lastError().text();
        return false;
    }
    return true;
}

// Each key is parsed once. A key that fails to parse is cached as an invalid QDate.
QDate SalesTaxBuilder::dateOf(const QString &key)
{
    auto found = m_days.constFind(key);
    if (found == m_days.cend())
        found = m_days.insert(key, ThaiDates::fromDateKey(key).value_or(QDate()));
    return *found;
}

// Copies the database's last error so that build can report it.
bool SalesTaxBuilder::fail()
{
    m_error = m_shop.lastError();
    return false;
}
