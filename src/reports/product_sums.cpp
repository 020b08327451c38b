/*
 * Sums quantity and amount per product over a report's selected bills. On a server engine, one
 * grouped query does the work inside a transaction. On SQLite, line totals are gathered into a
 * hash map keyed by product code, then merged with the Products table in code order. When most
 * bills are selected, every line is read in rowid order, in two halves on two read-only
 * connections, and filtered against the set of selected bill numbers. Otherwise only the selected
 * bills' lines are read through a join.
 */
#include "reports/product_sums.h"

#include "data/database.h"
#include "data/sqlite_connection.h"
#include "data/sqlite_statement.h"
#include "data/transaction.h"
#include "reports/later_half.h"
#include "reports/number_halves.h"

#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <atomic>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Sets how many lines are read between two calls to keepGoing.
constexpr int LinesPerPoll = 20000;

const QString ProductInfo = u"SELECT p.ProductCode, p.ProductName, p.Units, p.CategoryId, g.CategoryName "
                            "FROM Products p LEFT JOIN ProductCategory g ON g.CategoryId = p.CategoryId"_s;

// Grouping a year's lines: enough memory for the server to hash every product without
// spilling to disk, and no compiling of the query, which costs more than it saves here.
const QStringList GroupingSettings{u"SET LOCAL work_mem = '64MB'"_s, u"SET LOCAL jit = off"_s};

// Groups the lines on the server, then joins product and category details onto each grouped code.
// Rows come back ordered by code.
std::optional<QList<ProductSum>> groupedOnServer(Database &shop, const BillSelection &selection, QString *error)
{
    // the settings hold for this transaction only
    Transaction transaction(shop);
    if (!transaction.isActive()) {
        *error = transaction.error();
        return std::nullopt;
    }
    // Applies every setting before the grouping query runs; any failure returns before the query.
    for (const QString &setting : GroupingSettings) {
        if (!shop.exec(setting)) {
            *error = shop.lastError();
            return std::nullopt;
        }
    }
    auto query = shop.query(
        u"SELECT t.ProductCode, t.Quantity, t.Amount, p.ProductName, p.Units, p.CategoryId, p.CategoryName "
        "FROM (SELECT d.ProductCode AS ProductCode, SUM(CAST(d.Quantity AS DOUBLE PRECISION)) AS Quantity, "
        "SUM(CAST(d.TotalAmount AS DOUBLE PRECISION)) AS Amount "
        "FROM SaleOrder o JOIN SaleOrderDetails d ON d.RefferenceId = o.RefferenceId WHERE "_s
            + selection.where + u" GROUP BY d.ProductCode) t LEFT JOIN ("_s + ProductInfo
            + u") p ON p.ProductCode = t.ProductCode ORDER BY t.ProductCode"_s,
        selection.values);
    if (!query) {
        *error = shop.lastError();
        return std::nullopt;
    }
    QList<ProductSum> sums;
    while (query->next()) {
        // Columns 3 to 6 come from the LEFT JOIN, so an unregistered code gets an empty name and
        // units and category id 0.
        sums << ProductSum{query->value(0).toString(), query->value(1).toDouble(), query->value(2).toDouble(),
                           query->value(3).toString(), query->value(4).toString(), query->value(5).toInt(),
                           query->value(6).toString()};
    }
    // An error met while stepping through rows ends the loop like the end of the data; it is told
    // apart here.
    if (query->lastError().isValid()) {
        *error = query->lastError().text();
        return std::nullopt;
    }
    // The sums are returned only after the commit succeeds.
    if (!transaction.commit()) {
        *error = transaction.error();
        return std::nullopt;
    }
    return sums;
}

struct Totals
{
    double quantity = 0;
    double amount = 0;
};

// Keyed by the code's bytes, looked up by a view of the row's text without copying it.
struct CodeHash
{
    using is_transparent = void;
    // Together with std::equal_to<> and is_transparent, this lets find take a std::string_view, so
    // no std::string is built for a code already present.
    std::size_t operator()(std::string_view code) const { return std::hash<std::string_view>()(code); }
};
using TotalsByCode = std::unordered_map<std::string, Totals, CodeHash, std::equal_to<>>;

std::unique_ptr<SqliteStatement> prepared(Database &shop, const QString &sql, const QVariantList &values,
                                          QString *error)
{
    // Returns null with *error set when preparing fails; the values are bound only on success.
    auto statement = SqliteStatement::prepare(shop, sql, error);
    if (statement)
        statement->bindValues(values);
    return statement;
}

