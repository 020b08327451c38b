/*
 * Keeps the invoice's lines in the work table through BillLines. It copies a covered bill's lines
 * in, edits single lines, totals them and saves them back. Each failing step records "what:
 * reason" in m_error through fail, which always returns false. That is why calls read `ok ||
 * fail(...)`. save drops lines without a code and totals the rest. In one shop transaction it then
 * writes the header through InvoiceStore, replaces the bill's SaleOrderDetails and updates the
 * bill's totals. The caller's header changes only after the commit.
 */
#include "invoice/invoice_lines.h"

#include "data/database.h"
#include "data/transaction.h"
#include "invoice/invoice_store.h"
#include "sale/line_arithmetic.h"

using namespace Qt::StringLiterals;

namespace {

// The longest product code a bill line keeps.
constexpr int CodeLength = 20;

// Columns are read in the order of loadFromBill's SELECT. categoryId takes the 1-based position of
// the line, not a category.
BillLine lineFromBill(const QSqlQuery &row, qint64 invoiceNumber, int position)
{
    BillLine line;
    line.refferenceId = invoiceNumber;
    line.productCode = row.value(0).toString();
    line.quantity = row.value(1).toDouble();
    line.unitPrice = Money::fromVariant(row.value(2));
    line.discount = Money::fromVariant(row.value(3));
    line.discSum = Money::fromVariant(row.value(4));
    line.totalAmount = Money::fromVariant(row.value(5));
    line.vatCat = row.value(6).toInt();
    line.vatAmount = Money::fromVariant(row.value(7));
    line.model = row.value(8).toString();
    line.proStatus = row.value(9).toInt();
    line.productName = row.value(10).toString();
    line.units = row.value(11).toString();
    line.weight = row.value(12).toDouble();
    line.categoryId = position;
    return line;
}

} // namespace

InvoiceLines::InvoiceLines(Database &workDb)
    : m_lines(workDb, WorkTable)
{
}

bool InvoiceLines::fail(const QString &what, const QString &reason)
{
    // Always false, so a failing call can both record its reason and return in one expression.
    m_error = u"%1: %2"_s.arg(what, reason);
    return false;
}

QString InvoiceLines::noteTooLongText()
{
    return u"ช่องหมายเหตุนี้\n ใส่ข้อความได้ไม่เกิน 25 ตัวอักษร"_s;
}

bool InvoiceLines::clear()
{
    m_error.clear();
    return m_lines.clear() || fail(u"Emptying the invoice lines"_s, m_lines.lastError());
}

bool InvoiceLines::loadFromBill(Database &shopDb, qint64 bill, qint64 invoiceNumber)
{
    if (!clear())
        return false;
    // The LEFT JOIN with COALESCE takes name and units from the product register. When the code is
    // not in the register, it falls back to the bill line's own values. Lines keep the bill's
    // CatId order.
    auto rows = shopDb.query(u"SELECT d.ProductCode, d.Quantity, d.UnitPrice, d.Discount, d.DiscSum, d.TotalAmount, "
                             "d.VatCat, d.VatAmount, d.Models, d.ProStatus, COALESCE(p.ProductName, d.ProductName), "
                             "COALESCE(p.Units, d.Units), d.Weight FROM SaleOrderDetails d "
                             "LEFT JOIN Products p ON p.ProductCode = d.ProductCode "
                             "WHERE d.RefferenceId = ? ORDER BY d.CatId"_s,
                             {bill});
    if (!rows)
        return fail(u"Reading the lines of bill %1"_s.arg(bill), shopDb.lastError());
    // position counts 1, 2, 3… per row read. A failed append returns with the lines already
    // appended still in the work table.
    for (int position = 1; rows->next(); ++position) {
        BillLine line = lineFromBill(*rows, invoiceNumber, position);
        if (!m_lines.append(line))
            return fail(u"Copying the lines of bill %1"_s.arg(bill), m_lines.lastError());
    }
    return true;
}

std::optional<QList<BillLine>> InvoiceLines::all()
{
    auto lines = m_lines.all();
    // fail's false is discarded here; the point is that m_error is set when nullopt is returned.
    if (!lines)
        fail(u"Reading the invoice lines"_s, m_lines.lastError());
    return lines;
}

bool InvoiceLines::setNote(int serialNo, const QString &note, bool *cut)
{
    auto line = m_lines.line(serialNo);
    if (!line)
        return fail(u"Reading line %1"_s.arg(serialNo), m_lines.lastError());
    *cut = note.size() > NoteLength;
    line->model = note.left(NoteLength);
    return m_lines.update(*line) || fail(u"Writing the note of line %1"_s.arg(serialNo), m_lines.lastError());
}

bool InvoiceLines::setQuantity(int serialNo, double quantity, double vatRate)
{
    auto line = m_lines.line(serialNo);
    if (!line)
        return fail(u"Reading line %1"_s.arg(serialNo), m_lines.lastError());
    line->quantity = quantity;
    // The quantity is set first so the recomputation at vatRate uses the new quantity.
    LineArithmetic::applyDiscountRate(*line, vatRate);
    return m_lines.update(*line) || fail(u"Writing the quantity of line %1"_s.arg(serialNo), m_lines.lastError());
}

