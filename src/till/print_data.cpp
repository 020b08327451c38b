/*
 * Fills the work database's print tables for the bill on screen, inside one transaction on that
 * database. prepare first sums the VAT-able line totals. Next, writeLines renumbers the detail
 * rows and adds their pages and serial-number texts. Last, writeHeader replaces SaleOrder with a
 * single header row built from the request and a few texts read from the shop database. Every step
 * stops at its first failure and leaves the reason in *error. The namespace's public helpers
 * format the header caption, the discount caption and page numbers for these rows.
 */
#include "till/print_data.h"

#include "core/amount_words.h"
#include "core/doc_number.h"
#include "core/thai_dates.h"
#include "data/database.h"
#include "data/shop_lookups.h"
#include "data/transaction.h"

#include <QHash>
#include <QSqlQuery>
#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The style used for PurchaseDate regardless of the request's dateStyle.
constexpr int LongDateStyle = 0;

// oldNumber is a line's SerialNo before renumbering. A proStatus of 1 or more is treated as the
// old number of the line it follows.
struct PrintLine
{
    int oldNumber = 0;
    int proStatus = 0;
    QString productCode;
};

// Serial numbers by product, joined ", " in serial-number order.
std::optional<QHash<QString, QString>> serialTexts(Database &db, const QString &where, const QVariantList &values,
                                                   QString *error)
{
    // where is appended as it is; an empty where reads every ProductSerial row of that database.
    auto rows = db.query(u"SELECT ProductCode, SerialNo FROM ProductSerial "_s + where
                             + u" ORDER BY ProductCode, SerialNo"_s,
                         values);
    if (!rows) {
        *error = db.lastError();
        return std::nullopt;
    }
    QHash<QString, QStringList> lists;
    // The rows are ordered by product and serial, so each list, and each joined text such as "A1,
    // A2", is in serial order.
    while (rows->next())
        lists[rows->value(0).toString()] << rows->value(1).toString();
    QHash<QString, QString> texts;
    for (auto it = lists.cbegin(); it != lists.cend(); ++it)
        texts.insert(it.key(), it.value().join(u", "_s));
    return texts;
}

// A date key that does not parse is printed as whenMissing.
QString dateText(const QString &dateKey, int style, const QString &whenMissing)
{
    const auto date = ThaiDates::fromDateKey(dateKey);
    return date ? ThaiDates::formatDateByStyle(*date, style) : whenMissing;
}

QString docNumber(qint64 number, const QString &dateKey, const SystemConfig &config)
{
    // An unparseable date key passes a null QDate to the formatter.
    return formatDocNumber(number, ThaiDates::fromDateKey(dateKey).value_or(QDate()), DocSeries::PosBill, config);
}

// The bill's text fields that the screen does not keep.
struct StoredBillTexts
{
    QString purchaseId;
    qint64 refference2 = 0;
};

// A missing bill row is not an error: the texts stay empty and refference2 stays 0.
std::optional<StoredBillTexts> storedTexts(Database &shopDb, qint64 billNumber, QString *error)
{
    auto row = shopDb.query(u"SELECT PurchaseId, Refference2 FROM SaleOrder WHERE RefferenceId = ?"_s, {billNumber});
    if (!row) {
        *error = shopDb.lastError();
        return std::nullopt;
    }
    StoredBillTexts texts;
    if (row->next())
        texts = {row->value(0).toString(), row->value(1).toLongLong()};
    return texts;
}

// 0 for the branch mark "-" and for any text that is not a number.
qint64 groupIdOf(const QString &state2)
{
    // toLongLong yields 0 when parsing fails, so "-" gives 0 and " 12 " gives 12.
    return state2.trimmed().toLongLong();
}

