/*
 * Builds a sales report into the work database inside one transaction, returning the rows as well.
 * build validates the request, clears the work tables with their indexes set aside, then fills
 * either the product list or the bill list. It then restores the indexes and, for the kinds that
 * sum per customer, writes customer sums computed from the freshly written InvReports. Bills are
 * read either through SqliteStatement or through QSqlQuery wrapped in QueryColumns, which share
 * one column interface for the templates. Each bill becomes a SalesBillRow and is handed to a
 * BillRowWriter that inserts into InvReports. keepGoing is asked every RowsPerPoll rows, and a no
 * stops the build without a commit.
 */
#include "reports/sales_report_builder.h"

#include "core/doc_number.h"
#include "core/thai_dates.h"
#include "data/database.h"
#include "data/sqlite_connection.h"
#include "data/sqlite_statement.h"
#include "data/transaction.h"
#include "reports/batch_writer.h"
#include "reports/bill_selection.h"
#include "reports/indexes_set_aside.h"
#include "reports/later_half.h"
#include "reports/number_halves.h"
#include "reports/product_sums.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

#include <atomic>
#include <mutex>

using namespace Qt::StringLiterals;

namespace {

// The order of this list sets the placeholder positions: 1–6 are the report constants, 7–28 are
// one bill's values, and 29 (Notes) is the last position. bindConstants and BillRowBinding depend
// on these positions.
const QStringList InvReportsFields{
    u"CompanyNo"_s, u"SaleManId"_s, u"Comment"_s, u"BeginDate"_s, u"EndDate"_s, u"BetweenDate"_s,
    u"InvNumber"_s, u"RefferenceId"_s, u"IssueDate"_s, u"CustomerId"_s, u"VatStatus"_s, u"SumTotal"_s,
    u"NetAmount"_s, u"PayAmount"_s, u"SaleCategory"_s, u"AtTime"_s, u"DueDate"_s, u"IssueDateStr"_s,
    u"DueDateStr"_s, u"CustomerName"_s, u"Discount"_s, u"CNAmount"_s, u"Vat"_s, u"CashAmount"_s,
    u"BalAmount"_s, u"Payby"_s, u"SaleManName"_s, u"SerialNo"_s, u"Notes"_s};

// Rows copied between two questions whether to go on: often enough to repaint and cancel at once.
constexpr int RowsPerPoll = 2000;

// The columns of the bill query, in the order the query names them.
enum BillColumn {
    // Each value is the index of its column in BillColumns; the two lists must change together.
    RefferenceId, IssueDate, RequireDate, CustomerId, CustomerName, VatStatus, SumTotal, Discount, DiscountRate,
    VatRate, VatTotal, NetAmount, PayAmount, SaleCategory, AtTime, Payby, Status, PurchaseId
};

const QString BillColumns = u"SELECT o.RefferenceId, o.IssueDate, o.RequireDate, o.CustomerId, c.CustomerName, "
                            "o.VatStatus, o.SumTotal, o.Discount, o.DiscountRate, o.VatRate, o.VatTotal, "
                            "o.NetAmount, o.PayAmount, o.SaleCategory, o.AtTime, o.Payby, o.Status, o.PurchaseId "_s;
// Ends in WHERE, so the selection's condition follows directly, with its values bound in order.
const QString BillQuery =
    BillColumns + u"FROM SaleOrder o LEFT JOIN Customers c ON c.CustomerId = o.CustomerId WHERE "_s;
// On SQLite a range of bill numbers is read straight from the table in number order, with no sorting.
const QString SqliteBillQuery =
    BillColumns + u"FROM SaleOrder o NOT INDEXED LEFT JOIN Customers c ON c.CustomerId = o.CustomerId WHERE "_s;
// Appended after the selection, so its two placeholders take the last two values: the lower and
// upper bill numbers.
const QString NumberRange = u" AND o.RefferenceId BETWEEN ? AND ? ORDER BY o.RefferenceId"_s;

// One mutex shared by every DayTextCache, including those used on the later-half thread.
std::mutex parsingDates;

// A stored date key read once per distinct day: the date and its long and short texts.
struct DayTexts
{
    QDate date;
    QString full;
    QString shortForm;
};

// The texts of one date column's days. Bills come in number order, so most share the day of
// the bill before: that one is checked first, before the hash of every day seen. A reference
// it gave stays valid until the next call.
class DayTextCache
{
public:
    explicit DayTextCache(int style) : m_style(style) {}

