#include "till/bill_store.h"

#include "data/database.h"
#include "data/shop_schema.h"
#include "data/transaction.h"
#include "sale/bill_line_columns.h"
#include "sale/bill_lines.h"
#include "sale/line_arithmetic.h"
#include "till/bill_header_row.h"
#include "till/stock_moves.h"

#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Bill 9999999 keeps a header only; lines are never stored under it.
constexpr qint64 HeaderOnlyBill = 9999999;
// Each line binds 15 values, so a chunk binds 150. 23 lines are inserted as 10, 10 and 3.
constexpr int LinesPerInsert = 10;
constexpr int FallbackCodeWidth = 20;

// The width comes from the schema's ProductCode size. It falls back to 20 when the table or field
// is missing, or when the size is not positive.
int savedCodeWidth()
{
    const TableDef *table = ShopSchema::table(u"SaleOrderDetails"_s);
    const FieldDef *field = table ? table->field(u"ProductCode"_s) : nullptr;
    return field && field->size > 0 ? field->size : FallbackCodeWidth;
}

// The lines as they will be stored: codes trimmed and cut to the column, lines without
// a code left out, numbered 1, 2, 3 ... with set components pointing at their set's new number.
QList<BillLine> linesToStore(const QList<BillLine> &lines, qint64 billNumber)
{
    // For the header-only bill, no lines are returned. storeBill still deletes its detail rows and
    // then inserts nothing.
    if (billNumber == HeaderOnlyBill)
        return {};
    const int width = savedCodeWidth();
    QList<BillLine> stored;
    QHash<int, int> renumbered;
    // The loop takes each line by value, because it rewrites the copy.
    for (BillLine line : lines) {
        line.productCode = line.productCode.trimmed().left(width);
        if (line.productCode.isEmpty())
            continue;
        // With serials 1, 2 and 3, where 2 has no code, serial 3 becomes 2. A component whose
        // proStatus is 3 then points at 2.
        renumbered.insert(line.serialNo, int(stored.size()) + 1);
        line.serialNo = int(stored.size()) + 1;
        line.refferenceId = billNumber;
        stored.append(line);
    }
    for (BillLine &line : stored) {
        // A component's proStatus holds its set's serial. A value with no entry in the map is kept
        // as it is.
        if (line.isSetComponent())
            line.proStatus = renumbered.value(line.proStatus, line.proStatus);
    }
    return stored;
}

// Only code, quantity and weight are passed to the stock calculation.
QList<StockLine> stockLinesOf(const QList<BillLine> &lines)
{
    QList<StockLine> stock;
    for (const BillLine &line : lines)
        stock.append({line.productCode, line.quantity, line.weight});
    return stock;
}

} // namespace

BillStore::BillStore(Database &shopDb)
    : m_db(shopDb)
    , m_statements(shopDb)
{
}

std::optional<BillHeader> BillStore::loadHeader(qint64 billNumber, QString *error)
{
    // Clearing error lets the caller tell a missing bill (empty error) from a failed read.
    error->clear();
    auto row = m_db.query(u"SELECT RefferenceId, CustomerId, EmployeeId, Saleman, IssueDate, SaleDate, DueDate, "
                            "AtTime, SumTotal, DiscountRate, Discount, VatRate, VatStatus, VatTotal, Vatable, "
                            "NetAmount, PayAmount, Payby, Status, BankCode, SaleCategory, Branch, Remarks, Spare1, "
                            "Spare2, Spare3 FROM SaleOrder WHERE RefferenceId = ?"_s,
                            {billNumber});
    if (!row) {
        *error = m_db.lastError();
        return std::nullopt;
    }
    if (!row->next())
        return std::nullopt;
    return BillHeaderRow::read(row->record());
}