bool writeHeader(Database &workDb, Database &shopDb, const PrintRequest &request, Money vatableAmount,
                 QString *error)
{
    // The shop-database read comes first, so its failure stops before anything is written to the
    // work database.
    const auto stored = storedTexts(shopDb, request.bill.refferenceId, error);
    if (!stored)
        return false;
    const BillHeader &bill = request.bill;
    const CustomerRecord &customer = request.customer;
    // Cash and change are printed only for cash bills with status 2; every other bill prints zero
    // for both.
    const bool paidInCash = bill.payby == int(PaymentWay::Cash) && bill.status == 2;
    const Money net = bill.netAmount;
    const SqlDialect &dialect = workDb.dialect();

    // Each pair is a SaleOrder column and its value. Names and values are collected in the same
    // order, so placeholders match them by position.
    const QList<std::pair<QString, QVariant>> fields = {
        {u"CompanyNo"_s, request.companyNo},
        {u"RefferenceId"_s, bill.refferenceId},
        {u"CustomerId"_s, bill.customerId},
        {u"ReffMan"_s, customer.contactName},
        {u"PurchaseId"_s, stored->purchaseId},
        {u"IssueDate"_s, dateText(bill.saleDate, request.dateStyle, bill.saleDate)},
        {u"PurchaseDate"_s, dateText(bill.saleDate, LongDateStyle, bill.saleDate)},
        {u"RequireDate"_s, dateText(bill.dueDate, request.dateStyle, u"-"_s)},
        {u"TermOfPayment"_s, request.employeeName},
        {u"EmployeeId"_s, QString::number(request.employeeId)},
        {u"Cashier"_s, ShopLookups::employeeNameOf(shopDb, bill.employeeId)},
        {u"Sales"_s, ShopLookups::employeeNameOf(shopDb, bill.saleman)},
        {u"SumTotal"_s, request.totals.sumTotal.toSqlValue()},
        {u"Discount"_s, request.totals.discount.toSqlValue()},
        {u"DiscountRate"_s, bill.discountRate.toSqlValue()},
        {u"VatText"_s, QString::number(bill.vatRate) + u" %"_s},
        {u"VatNet"_s, request.totals.vatTotal.toSqlValue()},
        {u"Cash"_s, (paidInCash ? request.payment.received : Money()).toSqlValue()},
        {u"Change"_s, (paidInCash ? request.payment.change : Money()).toSqlValue()},
        {u"Remarks"_s, request.payment.paymentNote},
        {u"SumDisc"_s, request.totals.lineDiscounts.toDouble()},
        {u"VatableAmt"_s, vatableAmount.toSqlValue()},
        {u"Header"_s, request.payCode.isEmpty() ? PrintData::headerText(bill.payAmount, PaymentWay(bill.payby))
                                                : u"ใบแจ้งยอด"_s},
        {u"PayQr"_s, request.payCode},
        {u"CustomerName"_s, customer.customerName},
        {u"Address1"_s, customer.address},
        {u"Address2"_s, customer.addressLine2()},
        {u"txtId"_s, docNumber(bill.refferenceId, bill.saleDate, request.config)},
        {u"Refference2"_s, docNumber(stored->refference2, bill.saleDate, request.config)},
        {u"DisCounttxt"_s, PrintData::discountText(bill.discountRate)},
        {u"FinalTotal"_s, net.toSqlValue()},
        {u"AfterDiscount"_s, request.totals.beforeVat.toSqlValue()},
        {u"NoVatAmt"_s, request.totals.beforeVat.toSqlValue()},
        {u"AmountText"_s, AmountWords::thai(net)},
        {u"AtTime"_s, bill.atTime},
        {u"Spare4"_s, request.buyerName},
        {u"Spare5"_s, request.secondCustomerBox},
        {u"Note1"_s, bill.remarks},
        {u"Boss"_s, customer.contactName},
        {u"Position"_s, customer.contactTitle},
        {u"TaxId"_s, customer.taxId()},
        {u"GroupId"_s, groupIdOf(customer.state2)},
        {u"Branch"_s, customer.branch()},
        {u"CNId"_s, customer.branch()},
        {u"Spare1"_s, customer.credit.limitText()},
        {u"Spare2"_s, customer.credit.remainingText()},
    };
    QStringList names;
    QVariantList values;
    for (const auto &[name, value] : fields) {
        names << dialect.quoteName(name);
        values << value;
    }
    // Deleting every row first keeps exactly one header row in SaleOrder. One "?" is produced for
    // each column name.
    if (workDb.exec(u"DELETE FROM SaleOrder"_s)
        && workDb.exec(u"INSERT INTO SaleOrder (%1) VALUES (%2)"_s.arg(names.join(u", "_s),
                                                                      QStringList(names.size(), u"?"_s).join(u", "_s)),
                       values))
        return true;
    *error = workDb.lastError();
    return false;
}

std::optional<QList<PrintLine>> readLines(Database &workDb, QString *error)
{
    // Ordering by SerialNo makes each line's new position follow its old order.
    auto rows = workDb.query(u"SELECT SerialNo, ProStatus, ProductCode FROM SaleOrderDetails ORDER BY SerialNo"_s);
    if (!rows) {
        *error = workDb.lastError();
        return std::nullopt;
    }
    QList<PrintLine> lines;
    while (rows->next())
        lines.append({rows->value(0).toInt(), rows->value(1).toInt(), rows->value(2).toString()});
    return lines;
}