    const DayTexts &of(QByteArrayView key)
    {
        // When a key matches the previous one, the cached entry is returned without a hash lookup.
        if (m_last && key == QByteArrayView(m_lastKey))
            return *m_last;
        m_lastKey = key.toByteArray();
        auto found = m_days.find(m_lastKey);
        if (found == m_days.end()) {
            // date parsing shares one pattern between the threads that read bills
            std::lock_guard lock(parsingDates);
            found = m_days.insert(m_lastKey, textsOf(QString::fromUtf8(key)));
        }
        // Points into m_days; the pointer is replaced on the next miss.
        m_last = &*found;
        return *m_last;
    }

private:
    DayTexts textsOf(const QString &key) const
    {
        DayTexts texts;
        if (const auto date = ThaiDates::fromDateKey(key)) {
            texts.date = *date;
            // A key that does not parse leaves the date invalid and both texts null.
            texts.full = ThaiDates::formatDateByStyle(*date, m_style);
            // dd/mm/ and the year's last two digits
            texts.shortForm = texts.full.left(6) + texts.full.mid(8, 2);
        }
        return texts;
    }

    int m_style;
    QHash<QByteArray, DayTexts> m_days;
    QByteArray m_lastKey;
    const DayTexts *m_last = nullptr;
};

// The bill query's columns read from Qt's driver, as SqliteStatement reads them from a SQLite shop.
class QueryColumns
{
public:
    explicit QueryColumns(QSqlQuery &query) : m_query(query) {}