bool BillStore::loadBillLines(BillLines &lines, qint64 billNumber, QString *error)
{
    auto rows = m_db.query(
        u"SELECT d.ProductCode, d.Quantity, d.UnitPrice, d.Discount, d.DiscSum, d.TotalAmount, d.VatCat, "
        "d.VatAmount, d.Models AS Model, d.CatId, d.ProStatus, d.Weight, d.ProductName, d.Units, "
        "p.ProductCode AS RegisteredCode, p.ProductName AS RegisteredName, p.Units AS RegisteredUnits, "
        "p.CategoryId "
        "FROM SaleOrderDetails d LEFT JOIN Products p ON p.ProductCode = d.ProductCode "
        "WHERE d.RefferenceId = ? ORDER BY d.CatId"_s,
        {billNumber});
    if (!rows) {
        *error = m_db.lastError();
        return false;
    }
    // a product still registered gives the line its current name, units and category
    const QSqlRecord columns = rows->record();
    const BillLineColumns lineColumns(columns);
    const int registeredCode = columns.indexOf(u"RegisteredCode"_s);
    const int registeredName = columns.indexOf(u"RegisteredName"_s);
    const int registeredUnits = columns.indexOf(u"RegisteredUnits"_s);
    // the stored lines keep their number on screen in CatId
    const int storedSerial = columns.indexOf(u"CatId"_s);
    QList<BillLine> loaded;
    QHash<int, int> renumbered;
    while (rows->next()) {
        BillLine line = lineColumns.lineOf(*rows);
        line.refferenceId = billNumber;
        // A null RegisteredCode means the product is no longer in Products, so the name and units
        // stored with the line are kept.
        if (!rows->value(registeredCode).isNull()) {
            line.productName = rows->value(registeredName).toString().trimmed();
            line.units = rows->value(registeredUnits).toString();
        }
        // Stored CatIds 2, 5 and 7 become serials 1, 2 and 3.
        renumbered.insert(rows->value(storedSerial).toInt(), int(loaded.size()) + 1);
        loaded.append(line);
    }

    // Every row has been read before the work lines are cleared, so a failed read leaves the
    // screen's lines untouched.
    Transaction transaction(lines.database());
    if (!transaction.isActive()) {
        *error = transaction.error();
        return false;
    }
    if (!lines.clear()) {
        *error = lines.lastError();
        return false;
    }
    // The remap runs only after all rows are read, because the map must hold every serial before
    // components look up their set.
    for (BillLine &line : loaded) {
        if (line.isSetComponent())
            line.proStatus = renumbered.value(line.proStatus, line.proStatus);
        if (!lines.append(line)) {
            *error = lines.lastError();
            return false;
        }
    }
    if (!transaction.commit()) {
        *error = transaction.error();
        return false;
    }
    return true;
}

bool BillStore::saveBill(BillLines &lines, BillHeader &header, QString *error, BillTotals *totals)
{
    error->clear();
    // A bill numbered 0 is not saved, but counts as success; header and totals stay as they are.
    if (header.refferenceId == 0)
        return true;
    auto current = lines.all();
    if (!current) {
        *error = lines.lastError();
        return false;
    }
    // lines without a code leave the screen too; most bills have none, and then nothing is written
    const auto withoutCode = [](const BillLine &line) { return line.productCode.trimmed().isEmpty(); };
    // The work database is changed only when some line has no code, and the in-memory copy is
    // trimmed the same way.
    if (std::any_of(current->cbegin(), current->cend(), withoutCode)) {
        if (!lines.removeEmptyCodes()) {
            *error = lines.lastError();
            return false;
        }
        current->removeIf(withoutCode);
    }
    // The totals are computed from exactly the lines that will be stored, so the saved header
    // matches its detail rows.
    const BillTotals computed = computeBillTotals(LineArithmetic::sumsOf(*current), header.discountRate,
                                                  header.discount, header.vatRate);
    if (computed.overflowed()) {
        *error = BillTotals::TooLargeText;
        return false;
    }
    // The totals go on a copy; the caller's header and totals change only after the commit.
    BillHeader saved = header;
    saved.setTotals(computed);

    Transaction transaction(m_db);
    if (!transaction.isActive()) {
        *error = transaction.error();
        return false;
    }
    if (!storeBill(linesToStore(*current, saved.refferenceId), saved, error))
        return false;
    if (!transaction.commit()) {
        *error = transaction.error();
        return false;
    }
    header = saved;
    if (totals)
        *totals = computed;
    return true;
}