using BillNumbers = std::unordered_set<qint64>;

// The numbers of the selected bills; nullopt with *error on a failure.
std::optional<BillNumbers> selectedBills(Database &shop, const BillSelection &selection, QString *error)
{
    auto bills = prepared(shop, u"SELECT o.RefferenceId FROM SaleOrder o WHERE "_s + selection.where,
                          selection.values, error);
    if (!bills)
        return std::nullopt;
    BillNumbers numbers;
    // Duplicate bill numbers collapse in the set, so its size counts distinct bills.
    while (bills->next())
        numbers.insert(bills->integer(0));
    *error = bills->error();
    // A stepping error ends the loop early; a non-empty error turns the result into nullopt.
    return error->isEmpty() ? std::optional(std::move(numbers)) : std::nullopt;
}

// Adds each line the statement gives (bill number, product code, quantity, amount) whose
// bill counts; keepGoing is asked every LinesPerPoll lines.
bool addLines(SqliteStatement &lines, const std::function<bool(qint64)> &counts,
              const std::function<bool()> &keepGoing, TotalsByCode &totals, QString *error)
{
    int sincePoll = 0;
    qint64 lastBill = 0;
    bool lastCounts = false;
    // first forces the lookup on the first line whatever its bill number, since lastBill's 0 could
    // be a real number.
    bool first = true;
    while (lines.next()) {
        if (++sincePoll == LinesPerPoll) {
            sincePoll = 0;
            if (keepGoing && !keepGoing())
                return false;
        }
        // a bill's lines mostly lie together: its bill is looked up once for them
        const qint64 bill = lines.integer(0);
        if (first || bill != lastBill) {
            first = false;
            lastBill = bill;
            // Lines of bills 7, 7, 7, 8 call counts twice, once for 7 and once for 8.
            lastCounts = counts(bill);
        }
        if (!lastCounts)
            continue;
        const QByteArrayView text = lines.text(1);
        const std::string_view code(text.data(), size_t(text.size()));
        auto found = totals.find(code);
        if (found == totals.end())
            found = totals.emplace(std::string(code), Totals()).first;
        found->second.quantity += lines.real(2);
        found->second.amount += lines.real(3);
    }
    *error = lines.error();
    return error->isEmpty();
}

const QString LineColumns = u"SELECT d.RefferenceId, d.ProductCode, d.Quantity, d.TotalAmount "_s;

using Counts = std::function<bool(qint64)>;

// The lines of stored rows first to last whose bill counts, read on the given connection.
bool sumStoredLines(const SqliteConnection &connection, qint64 first, qint64 last, const Counts &counts,
                    const std::function<bool()> &keepGoing, TotalsByCode &totals, QString *error)
{
    auto lines = SqliteStatement::prepare(
        connection, LineColumns + u"FROM SaleOrderDetails d WHERE d.rowid BETWEEN ? AND ?"_s, error);
    if (!lines)
        return false;
    lines->bindInteger(1, first);
    lines->bindInteger(2, last);
    return addLines(*lines, counts, keepGoing, totals, error);
}

void addTotals(const TotalsByCode &more, TotalsByCode &totals)
{
    for (const auto &[code, sums] : more) {
        // operator[] creates a zero entry for a code only the second half saw.
        Totals &sum = totals[code];
        sum.quantity += sums.quantity;
        sum.amount += sums.amount;
    }
}

// Every line of the shop in stored order, in two halves read at once on connections of their
// own, the second on another core; counts says which lines are added.
bool sumStoredHalves(Database &shop, const Counts &counts, const std::function<bool()> &keepGoing,
                     TotalsByCode &totals, QString *error)
{
    const auto halves = NumberHalves::of(shop, u"rowid"_s, u"SaleOrderDetails"_s, error);
    // An empty table returns true with nothing added. A failure returns false, with *error set by
    // NumberHalves.
    if (!halves || halves->empty)
        return halves.has_value();
    auto firstHalf = SqliteConnection::openReadOnly(shop, error);
    // The second connection is opened only when the first one succeeded.
    auto secondHalf = firstHalf ? SqliteConnection::openReadOnly(shop, error) : nullptr;
    if (!secondHalf)
        return false;

    // The later half sums into its own map and stops only on the stopped flag, not on keepGoing.
    // If the first half returns false, destroying later stops and joins the thread. later is
    // declared after both connections, so it is destroyed first, and the thread ends before its
    // connection closes.
    LaterHalf<TotalsByCode> later([&](const std::atomic<bool> &stopped, TotalsByCode &sums, QString *failure) {
        sumStoredLines(*secondHalf, halves->middle + 1, halves->last, counts, [&stopped] { return !stopped; }, sums,
                       failure);
    });
    if (!sumStoredLines(*firstHalf, halves->first, halves->middle, counts, keepGoing, totals, error))
        return false;
    // take waits for the later thread, then hands over its map and error.
    const TotalsByCode laterTotals = later.take(error);
    if (!error->isEmpty())
        return false;
    addTotals(laterTotals, totals);
    return true;
}