// Numbers the lines from 1 with their pages and serial numbers; set components follow their set's new number.
bool writeLines(Database &workDb, Database &shopDb, const PrintRequest &request, QString *error)
{
    const auto lines = readLines(workDb, error);
    // Each look-up runs only if the one before it succeeded, so *error holds the first failure.
    const auto sold = lines ? serialTexts(shopDb, u"WHERE Sale = ?"_s, {request.bill.refferenceId}, error)
                            : std::nullopt;
    // Without a WHERE this lists every serial number in the work database's ProductSerial table.
    const auto listed = sold ? serialTexts(workDb, QString(), {}, error) : std::nullopt;
    if (!listed)
        return false;
    QHash<int, int> renumbered;
    for (qsizetype index = 0; index < lines->size(); ++index)
        renumbered.insert(lines->at(index).oldNumber, int(index) + 1);

    // Line numbers move out of the way first, so that no two lines ever share one.
    if (!workDb.exec(u"UPDATE SaleOrderDetails SET SerialNo = -SerialNo"_s)) {
        *error = workDb.lastError();
        return false;
    }
    // A request below FewestPerPage is raised to it; with 0, pages hold 5 lines.
    const int perPage = std::max(request.perPage, PrintData::FewestPerPage);
    for (qsizetype index = 0; index < lines->size(); ++index) {
        const PrintLine &line = lines->at(index);
        const int position = int(index) + 1;
        // A line that points at another line's old number now points at that line's new number. An
        // unknown number is kept as it is, and 0 or a negative value is not mapped.
        const int proStatus = line.proStatus >= 1 ? renumbered.value(line.proStatus, line.proStatus) : line.proStatus;
        // Each row is found by its negated old number. It gets its new position, its page, the
        // serials sold on this bill (Remarks) and the serials listed in the work database (SN3); a
        // product with none gets empty text.
        if (!workDb.exec(u"UPDATE SaleOrderDetails SET SerialNo = ?, PageNo = ?, Remarks = ?, SN3 = ?, ProStatus = ? "
                         "WHERE SerialNo = ?"_s,
                         {position, PrintData::pageOf(position, perPage), sold->value(line.productCode),
                          listed->value(line.productCode), proStatus, -line.oldNumber})) {
            *error = workDb.lastError();
            return false;
        }
    }
    return true;
}

std::optional<Money> vatableAmountOf(Database &workDb, QString *error)
{
    // Only lines with a non-zero VatCat count, and the sum is rounded to 2 decimals.
    const auto sum = workDb.scalar(u"SELECT SUM(TotalAmount) FROM SaleOrderDetails WHERE VatCat <> 0"_s);
    if (!sum) {
        *error = workDb.lastError();
        return std::nullopt;
    }
    return Money::fromVariant(*sum).rounded(2);
}

} // namespace

namespace PrintData {

QString headerText(Money payAmount, PaymentWay way)
{
    // PromptPay is named only when something was paid; an unpaid PromptPay bill falls through to
    // the credit caption.
    if (way == PaymentWay::PromptPay && payAmount > Money())
        return u"ชำระด้วย PromptPay"_s;
    return payAmount > Money() ? u"เงินสด / CASH"_s : u"เงินเชื่อ / CREDIT"_s;
}

QString discountText(Money discountRate)
{
    if (discountRate <= Money())
        return u"ส่วนลด"_s;
    // Trailing zeros and then a bare point are trimmed: 5.00 prints as "5", 7.50 as "7.5".
    QString rate = discountRate.toString(Money::Decimals);
    while (rate.endsWith(u'0'))
        rate.chop(1);
    if (rate.endsWith(u'.'))
        rate.chop(1);
    return u"ส่วนลด "_s + rate + u" %"_s;
}

int pageOf(int position, int perPage)
{
    // Pages count from 1: position 16 at 15 a page is on page 2. A perPage below 1 is treated as
    // 1.
    return (position - 1) / std::max(perPage, 1) + 1;
}

bool prepare(Database &workDb, Database &shopDb, const PrintRequest &request, QString *error)
{
    // The error is cleared so that a successful run leaves it empty.
    error->clear();
    Transaction transaction(workDb);
    if (!transaction.isActive()) {
        *error = transaction.error();
        return false;
    }
    // The VAT-able sum reads TotalAmount and VatCat, which renumbering does not touch. If any step
    // fails, the function returns before commit.
    const auto vatable = vatableAmountOf(workDb, error);
    if (!vatable || !writeLines(workDb, shopDb, request, error) || !writeHeader(workDb, shopDb, request, *vatable, error))
        return false;
    // A failed commit reports the transaction's own error.
    if (transaction.commit())
        return true;
    *error = transaction.error();
    return false;
}

} // namespace PrintData