    bool next() { return m_query.next(); }
    bool isNull(int column) const { return m_query.value(column).isNull(); }
    qint64 integer(int column) const { return m_query.value(column).toLongLong(); }
    QString string(int column) const { return m_query.value(column).toString(); }
    // Converts through QString, so DayTextCache receives UTF-8 bytes from either driver.
    QByteArray text(int column) const { return string(column).toUtf8(); }
    Money money(int column) const { return Money::fromVariant(m_query.value(column)); }
    // Returns an empty text when there is no error, matching how callers test for failure.
    QString error() const { return m_query.lastError().isValid() ? m_query.lastError().text() : QString(); }

private:
    QSqlQuery &m_query;
};

// VAT of a bill as the customer kinds work it out from its sum, discount and rate.
Money workedOutVat(int vatStatus, Money sumTotal, Money discount, double vatRate)
{
    // Status 1 scales the base by rate/100 (VAT added on top), and status 2 by rate/(rate+100)
    // (VAT included). For example, a base of 1000 at 7 gives 70 under status 1, and a base of 1070
    // at 7 gives 70 under status 2. Any other status gives zero.
    const Money base = sumTotal - discount;
    if (vatStatus == 1)
        return base.scaledBy(vatRate, 100);
    if (vatStatus == 2)
        return base.scaledBy(vatRate, vatRate + 100);
    return {};
}

template <class Columns>
QString saleManName(SalesReportKind kind, const Columns &query)
{
    // For the bill list, the salesman column carries the bill's PurchaseId. For the customer kind,
    // it carries one of two payment texts chosen by status 1 or not.
    if (kind == SalesReportKind::Bills)
        return query.string(PurchaseId);
    if (kind == SalesReportKind::Customer)
        return query.integer(Status) == 1 ? u"ชำระเพียงบางส่วน"_s : u"ชำระครบถ้วน"_s;
    return {};
}

template <class Columns>
QString customerNameOf(const SalesReportRequest &request, const Columns &query)
{
    // The customer kind shows the requested customer's name on every row. Elsewhere, a bill with
    // no customer id gets a fixed placeholder text instead of its joined name.
    if (request.kind == SalesReportKind::Customer)
        return request.customerName;
    return query.string(CustomerId).isEmpty() ? u"ไม่ระบุ"_s : query.string(CustomerName);
}

template <class Columns>
SalesBillRow billRowOf(const SalesReportRequest &request, const Columns &query, DayTextCache &issueDays,
                       DayTextCache &dueDays)
{
    const SalesReportKind kind = request.kind;
    // Kinds that list single bills take the stored VatTotal and discount rate; the other kinds
    // work VAT out from the sum, discount and rate.
    const bool single = SalesReportKinds::listsSingleBills(kind);
    SalesBillRow row;
    row.billNo = query.integer(RefferenceId);
    // The issue and due dates use separate caches, so each keeps its own last key.
    const DayTexts &issue = issueDays.of(query.text(IssueDate));
    const DayTexts &due = dueDays.of(query.text(RequireDate));
    row.issueDate = issue.date;
    row.dueDate = due.date;
    const bool shortTexts = kind == SalesReportKind::Bills || kind == SalesReportKind::Salesperson;
    row.issueDateText = shortTexts ? issue.shortForm : issue.full;
    row.dueDateText = shortTexts ? due.shortForm : due.full;
    row.invNumber = formatDocNumber(row.billNo, issue.date, DocSeries::PosBill, request.config);
    row.customerId = query.string(CustomerId);
    row.customerName = customerNameOf(request, query);
    row.sumTotal = query.money(SumTotal);
    row.discount = query.money(Discount);
    row.vat = single ? query.money(VatTotal)
                     : workedOutVat(int(query.integer(VatStatus)), row.sumTotal, row.discount,
                                    query.money(VatRate).toDouble());
    row.netAmount = query.money(NetAmount);
    row.payAmount = query.money(PayAmount);
    // A null PayAmount makes the whole net amount the balance.
    row.balance = query.isNull(PayAmount) ? row.netAmount : row.netAmount - row.payAmount;
    row.atTime = query.string(AtTime);
    row.payby = int(query.integer(Payby));
    row.status = int(query.integer(Status));
    row.vatStatus = int(query.integer(VatStatus));
    row.saleCategory = int(query.integer(SaleCategory));
    if (single) {
        row.discountRate = query.money(DiscountRate);
        row.saleManName = saleManName(kind, query);
    }
    return row;
}

// The InvReports values the same for every row of a report, bound once: CompanyNo to
// BetweenDate, and Notes (the filter for the printouts' heading, also where the comment leaves it out).
void bindConstants(SqliteStatement &rows, const SalesReportRequest &request, const QString &comment)
{
    // Fills positions 1–6 in field order.
    rows.bindValues({request.companyNo, QString::number(request.salespersonId), comment, request.dateBegin,
                     request.dateEnd, request.periodText(request.dateStyle())});
    // Binds Notes at the last position, dropping the filter text's first three characters.
    rows.bindText(int(InvReportsFields.size()), request.filterText().mid(3));
}

SalesProductRow productRowOf(const ProductSum &sum, int serialNo)
{
    SalesProductRow row;
    row.serialNo = serialNo;
    row.productCode = sum.code;
    row.quantity = sum.quantity;
    row.totalAmount = Money::fromDouble(sum.amount);
    // The unit price is set only when both quantity and amount are positive; for example, 150 over
    // 3 gives 50, and a zero quantity never divides.
    if (row.quantity > 0 && row.totalAmount > Money())
        row.unitPrice = row.totalAmount.scaledBy(1, row.quantity);
    row.productName = sum.name;
    row.units = sum.units;
    row.categoryId = sum.categoryId;
    // A category id of 0 or a null category name gets a fixed placeholder text.
    row.categoryName = row.categoryId == 0 || sum.categoryName.isNull() ? u"ไม่ระบุประเภท"_s : sum.categoryName;
    return row;
}

void writeProductRow(SqliteStatement &rows, const SalesProductRow &row)
{
    rows.bindInteger(1, row.serialNo);
    rows.bindText(2, row.productCode);
    rows.bindText(3, row.productName);
    rows.bindText(4, row.units);
    rows.bindInteger(5, row.categoryId);
    // Positions follow the SalesReportDetails field list in buildProductList, where position 5,
    // RefferenceId, also receives the category id.
    rows.bindInteger(6, row.categoryId);
    rows.bindValue(7, row.quantity);
    rows.bindMoney(8, row.unitPrice);
    rows.bindMoney(9, row.totalAmount);
    rows.bindText(10, row.categoryName);
}

// Binds one bill's InvReports values, InvNumber to SerialNo; the kinds that sum per customer
// leave the bill number, CNAmount, SaleManName and SerialNo empty. A value the same as the bill
// before's stays bound (bindings last between runs), which spares a day's repeated values.
class BillRowBinding
{
public:
    BillRowBinding(SqliteStatement &rows, const SalesBillRow &row, const SalesBillRow *before)
        : m_rows(rows)
        , m_row(row)
        , m_before(before)
    {
    }