bool InvoiceLines::remove(int serialNo)
{
    return m_lines.remove(serialNo) || fail(u"Deleting line %1"_s.arg(serialNo), m_lines.lastError());
}

std::optional<InvoiceTotalsInput> InvoiceLines::totalsInput()
{
    const auto lines = all();
    if (!lines)
        return std::nullopt;
    InvoiceTotalsInput input;
    // An empty list gives hasLines false and zero sums. Every line adds to linesTotal, but only
    // lines with vatCat 1 add their VAT. For example, 100 (vatCat 1, VAT 7) plus 50 (vatCat 0)
    // gives linesTotal 150 and vatAdded 7.
    input.hasLines = !lines->isEmpty();
    for (const BillLine &line : *lines) {
        input.linesTotal += line.totalAmount;
        if (line.vatCat == 1)
            input.vatAdded += line.vatAmount;
    }
    return input;
}

bool InvoiceLines::writeBillLines(Database &shopDb, qint64 bill, const QList<BillLine> &lines)
{
    // All of the bill's lines are deleted before the inserts. Lines whose trimmed code is empty
    // are skipped without using a number, so CatId runs 1..n with no gaps. Codes are cut to 20
    // characters.
    if (!shopDb.exec(u"DELETE FROM SaleOrderDetails WHERE RefferenceId = ?"_s, {bill}))
        return fail(u"Replacing the lines of bill %1"_s.arg(bill), shopDb.lastError());
    int number = 0;
    for (const BillLine &line : lines) {
        const QString code = line.productCode.trimmed().left(CodeLength);
        if (code.isEmpty())
            continue;
        if (!shopDb.exec(u"INSERT INTO SaleOrderDetails (RefferenceId, ProductCode, ProductName, Units, Quantity, Weight, "
                         "UnitPrice, Discount, DiscSum, TotalAmount, VatCat, VatAmount, Models, CatId, ProStatus) "
                         "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                         {bill, code, line.productName, line.units, line.quantity, line.weight,
                          line.unitPrice.toSqlValue(), line.discount.toSqlValue(), line.discSum.toSqlValue(),
                          line.totalAmount.toSqlValue(), line.vatCat, line.vatAmount.toSqlValue(), line.model,
                          ++number, line.proStatus}))
            return fail(u"Writing the lines of bill %1"_s.arg(bill), shopDb.lastError());
    }
    return true;
}

std::optional<InvoiceTotals> InvoiceLines::totalsOf(const InvoiceHeader &header, int priceDecimals)
{
    auto input = totalsInput();
    if (!input)
        return std::nullopt;
    // The line sums come from the work table; the discount and VAT terms come from the header.
    input->discountRate = header.discountRate;
    input->discountAmount = header.discount;
    input->vatRate = header.vatRate;
    input->vatStatus = header.vatStatus;
    input->priceDecimals = priceDecimals;
    return InvoiceTotals::compute(*input);
}

void InvoiceLines::applyTotals(InvoiceHeader &header, const InvoiceTotals &totals)
{
    header.sumTotal = totals.sumTotal;
    header.discount = totals.discount;
    header.vatAmount = totals.vatAmount;
    // The net and paid amounts are both set to the final total.
    header.netAmount = header.payAmount = totals.finalTotal;
}

bool InvoiceLines::save(Database &shopDb, InvoiceHeader &header, int priceDecimals)
{
    m_error.clear();
    // Empty-coded lines are removed before reading, so the lines written and the totals computed
    // cover the same set.
    if (!m_lines.removeEmptyCodes())
        return fail(u"Saving invoice %1"_s.arg(header.number), m_lines.lastError());
    const auto lines = all();
    const auto totals = totalsOf(header, priceDecimals);
    if (!lines || !totals)
        return false;
    // Works on a copy so a failed step leaves the caller's header untouched; it is copied back
    // only after commit.
    InvoiceHeader saved = header;
    applyTotals(saved, *totals);
    // Every failure below returns before commit is called.
    Transaction transaction(shopDb);
    if (!transaction.isActive())
        return fail(u"Saving invoice %1"_s.arg(header.number), transaction.error());
    InvoiceStore store(shopDb);
    if (!store.save(saved))
        return fail(u"Saving invoice %1"_s.arg(header.number), store.lastError());
    // abbBill 0 means no covered bill, so only the invoice header is written.
    if (header.abbBill != 0) {
        if (!writeBillLines(shopDb, header.abbBill, *lines))
            return false;
        // PayAmount is written from netAmount, which equals the final total.
        if (!shopDb.exec(u"UPDATE SaleOrder SET SumTotal = ?, NetAmount = ?, PayAmount = ? WHERE RefferenceId = ?"_s,
                         {saved.sumTotal.toSqlValue(), saved.netAmount.toSqlValue(), saved.netAmount.toSqlValue(),
                          header.abbBill}))
            return fail(u"Writing the totals of bill %1"_s.arg(header.abbBill), shopDb.lastError());
    }
    if (!transaction.commit())
        return fail(u"Saving invoice %1"_s.arg(header.number), transaction.error());
    header = saved;
    return true;
}
