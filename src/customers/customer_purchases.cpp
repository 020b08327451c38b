/*
 * Copies one customer's bills of a sale-date range from the shop database into the work table
 * CustomerHistory and, for the Details depth, their lines into CustomerHistoryDetails, counting
 * the bills and summing their net amounts. fill loads the system config and then, inside one
 * work-database transaction, empties both tables and hands the reads and writes to a HistoryCopy.
 * HistoryCopy writes the bills first through a BulkInserter and remembers each bill's document
 * number and date text, and the lines then copy those texts from it. Last, every history row gets
 * the caption built from the counted totals. Both queries bind the same three values from
 * rangeValues, with the customer first.
 */
#include "customers/customer_purchases.h"

#include "core/amount_words.h"
#include "core/doc_number.h"
#include "core/number_format.h"
#include "core/thai_dates.h"
#include "customers/printed_address.h"
#include "data/bulk_inserter.h"
#include "data/copy_finish.h"
#include "data/database.h"
#include "data/in_transaction.h"
#include "data/system_config_loader.h"
#include "sale/line_arithmetic.h"

#include <QHash>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace {

// Few rows per statement: binding cost grows faster than the number of placeholders.
constexpr int RowsPerStatement = 20;
// A bill's VatStatus when its prices include VAT, and the VAT kinds of the VAT routine.
constexpr int PricesIncludeVat = 2;
// The kinds passed to LineArithmetic::lineVat; vatOf picks VatIncludedKind only for
// PricesIncludeVat.
constexpr int VatOnTopKind = 1;
constexpr int VatIncludedKind = 2;

// The customer's bills of the range; bound: customer, first and last sale-date key.
const QString BillsOfRange = u"o.CustomerId = ? AND o.SaleDate BETWEEN ? AND ?"_s;

// Positions in BillQuery's select list; the two must stay in the same order, column for column.
enum BillColumn {
    RefferenceId, CompanyNo, CustomerId, PurchaseId, SumTotal, Discount, DiscountRate, VatRate, VatStatus,
    NetAmount, PayAmount, IssueDate, PurchaseDate, RequireDate, Remarks, CustomerName, Address, SubDistrict,
    DistrictName, ProvinceName, PostalCode, PaymentTerms
};

// The LEFT JOIN keeps a bill whose customer row is gone; its customer columns are then null and
// become empty texts in billValues.
const QString BillQuery =
    u"SELECT o.RefferenceId, o.CompanyNo, o.CustomerId, o.PurchaseId, o.SumTotal, o.Discount, o.DiscountRate, "
    "o.VatRate, o.VatStatus, o.NetAmount, o.PayAmount, o.IssueDate, o.PurchaseDate, o.RequireDate, o.Remarks, "
    "c.CustomerName, c.Address, c.SubDistrict, c.DistrictName, c.ProvinceName, c.PostalCode, c.Fax "
    "FROM SaleOrder o LEFT JOIN Customers c ON c.CustomerId = o.CustomerId WHERE "_s
    + BillsOfRange + u" ORDER BY o.RefferenceId"_s;

// Positions in LineQuery's select list; Model reads Models when that is not null, else Model.
enum LineColumn { LineBill, ProductCode, ProductName, Quantity, Units, UnitPrice, TotalAmount, LineDiscount, Model };

// Saved lines keep their order in CatId.
const QString LineQuery =
    u"SELECT d.RefferenceId, d.ProductCode, d.ProductName, d.Quantity, d.Units, d.UnitPrice, d.TotalAmount, "
    "d.Discount, COALESCE(d.Models, d.Model) FROM SaleOrderDetails d JOIN SaleOrder o ON o.RefferenceId = d.RefferenceId "
    "WHERE "_s
    + BillsOfRange + u" ORDER BY d.RefferenceId, d.CatId, d.ProductCode"_s;

// The CustomerHistory columns in the order of the 25 values billValues returns.
const QStringList BillFields{
    u"CompanyNo"_s, u"RefferenceId"_s, u"CustomerId"_s, u"PurchaseId"_s, u"SumTotal"_s, u"Discount"_s,
    u"AfterDiscount"_s, u"DiscountRate"_s, u"VatText"_s, u"VatNet"_s, u"FinalTotal"_s, u"AmountText"_s, u"Cash"_s,
    u"Change"_s, u"IssueDate"_s, u"PurchaseDate"_s, u"RequireDate"_s, u"Remarks"_s, u"TermOfPayment"_s,
    u"CustomerName"_s, u"txtId"_s, u"DisCounttxt"_s, u"Address1"_s, u"Address2"_s, u"Spare1"_s};