    void bind(bool single)
    {
        text(7, &SalesBillRow::invNumber);
        // Position 8 (RefferenceId) and the other single-bill positions are bound only for kinds
        // that list single bills.
        if (single)
            integer(8, &SalesBillRow::billNo);
        date(9, &SalesBillRow::issueDate);
        text(10, &SalesBillRow::customerId);
        integer(11, &SalesBillRow::vatStatus);
        money(12, &SalesBillRow::sumTotal);
        money(13, &SalesBillRow::netAmount);
        money(14, &SalesBillRow::payAmount);
        integer(15, &SalesBillRow::saleCategory);
        text(16, &SalesBillRow::atTime);
        date(17, &SalesBillRow::dueDate);
        text(18, &SalesBillRow::issueDateText);
        text(19, &SalesBillRow::dueDateText);
        text(20, &SalesBillRow::customerName);
        money(21, &SalesBillRow::discount);
        if (single)
            money(22, &SalesBillRow::discountRate);
        money(23, &SalesBillRow::vat);
        // Position 24 (CashAmount) repeats the pay amount bound at 14.
        money(24, &SalesBillRow::payAmount);
        money(25, &SalesBillRow::balance);
        integer(26, &SalesBillRow::payby);
        if (single) {
            text(27, &SalesBillRow::saleManName);
            integer(28, &SalesBillRow::serialNo);
        }
    }

    // The positions a kind that sums per customer leaves empty, bound once.
    static void bindEmpty(SqliteStatement &rows)
    {
        // These are exactly the positions bind skips when single is false. Bound once as NULL and
        // never rebound, they stay NULL for every row.
        for (const int position : {8, 22, 27, 28})
            rows.bindNull(position);
    }

private:
    template <class Value>
    bool changed(Value SalesBillRow::*field) const
    {
        // With no previous row, every value is bound. When this returns false, m_before is
        // non-null, which the text check below relies on.
        return !m_before || m_before->*field != m_row.*field;
    }

    void text(int position, QString SalesBillRow::*field)
    {
        // a null text is bound as NULL, an empty one as ''
        if (changed(field) || (m_before->*field).isNull() != (m_row.*field).isNull())
            m_rows.bindText(position, m_row.*field);
    }

    template <class Integer>
    void integer(int position, Integer SalesBillRow::*field)
    {
        if (changed(field))
            m_rows.bindInteger(position, m_row.*field);
    }

    void money(int position, Money SalesBillRow::*field)
    {
        if (changed(field))
            m_rows.bindMoney(position, m_row.*field);
    }

    void date(int position, QDate SalesBillRow::*field)
    {
        if (changed(field))
            m_rows.bindDate(position, m_row.*field);
    }

    SqliteStatement &m_rows;
    const SalesBillRow &m_row;
    const SalesBillRow *m_before;
};

} // namespace

SalesReportBuilder::SalesReportBuilder(Database &shop, Database &work)
    : m_shop(shop)
    , m_work(work)
{
}

bool SalesReportBuilder::fail(Database &db)
{
    m_error = db.lastError();
    return false;
}

void SalesReportBuilder::setKeepGoing(KeepGoing keepGoing)
{
    m_keepGoing = std::move(keepGoing);
}

bool SalesReportBuilder::goOn()
{
    // Resets the count, so a call from anywhere starts a fresh stretch of RowsPerPoll rows.
    m_rowsSincePoll = 0;
    // Without a keepGoing callback, the build is never cancelled.
    if (!m_keepGoing || m_keepGoing())
        return true;
    // Marks the cancel so buildProductList keeps this message rather than ProductSums' error.
    m_cancelled = true;
    m_error = u"ยกเลิกการประมวลรายงานแล้ว"_s;
    return false;
}

bool SalesReportBuilder::goOnEvery(const std::function<void()> &beforeAsking)
{
    // Asks on the 2000th call since the last question; earlier calls return true at once.
    if (++m_rowsSincePoll < RowsPerPoll)
        return true;
    // Lets the caller drain pending writes before keepGoing runs.
    if (beforeAsking)
        beforeAsking();
    return goOn();
}

bool SalesReportBuilder::failedWrite(const SqliteStatement &rows)
{
    m_error = rows.error();
    return false;
}

bool SalesReportBuilder::finished(const QSqlQuery &query)
{
    if (!query.lastError().isValid())
        return true;
    m_error = query.lastError().text();
    return false;
}

std::unique_ptr<SqliteStatement> SalesReportBuilder::insertStatement(const QString &table, const QStringList &fields)
{
    // For fields {A, B}, this gives "INSERT INTO T (A, B) VALUES (?, ?)".
    const QString sql = u"INSERT INTO "_s + table + u" ("_s + fields.join(u", "_s) + u") VALUES ("_s
                        + QStringList(fields.size(), u"?"_s).join(u", "_s) + u')';
    // Returns null with m_error set when preparing fails.
    auto statement = SqliteStatement::prepare(m_work, sql, &m_error);
    return statement;
}