bool sumLines(Database &shop, const BillSelection &selection, const std::function<bool()> &keepGoing,
              TotalsByCode &totals, QString *error)
{
    const auto bills = selectedBills(shop, selection, error);
    // A failure in either step leaves most empty, with *error already set.
    const auto most = bills ? BillSelection::areMostBills(shop, qint64(bills->size()), error) : std::nullopt;
    if (!most)
        return false;
    if (*most)
        return sumStoredHalves(shop, [&bills](qint64 bill) { return bills->contains(bill); }, keepGoing, totals,
                               error);
    auto lines = prepared(shop,
                          LineColumns + u"FROM SaleOrder o JOIN SaleOrderDetails d "
                                        "ON d.RefferenceId = o.RefferenceId WHERE "_s + selection.where,
                          selection.values, error);
    // The join's WHERE already limits the rows to selected bills, so every line counts.
    return lines && addLines(*lines, [](qint64) { return true; }, keepGoing, totals, error);
}

ProductSum sumOf(const std::string &code, const Totals &totals)
{
    ProductSum sum;
    // The key holds the row's UTF-8 bytes, so converting back gives the code as read.
    sum.code = QString::fromUtf8(code.data(), qsizetype(code.size()));
    sum.quantity = totals.quantity;
    sum.amount = totals.amount;
    return sum;
}

// The summed codes in order, each with its product's details where the product is registered.
std::optional<QList<ProductSum>> mergedWithProducts(Database &shop, const TotalsByCode &totals, QString *error)
{
    std::vector<const std::string *> codes;
    codes.reserve(totals.size());
    for (const auto &entry : totals)
        codes.push_back(&entry.first);
    // Sorts pointers rather than copies; map entries do not move while the map is unchanged.
    std::sort(codes.begin(), codes.end(), [](const std::string *a, const std::string *b) { return *a < *b; });
    auto products = prepared(shop, ProductInfo + u" ORDER BY p.ProductCode"_s, {}, error);
    if (!products)
        return std::nullopt;
    QList<ProductSum> sums;
    sums.reserve(qsizetype(codes.size()));
    auto summed = [&totals](const std::string *code) { return sumOf(*code, totals.at(*code)); };
    std::size_t next = 0;
    // This is a merge of two ordered lists. For example, summed codes A, C, D against products B,
    // C give the following: A is emitted bare at B, C is matched with its details, and D is
    // appended bare after the products end. Products never summed are skipped.
    while (next < codes.size() && products->next()) {
        const QByteArrayView product = products->text(0);
        const std::string_view code(product.data(), size_t(product.size()));
        for (; next < codes.size() && *codes.at(next) < code; ++next)
            sums << summed(codes.at(next));
        if (next < codes.size() && *codes.at(next) == code) {
            ProductSum sum = summed(codes.at(next));
            sum.name = products->string(1);
            sum.units = products->string(2);
            // Values bound and read here are not null-checked; an unregistered category gives
            // whatever integer and string return for NULL.
            sum.categoryId = int(products->integer(3));
            sum.categoryName = products->string(4);
            sums << sum;
            ++next;
        }
    }
    if (!products->error().isEmpty()) {
        *error = products->error();
        return std::nullopt;
    }
    // Codes past the last registered product keep their sums with no details.
    for (; next < codes.size(); ++next)
        sums << summed(codes.at(next));
    return sums;
}

} // namespace

namespace ProductSums {

std::optional<QList<ProductSum>> of(Database &shop, const BillSelection &selection,
                                    const std::function<bool()> &keepGoing, QString *error)
{
    // Any engine other than SQLite groups on the server.
    if (shop.engine() != Database::Engine::Sqlite)
        return groupedOnServer(shop, selection, error);
    TotalsByCode totals;
    if (!sumLines(shop, selection, keepGoing, totals, error))
        return std::nullopt;
    return mergedWithProducts(shop, totals, error);
}

} // namespace ProductSums