std::optional<QList<StockLine>> BillStore::savedStockLines(qint64 billNumber)
{
    const auto rows = m_statements.rows(
        u"SELECT ProductCode, Quantity, Weight FROM SaleOrderDetails WHERE RefferenceId = ?"_s, {billNumber});
    if (!rows)
        return std::nullopt;
    QList<StockLine> lines;
    for (const QVariantList &row : *rows)
        lines.append({row.at(0).toString(), row.at(1).toDouble(), row.at(2).toDouble()});
    return lines;
}

bool BillStore::insertLines(const QList<BillLine> &lines)
{
    const QString head = u"INSERT INTO SaleOrderDetails (RefferenceId, ProductCode, ProductName, Units, Quantity, "
                         "Weight, UnitPrice, Discount, DiscSum, TotalAmount, VatCat, VatAmount, Models, CatId, "
                         "ProStatus) VALUES "_s;
    const QString marks = u"(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s;
    // For example, 23 lines produce three INSERT statements.
    for (qsizetype first = 0; first < lines.size(); first += LinesPerInsert) {
        const QList<BillLine> chunk = lines.mid(first, LinesPerInsert);
        QVariantList values;
        for (const BillLine &line : chunk) {
            values << line.refferenceId << line.productCode << line.productName << line.units << line.quantity
                   << line.weight << line.unitPrice.toSqlValue() << line.discount.toSqlValue()
                   << line.discSum.toSqlValue() << line.totalAmount.toSqlValue() << line.vatCat
                   << line.vatAmount.toSqlValue() << line.model << line.serialNo << line.proStatus;
        }
        // One group of placeholders is repeated per line in the chunk, joined by commas.
        if (!m_statements.exec(head + QStringList(chunk.size(), marks).join(u", "_s), values))
            return false;
    }
    return true;
}

// False when the bill is not there to write to.
std::optional<bool> BillStore::writeHeader(const BillHeader &header)
{
    // EmployeeId, IssueDate, SaleCategory and Branch are not in the SET list, so a save never
    // changes them.
    const auto changed = m_statements.exec(
        u"UPDATE SaleOrder SET CustomerId = ?, Saleman = ?, SaleDate = ?, DueDate = ?, AtTime = ?, SumTotal = ?, "
        "DiscountRate = ?, Discount = ?, VatRate = ?, VatStatus = ?, VatTotal = ?, Vatable = ?, NetAmount = ?, "
        "PayAmount = ?, Payby = ?, Status = ?, BankCode = ?, Remarks = ?, Spare1 = ?, Spare2 = ?, Spare3 = ? "
        "WHERE RefferenceId = ?"_s,
        {header.customerId, header.saleman, header.saleDate, header.dueDate, header.atTime,
         header.sumTotal.toSqlValue(), header.discountRate.toSqlValue(), header.discount.toSqlValue(), header.vatRate,
         header.vatStatus, header.vatTotal.toSqlValue(), header.vatable.toSqlValue(), header.netAmount.toSqlValue(),
         header.payAmount.toSqlValue(), header.payby, header.status, header.bankCode, header.remarks, header.spare1,
         header.spare2, header.spare3, header.refferenceId});
    if (!changed)
        return std::nullopt;
    // Zero changed rows means the bill's row no longer exists.
    return *changed > 0;
}

// The shop-database part of saving, inside the caller's transaction. The header is written
// first: its row lock makes a second till saving the same bill wait, so that it then reads
// the lines saved here and never gives back the same stock twice.
bool BillStore::storeBill(const QList<BillLine> &lines, const BillHeader &header, QString *error)
{
    const auto written = writeHeader(header);
    if (!written) {
        *error = m_db.lastError();
        return false;
    }
    if (!*written) {
        *error = u"The bill %1 is no longer in the shop database.\nบิลเลขที่ %1 ไม่มีในฐานข้อมูลแล้ว"_s.arg(
            header.refferenceId);
        return false;
    }
    // The saved lines are read after the header update, and passed with the new lines to
    // StockMoves. Only then are the old details deleted and the new ones inserted, so the stock
    // step sees both.
    const auto saved = savedStockLines(header.refferenceId);
    if (!saved || !StockMoves::apply(m_statements, *saved, stockLinesOf(lines))
        || !m_statements.exec(u"DELETE FROM SaleOrderDetails WHERE RefferenceId = ?"_s, {header.refferenceId})
        || !insertLines(lines)) {
        *error = m_db.lastError();
        return false;
    }
    return true;
}