std::optional<SalesReportResult> SalesReportBuilder::build(const SalesReportRequest &request, QString *error)
{
    // A request with a problem fails before any transaction starts.
    if (const QString problem = request.problem(); !problem.isEmpty()) {
        *error = problem;
        return std::nullopt;
    }
    SalesReportResult result;
    result.kind = request.kind;
    result.caption = request.caption();
    result.comment = request.comment();
    result.supervisorNotice = request.showsSupervisorNotice();

    m_error.clear();
    m_cancelled = false;
    m_rowsSincePoll = 0;
    Transaction transaction(m_work);
    if (!transaction.isActive()) {
        *error = transaction.error();
        return std::nullopt;
    }
    IndexesSetAside indexes(m_work);
    // The order is fixed. Indexes are dropped and the tables emptied before filling. The indexes
    // are restored before writeCustomerSums groups InvReports. Any failure skips the commit,
    // leaving the transaction uncommitted.
    const bool built = goOn() && clearWorkTables(request.kind, indexes)
                       && (request.kind == SalesReportKind::Products ? buildProductList(request, result)
                                                                     : buildBillList(request, result))
                       && (indexes.restore() || failedIndexes(indexes))
                       && (!SalesReportKinds::sumsPerCustomer(request.kind) || writeCustomerSums(request))
                       && goOn();
    if (!built) {
        *error = m_error;
        return std::nullopt;
    }
    if (!transaction.commit()) {
        *error = transaction.error();
        return std::nullopt;
    }
    return result;
}

bool SalesReportBuilder::clearLastReport(Database &work, QString *error)
{
    // Empties only InvReports, on its own, outside build's transaction.
    if (work.exec(u"DELETE FROM InvReports"_s))
        return true;
    *error = work.lastError();
    return false;
}

bool SalesReportBuilder::failedIndexes(const IndexesSetAside &indexes)
{
    m_error = indexes.error();
    return false;
}

bool SalesReportBuilder::clearWorkTables(SalesReportKind kind, IndexesSetAside &indexes)
{
    // InvReports is always emptied; other tables are added by kind.
    QStringList tables{u"InvReports"_s};
    if (kind == SalesReportKind::Products)
        tables << u"SalesReport"_s << u"SalesReportDetails"_s << u"PurchaseProductDetails"_s;
    else if (SalesReportKinds::sumsPerCustomer(kind))
        tables << u"Customers"_s << u"SalesReport"_s;
    // Indexes go first, so the refill does not update them row by row.
    if (!indexes.drop(tables))
        return failedIndexes(indexes);
    for (const QString &table : std::as_const(tables)) {
        if (!m_work.exec(u"DELETE FROM "_s + table))
            return fail(m_work);
    }
    return true;
}

bool SalesReportBuilder::buildBillList(const SalesReportRequest &request, SalesReportResult &result)
{
    const BillSelection selection = BillSelection::of(request);
    // The customer-group kind orders by customer, then by number; every other kind orders by
    // number alone.
    const QString order = request.kind == SalesReportKind::CustomerGroup ? u" ORDER BY o.CustomerId, o.RefferenceId"_s
                                                                          : u" ORDER BY o.RefferenceId"_s;
    const QString sql = BillQuery + selection.where + order;
    // Only the bill-list kind may read in two halves, and only when its dates cover most of the
    // shop's bills.
    if (request.kind == SalesReportKind::Bills) {
        const auto halves = holdsMostBills(request);
        if (!halves)
            return false;
        if (*halves)
            return copyBillsInHalves(selection, request, result);
    }
    if (m_shop.engine() == Database::Engine::Sqlite) {
        auto bills = SqliteStatement::prepare(m_shop, sql, &m_error);
        if (!bills)
            return false;
        bills->bindValues(selection.values);
        return copyBills(*bills, request, result);
    }
    auto query = m_shop.query(sql, selection.values);
    if (!query)
        return fail(m_shop);
    QueryColumns bills(*query);
    return copyBills(bills, request, result);
}

template <class Columns>
bool SalesReportBuilder::copyBills(Columns &bills, const SalesReportRequest &request, SalesReportResult &result)
{
    auto rows = invReportsRows(request, result);
    if (!rows)
        return false;
    BillRowWriter writer(result.bills, writeOn(*rows, request));
    if (!addBills(bills, request, writer, result))
        return false;
    // A read error found after the loop is stored first; finishWriting finishes the writer only
    // when none was found.
    m_error = bills.error();
    return finishWriting(writer);
}