// The CustomerHistoryDetails columns in the order copyLines builds its 13 values: SoldTo takes the
// bill's document number, Remarks the bill's date text and CusID the customer id.
const QStringList LineFields{
    u"RefferenceId"_s, u"SerialNo"_s, u"ProductCode"_s, u"ProductName"_s, u"Quantity"_s, u"Units"_s,
    u"UnitPrice"_s, u"TotalAmount"_s, u"DisCount"_s, u"Model"_s, u"SoldTo"_s, u"Remarks"_s, u"CusID"_s};

// "ส่วนลด 5 %" when the bill took a discount of at least one baht, else the blank to fill in.
QString discountText(Money discount, Money rate)
{
    // For example, a discount of 0.50 baht prints the blank even when DiscountRate is set, while a
    // 10-baht discount at rate 5 prints the rate.
    if (discount < Money::fromBaht(1))
        return u"ส่วนลด ...... %"_s;
    return u"ส่วนลด "_s + NumberFormat::withPattern(rate, u"0.##"_s) + u" %"_s;
}

// VAT of the amount at the bill's rate: inside the amount when the bill's prices include VAT, else on top.
Money vatOf(Money afterDiscount, int vatStatus, Money vatRate)
{
    // VatStatus 2 takes the VAT out of afterDiscount; any other status, including 0 from a null
    // column, adds it on top.
    return LineArithmetic::lineVat(afterDiscount, vatStatus == PricesIncludeVat ? VatIncludedKind : VatOnTopKind,
                                   vatRate.toDouble());
}

// Who and which bills: the values bound to BillsOfRange, the customer first.
constexpr int CustomerValue = 0;
// The order matches the placeholders of BillsOfRange, and CustomerValue indexes the customer for
// copyLines; the dates are bound as date keys, and BETWEEN includes both ends.
QVariantList rangeValues(const QString &customerId, QDate start, QDate end)
{
    return {customerId, ThaiDates::dateKey(start), ThaiDates::dateKey(end)};
}

// The period text that every bill row carries in Spare1, with both dates in the configured date
// style.
QString periodText(QDate start, QDate end, int style)
{
    return ThaiDates::formatDateByStyle(start, style) + u" - "_s + ThaiDates::formatDateByStyle(end, style);
}

// The document number and date text of a bill, which its lines carry for the detail reports.
struct BillTexts
{
    QString docNumber;
    QString issueDate;
};

// Copies one history's bills, then their lines, into the work tables inside the caller's transaction.
class HistoryCopy
{
public:
    // m_config is held by reference, so the config must outlive the copy; in fill it lives for the
    // whole transaction.
    HistoryCopy(Database &shop, Database &work, const SystemConfig &config)
        : m_shop(shop), m_work(work), m_config(config), m_style(config.dateStyleLoaded)
    {
    }

    bool copyBills(const QVariantList &range, const QString &period, CustomerPurchases::HistoryFilled &outcome);
    bool copyLines(const QVariantList &range);
    QString error() const { return m_error; }

private:
    QVariantList billValues(const QSqlQuery &bill, const QString &period);
    QString dateText(const QVariant &key) const;
    bool fail(Database &db)
    {
        m_error = db.lastError();
        return false;
    }

    Database &m_shop;
    Database &m_work;
    const SystemConfig &m_config;
    int m_style;
    // Filled by billValues and keyed on RefferenceId, then read by copyLines, so copyLines must
    // run after copyBills on the same object, or each line gets an empty SoldTo and Remarks.
    QHash<qint64, BillTexts> m_bills;
    QString m_error;
};

// A key that does not parse as a date, a null column included, gives an empty text.
QString HistoryCopy::dateText(const QVariant &key) const
{
    const auto date = ThaiDates::fromDateKey(key.toString());
    return date ? ThaiDates::formatDateByStyle(*date, m_style) : QString();
}