template <class Columns>
bool SalesReportBuilder::addBills(Columns &bills, const SalesReportRequest &request, BillRowWriter &writer,
                                  SalesReportResult &result)
{
    // The caches live for one pass over the bills, so each day's texts are built once.
    DayTextCache issueDays(request.dateStyle());
    DayTextCache dueDays(request.dateStyle());
    while (bills.next()) {
        // Drains the writer before asking keepGoing, every RowsPerPoll bills.
        if (!goOnEvery([&writer] { writer.drain(); }))
            return false;
        // A failed append ends the loop, leaving the outcome to finishWriting.
        if (!addBill(billRowOf(request, bills, issueDays, dueDays), request, writer, result))
            break;
    }
    return true;
}

namespace {

using LaterBills = LaterHalf<QList<SalesBillRow>>;

// Makes the rows of the bills the query gives, on the calling thread, until stopped.
template <class Columns>
void collectBills(Columns &bills, const SalesReportRequest &request, const std::atomic<bool> &stopped,
                  QList<SalesBillRow> &rows)
{
    DayTextCache issueDays(request.dateStyle());
    DayTextCache dueDays(request.dateStyle());
    // Runs on the later-half thread and only collects rows, without polling or writing. It stops
    // when the LaterHalf is dropped.
    while (!stopped && bills.next())
        rows << billRowOf(request, bills, issueDays, dueDays);
}

} // namespace

std::unique_ptr<SqliteStatement> SalesReportBuilder::invReportsRows(const SalesReportRequest &request,
                                                                    const SalesReportResult &result)
{
    auto rows = insertStatement(u"InvReports"_s, InvReportsFields);
    // Binds the report constants once, so each bill binds only its own positions.
    if (rows)
        bindConstants(*rows, request, result.comment);
    return rows;
}

SalesReportBuilder::BillRowWriter::Write SalesReportBuilder::writeOn(SqliteStatement &rows,
                                                                     const SalesReportRequest &request)
{
    const bool single = SalesReportKinds::listsSingleBills(request.kind);
    // Positions 8, 22, 27 and 28 are set to NULL once here for kinds that do not list single
    // bills.
    if (!single)
        BillRowBinding::bindEmpty(rows);
    // the work rows are written on another core while the next bills are read
    return [&rows, single](const SalesBillRow &row, const SalesBillRow *before, QString *error) {
        BillRowBinding(rows, row, before).bind(single);
        *error = rows.run() ? QString() : rows.error();
        return error->isEmpty();
    };
}

bool SalesReportBuilder::addBill(SalesBillRow row, const SalesReportRequest &request, BillRowWriter &writer,
                                 SalesReportResult &result)
{
    if (SalesReportKinds::listsSingleBills(request.kind))
        row.serialNo = int(result.bills.size()) + 1;
    result.netTotal += row.netAmount;
    result.payTotal += row.payAmount;
    result.balanceTotal += row.balance;
    return writer.append(std::move(row));
}

bool SalesReportBuilder::finishWriting(BillRowWriter &writer)
{
    // The writer is finished only when no earlier error is stored.
    if (m_error.isEmpty() && !writer.finish())
        m_error = writer.error();
    return m_error.isEmpty();
}

std::optional<bool> SalesReportBuilder::holdsMostBills(const SalesReportRequest &request)
{
    // Counts by date range alone, ignoring the time, kind and payment conditions of the selection.
    const auto dated = m_shop.scalar(u"SELECT COUNT(*) FROM SaleOrder WHERE SaleDate BETWEEN ? AND ?"_s,
                                     {ThaiDates::dateKey(request.dateBegin), ThaiDates::dateKey(request.dateEnd)});
    if (!dated) {
        fail(m_shop);
        return std::nullopt;
    }
    return BillSelection::areMostBills(m_shop, dated->toLongLong(), &m_error);
}

bool SalesReportBuilder::copyBillsInHalves(const BillSelection &selection, const SalesReportRequest &request,
                                           SalesReportResult &result)
{
    const auto halves = NumberHalves::of(m_shop, u"RefferenceId"_s, u"SaleOrder"_s, &m_error);
    if (!halves)
        return false;
    // An empty SaleOrder gives a successful report with no rows written.
    if (halves->empty)
        return true;
    auto rows = invReportsRows(request, result);
    if (!rows)
        return false;
    const bool sqlite = m_shop.engine() == Database::Engine::Sqlite;
    const QString sql = (sqlite ? SqliteBillQuery : BillQuery) + selection.where + NumberRange;
    // The selection's values come first, then the half's bill number range for NumberRange.
    const QVariantList firstValues = selection.values + QVariantList{halves->first, halves->middle};
    const QVariantList laterValues = selection.values + QVariantList{halves->middle + 1, halves->last};
    // on SQLite each half has a read-only connection of its own, which takes no lock on each call
    std::unique_ptr<SqliteConnection> firstConnection;
    std::unique_ptr<SqliteConnection> laterConnection;
    std::unique_ptr<SqliteStatement> firstHalf;
    std::unique_ptr<SqliteStatement> laterHalf;
    // On SQLite, both connections and statements are opened before any thread starts. They are
    // declared outside the branches, so they outlive the LaterHalf inside them.
    if (sqlite && !(openHalf(firstConnection, firstHalf, sql, firstValues)
                    && openHalf(laterConnection, laterHalf, sql, laterValues)))
        return false;

    BillRowWriter writer(result.bills, writeOn(*rows, request));
    QString laterError;
    QList<SalesBillRow> later;
    if (sqlite) {
        // The later half's rows are collected in memory, while the first half is written as it is
        // read.
        LaterBills laterRows([&](const std::atomic<bool> &stopped, QList<SalesBillRow> &made, QString *error) {
            collectBills(*laterHalf, request, stopped, made);
            *error = laterHalf->error();
        });
        if (!addBills(*firstHalf, request, writer, result))
            return false;
        m_error = firstHalf->error();
        later = laterRows.take(&laterError);
    } else {
        // a server connection serves only the thread that opened it
        LaterBills laterRows([&, name = m_shop.handle().connectionName(), text = m_shop.connectionText()](
                                 const std::atomic<bool> &stopped, QList<SalesBillRow> &made, QString *error) {
            const auto shop = Database::openCopy(name, text, error);
            auto query = shop ? shop->query(sql, laterValues) : std::nullopt;
            if (!query) {
                *error = shop ? shop->lastError() : *error;
                return;
            }
            QueryColumns laterBills(*query);
            collectBills(laterBills, request, stopped, made);
            *error = laterBills.error();
        });
        auto query = m_shop.query(sql, firstValues);
        if (!query)
            return fail(m_shop);
        QueryColumns firstBills(*query);
        if (!addBills(firstBills, request, writer, result))
            return false;
        m_error = firstBills.error();
        later = laterRows.take(&laterError);
    }
    // The first half's error takes precedence over the later half's.
    if (m_error.isEmpty())
        m_error = laterError;
    // Later rows are appended after the first half's rows, so the list stays in bill number order
    // and serial numbers continue from there.
    for (qsizetype i = 0; m_error.isEmpty() && i < later.size(); ++i) {
        if (!goOnEvery([&writer] { writer.drain(); }))
            return false;
        if (!addBill(std::move(later[i]), request, writer, result))
            break;
    }
    return finishWriting(writer);
}

bool SalesReportBuilder::openHalf(std::unique_ptr<SqliteConnection> &connection,
                                  std::unique_ptr<SqliteStatement> &bills, const QString &sql,
                                  const QVariantList &values)
{
    // Fills the caller's pointers, so the connection and statement outlive this call; a failure
    // leaves m_error set.
    connection = SqliteConnection::openReadOnly(m_shop, &m_error);
    bills = connection ? SqliteStatement::prepare(*connection, sql, &m_error) : nullptr;
    if (bills)
        bills->bindValues(values);
    return bills != nullptr;
}