QVariantList HistoryCopy::billValues(const QSqlQuery &bill, const QString &period)
{
    const qint64 number = bill.value(RefferenceId).toLongLong();
    const Money sumTotal = Money::fromVariant(bill.value(SumTotal));
    const Money discount = Money::fromVariant(bill.value(Discount));
    // The VAT is worked out again from this amount and the stored rate rather than read from the
    // bill; for example, 1000 minus 50 gives 950.
    const Money afterDiscount = sumTotal - discount;
    const Money vatRate = Money::fromVariant(bill.value(VatRate));
    const Money net = Money::fromVariant(bill.value(NetAmount));
    const Money paid = Money::fromVariant(bill.value(PayAmount));
    // An issue date that does not parse gives an invalid QDate to formatDocNumber.
    const QDate issued = ThaiDates::fromDateKey(bill.value(IssueDate).toString()).value_or(QDate());
    const QString docNumber = formatDocNumber(number, issued, DocSeries::PosBill, m_config);
    const QString issueText = dateText(bill.value(IssueDate));
    // Stored before the row is returned, so every copied bill has its texts ready for its lines; a
    // repeated number overwrites the earlier entry.
    m_bills.insert(number, {docNumber, issueText});
    const PrintedAddress address = PrintedAddress::of(
        bill.value(Address).toString(), bill.value(SubDistrict).toString(), bill.value(DistrictName).toString(),
        bill.value(ProvinceName).toString(), bill.value(PostalCode).toString());
    // Change is paid minus net, for example 1000 - 950 = 50, and is negative when the bill was
    // underpaid.
    return {bill.value(CompanyNo).toInt(), number, bill.value(CustomerId).toString(),
            bill.value(PurchaseId).toString(), sumTotal.toSqlValue(), discount.toSqlValue(),
            afterDiscount.toSqlValue(), Money::fromVariant(bill.value(DiscountRate)).toSqlValue(),
            NumberFormat::withPattern(vatRate, u"0.##"_s) + u" %"_s,
            vatOf(afterDiscount, bill.value(VatStatus).toInt(), vatRate).toSqlValue(), net.toSqlValue(),
            AmountWords::thai(net), paid.toSqlValue(), (paid - net).toSqlValue(), issueText,
            dateText(bill.value(PurchaseDate)), dateText(bill.value(RequireDate)), bill.value(Remarks).toString(),
            bill.value(PaymentTerms).toString(), bill.value(CustomerName).toString(), docNumber,
            discountText(discount, Money::fromVariant(bill.value(DiscountRate))), address.line1.trimmed(),
            address.line2.trimmed(), period};
}

// Counts each bill and adds its NetAmount only after its row is accepted, so the totals match the
// rows handed to the inserter; a failure leaves a partial count, which fill discards.
bool HistoryCopy::copyBills(const QVariantList &range, const QString &period, CustomerPurchases::HistoryFilled &outcome)
{
    auto bills = m_shop.query(BillQuery, range);
    if (!bills)
        return fail(m_shop);
    // CallerTransaction leaves committing to fill's transaction, so the rows go in or out with
    // everything else.
    BulkInserter rows(m_work, u"CustomerHistory"_s, BillFields, RowsPerStatement,
                      BulkInserter::Commits::CallerTransaction);
    while (bills->next()) {
        if (!rows.add(billValues(*bills, period)))
            return fail(m_work);
        ++outcome.bills;
        outcome.total += Money::fromVariant(bills->value(NetAmount));
    }
    return finishCopy(*bills, rows, m_work, &m_error);
}