bool SalesReportBuilder::writeCustomerSums(const SalesReportRequest &request)
{
    const bool prefix = request.kind == SalesReportKind::CustomerPrefix;
    // The prefix kind matches the first four characters of the customer id; the group kind matches
    // GroupId.
    auto customers = m_shop.query(
        u"SELECT CustomerId, CustomerName, Address, SubDistrict, DistrictName, ProvinceName, Phone FROM Customers "
        "WHERE "_s
            + (prefix ? u"SUBSTR(CustomerId, 1, 4) = ?"_s : u"GroupId = ?"_s) + u" ORDER BY CustomerId"_s,
        {prefix ? request.customerId.left(4) : request.groupId.trimmed()});
    if (!customers)
        return fail(m_shop);
    auto rows = insertStatement(u"Customers"_s, {u"CustomerId"_s, u"CustomerName"_s, u"Address"_s, u"SubDistrict"_s,
                                                 u"DistrictName"_s, u"ProvinceName"_s, u"TelePhone"_s});
    if (!rows)
        return false;
    while (customers->next()) {
        if (!goOnEvery())
            return false;
        // The seven columns map one to one onto the seven insert fields, Phone going into
        // TelePhone.
        for (int column = 0; column < 7; ++column)
            rows->bindValue(column + 1, customers->value(column));
        if (!rows->run())
            return failedWrite(*rows);
    }
    if (!finished(*customers))
        return false;

    const int style = request.dateStyle();
    // The prefix kind fills IssueDate and PurchaseDate with the period's dates and leaves Remarks
    // null. The group kind leaves both dates empty and puts the period text in Remarks.
    const QVariantList texts = prefix
        ? QVariantList{ThaiDates::formatDateByStyle(request.dateBegin, style),
                       ThaiDates::formatDateByStyle(request.dateEnd, style), request.comment(), QVariant()}
        : QVariantList{QString(), QString(), request.comment(), request.periodText(style)};
    const bool written = m_work.exec(
        u"INSERT INTO SalesReport (CustomerId, CustomerName, Address1, Address2, IssueDate, PurchaseDate, Header, "
        "Remarks, CompanyNo, SumTotal, Discount, VatNet, FinalTotal, Cash, Change) "
        "SELECT c.CustomerId, c.CustomerName, c.DistrictName, c.ProvinceName, ?, ?, ?, ?, ?, "
        "COALESCE(t.SumTotal, 0), COALESCE(t.Discount, 0), COALESCE(t.Vat, 0), COALESCE(t.NetAmount, 0), "
        "COALESCE(t.PayAmount, 0), COALESCE(t.BalAmount, 0) FROM Customers c LEFT JOIN ("
        "SELECT CustomerId, SUM(SumTotal) AS SumTotal, SUM(Discount) AS Discount, SUM(Vat) AS Vat, "
        "SUM(NetAmount) AS NetAmount, SUM(PayAmount) AS PayAmount, SUM(BalAmount) AS BalAmount "
        "FROM InvReports GROUP BY CustomerId) t ON t.CustomerId = c.CustomerId ORDER BY c.CustomerId"_s,
        texts + QVariantList{request.companyNo});
    return written || fail(m_work);
}

bool SalesReportBuilder::buildProductList(const SalesReportRequest &request, SalesReportResult &result)
{
    const BillSelection selection = BillSelection::of(request);
    // Bill discounts are summed separately over the same selection; the product sums carry no
    // discount.
    const auto discounts = m_shop.scalar(u"SELECT COALESCE(SUM(o.Discount), 0) FROM SaleOrder o WHERE "_s
                                             + selection.where,
                                         selection.values);
    if (!discounts)
        return fail(m_shop);
    result.billDiscounts = Money::fromVariant(*discounts);

    QString error;
    const auto sums = ProductSums::of(m_shop, selection, [this] { return goOn(); }, &error);
    if (!sums) {
        // After a cancel, goOn's message stays in place.
        if (!m_cancelled)
            m_error = error;
        return false;
    }
    auto rows = insertStatement(u"SalesReportDetails"_s,
                                {u"SerialNo"_s, u"ProductCode"_s, u"ProductName"_s, u"Units"_s, u"RefferenceId"_s,
                                 u"CategoryId"_s, u"Quantity"_s, u"UnitPrice"_s, u"TotalAmount"_s, u"CatName"_s});
    if (!rows)
        return false;
    result.products.reserve(sums->size());
    for (const ProductSum &sum : *sums) {
        if (!goOnEvery())
            return false;
        // Serial numbers run from 1 in product code order.
        SalesProductRow row = productRowOf(sum, int(result.products.size()) + 1);
        writeProductRow(*rows, row);
        if (!rows->run())
            return failedWrite(*rows);
        result.quantityTotal += row.quantity;
        result.amountTotal += row.totalAmount;
        result.products << std::move(row);
    }
    // Reads back the SalesReportDetails rows just written.
    return writeCategorySums(request, result.billDiscounts);
}

bool SalesReportBuilder::writeCategorySums(const SalesReportRequest &request, Money billDiscounts)
{
    const bool written = m_work.exec(
        u"INSERT INTO SalesReport (RefferenceId, CustomerId, CustomerName, SumTotal, FinalTotal, CompanyNo, Remarks, "
        "Discount, Header) SELECT CategoryId, CAST(CategoryId AS TEXT), MAX(CatName), SUM(Quantity), SUM(TotalAmount), "
        "?, ?, ?, ? FROM SalesReportDetails GROUP BY CategoryId ORDER BY CategoryId"_s,
        {request.companyNo, request.comment(), billDiscounts.toSqlValue(), request.periodText(request.dateStyle())});
    return written || fail(m_work);
}