bool HistoryCopy::copyLines(const QVariantList &range)
{
    auto lines = m_shop.query(LineQuery, range);
    if (!lines)
        return fail(m_shop);
    BulkInserter rows(m_work, u"CustomerHistoryDetails"_s, LineFields, RowsPerStatement,
                      BulkInserter::Commits::CallerTransaction);
    // Serial numbers restart at 1 whenever the bill changes, which relies on LineQuery ordering by
    // RefferenceId; for example, lines of bills 7, 7 and 8 get 1, 2 and 1. The start value -1
    // makes the first line always 1.
    qint64 currentBill = -1;
    int serialNo = 0;
    while (lines->next()) {
        const qint64 bill = lines->value(LineBill).toLongLong();
        serialNo = bill == currentBill ? serialNo + 1 : 1;
        currentBill = bill;
        // A bill missing from m_bills yields empty texts, since QHash::value returns a default
        // BillTexts.
        const BillTexts texts = m_bills.value(bill);
        const QVariantList values{
            bill, serialNo, lines->value(ProductCode).toString(), lines->value(ProductName).toString(),
            lines->value(Quantity).toDouble(), lines->value(Units).toString(),
            Money::fromVariant(lines->value(UnitPrice)).toSqlValue(),
            Money::fromVariant(lines->value(TotalAmount)).toSqlValue(),
            Money::fromVariant(lines->value(LineDiscount)).toSqlValue(), lines->value(Model).toString(),
            texts.docNumber, texts.issueDate, range.value(CustomerValue)};
        if (!rows.add(values))
            return fail(m_work);
    }
    return finishCopy(*lines, rows, m_work, &m_error);
}

// Only the error is set; bills stays 0 and total stays zero.
CustomerPurchases::HistoryFilled failed(const QString &error)
{
    CustomerPurchases::HistoryFilled outcome;
    outcome.error = error;
    return outcome;
}

} // namespace

namespace CustomerPurchases {

HistoryFilled fill(Database &shopDb, Database &workDb, const QString &customerId, QDate start, QDate end, Depth kind)
{
    const auto config = loadSystemConfig(shopDb);
    // A config that cannot be loaded fails before the work database is touched.
    if (!config)
        return failed(shopDb.lastError());
    HistoryFilled outcome;
    const bool filled = inTransaction(workDb, &outcome.error, [&] {
        // Both tables are emptied even for Summary, so details of an earlier run never remain next
        // to new bills.
        if (!workDb.exec(u"DELETE FROM CustomerHistory"_s) || !workDb.exec(u"DELETE FROM CustomerHistoryDetails"_s))
            return false;
        HistoryCopy copy(shopDb, workDb, *config);
        const QVariantList range = rangeValues(customerId, start, end);
        // The || short-circuits: lines are copied only for Details and only after the bills
        // succeed.
        if (!copy.copyBills(range, periodText(start, end, config->dateStyleLoaded), outcome)
            || (kind == Depth::Details && !copy.copyLines(range))) {
            outcome.error = copy.error();
            return false;
        }
        // Runs last because the caption needs the final count and total; a single UPDATE gives
        // every row the same Header.
        return workDb.exec(u"UPDATE CustomerHistory SET Header = ?"_s, {caption(outcome, start, end)});
    });
    // On failure a fresh outcome carries only the error, so partial counts are never reported.
    return filled ? outcome : failed(outcome.error);
}

QString summaryGridSql()
{
    return u"SELECT txtId, IssueDate, PurchaseId, PurchaseDate, AfterDiscount, VatNet, FinalTotal, Cash, Change "
           "FROM CustomerHistory ORDER BY RefferenceId"_s;
}

// SoldTo and Remarks are renamed to txtId and IssueDate, so the line grid uses the same column
// names as the summary grid.
QString detailGridSql()
{
    return u"SELECT SoldTo AS txtId, Remarks AS IssueDate, ProductCode, ProductName, Model, Quantity, Units, "
           "UnitPrice, TotalAmount FROM CustomerHistoryDetails ORDER BY RefferenceId, SerialNo"_s;
}

QString caption(const HistoryFilled &outcome, QDate start, QDate end)
{
    // The count is passed as a double for the pattern; for example, 3 bills totalling 12345.5 read
    // "รวม 3 บิล    จำนวนเงิน 12,345.50 บาท" followed by the dates.
    return u"รวม "_s + NumberFormat::withPattern(double(outcome.bills), u"##,##0"_s) + u" บิล    จำนวนเงิน "_s
           + NumberFormat::withPattern(outcome.total, u"##,##0.00"_s) + u" บาท ["_s + ThaiDates::thaiDateText(start)
           + u" - "_s + ThaiDates::thaiDateText(end) + u"]"_s;
}

QString templateName(Depth kind, bool pickPending)
{
    if (kind == Depth::Summary)
        return pickPending ? u"SaleCust_tm02.rpt"_s : u"SaleCustReport4.rpt"_s;
    return pickPending ? u"SaleCust_tm01.rpt"_s : u"SaleCustReport.rpt"_s;
}

} // namespace CustomerPurchases
