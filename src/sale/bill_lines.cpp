/*
 * Keeps the lines of the one bill being entered in a work-database table, using a statement cache
 * with the table name put into each statement's %1. Reads go through lineSelect and
 * BillLineColumns to become BillLine values; writes bind fieldValues with the line number last.
 * Each public call first clears m_error and sets it again through fail() or refuseOverflow when it
 * returns false or nullopt, so lastError() speaks only of the latest call. Set components carry
 * their set's line number in ProStatus, which remove() and updateWithSet() rely on.
 */
#include "sale/bill_lines.h"

#include "data/database.h"
#include "data/failure_message.h"
#include "data/transaction.h"
#include "sale/bill_line_columns.h"
#include "sale/bill_routines.h"

#include <QSqlRecord>

using namespace Qt::StringLiterals;

namespace {

const QString &lineSelect()
{
    // The trailing space lets callers append their WHERE or ORDER BY clause directly after the
    // table name.
    static const QString sql = u"SELECT RefferenceId, SerialNo, ProductCode, ProductName, Units, Quantity, UnitPrice, "
                               "DisCount, DiscSum, TotalAmount, VatCat, VatAmount, Model, ProStatus, CategoryId, Weight "
                               "FROM %1 "_s;
    return sql;
}

QVariantList fieldValues(const BillLine &line)
{
    // SerialNo is left out so append() and update() can bind it last, where both statements place
    // it as the final placeholder.
    return {line.refferenceId, line.productCode, line.productName, line.units, line.quantity,
            line.unitPrice.toSqlValue(), line.discount.toSqlValue(), line.discSum.toSqlValue(),
            line.totalAmount.toSqlValue(), line.vatCat, line.vatAmount.toSqlValue(), line.model, line.proStatus,
            line.categoryId, line.weight};
}

} // namespace

BillLines::BillLines(Database &workDb, const QString &table)
    : m_db(workDb)
    , m_table(table)
    , m_statements(workDb)
{
}

QString BillLines::lastError() const
{
    return m_error;
}

bool BillLines::fail(const QString &what)
{
    // a full disk is told in Thai with what is kept, as every write of the till tells it
    m_error = FailureMessage::explain(m_db, u"%1: %2"_s.arg(what, m_db.lastError()));
    return false;
}

bool BillLines::clear()
{
    m_error.clear();
    if (!m_db.exec(withTable(u"DELETE FROM %1"_s)))
        return fail(u"Emptying the bill lines"_s);
    // The serial numbers are emptied only after the lines were; a failing first delete leaves
    // ProductSerial untouched.
    if (!m_db.exec(u"DELETE FROM ProductSerial"_s))
        return fail(u"Emptying the serial numbers of the bill"_s);
    return true;
}

std::optional<QList<BillLine>> BillLines::all()
{
    m_error.clear();
    QSqlRecord columns;
    const auto rows = m_statements.rows(withTable(lineSelect()) + u"ORDER BY SerialNo"_s, {}, &columns);
    if (!rows) {
        fail(u"Reading the bill lines"_s);
        return std::nullopt;
    }
    const BillLineColumns lineColumns(columns);
    QList<BillLine> lines;
    for (const QVariantList &row : *rows)
        lines.append(lineColumns.lineOf(row));
    return lines;
}

std::optional<BillLine> BillLines::line(int serialNo)
{
    m_error.clear();
    QSqlRecord columns;
    const auto rows = m_statements.rows(withTable(lineSelect()) + u"WHERE SerialNo = ?"_s, {serialNo}, &columns);
    if (!rows) {
        fail(u"Reading a bill line"_s);
        return std::nullopt;
    }
    // A missing line is no failure: m_error stays empty so callers can tell it from an engine
    // error.
    if (rows->isEmpty())
        return std::nullopt;
    return BillLineColumns(columns).lineOf(rows->first());
}

std::optional<BillLine> BillLines::mergeTarget(const QString &productCode)
{
    m_error.clear();
    QSqlRecord columns;
    // Model IS NULL is needed because Model <> ? is not true for a NULL model, which would drop
    // ordinary lines without one; ProStatus = 0 skips set components, and the order with LIMIT 1
    // picks the earliest line.
    const auto rows = m_statements.rows(withTable(lineSelect()) + u"WHERE ProductCode = ? AND ProStatus = 0 AND "
                                                      "(Model IS NULL OR Model <> ?) ORDER BY SerialNo LIMIT 1"_s,
                                       {productCode, BillLine::FreeGiftModel}, &columns);
    if (!rows) {
        fail(u"Looking for a line of the product"_s);
        return std::nullopt;
    }
    if (rows->isEmpty())
        return std::nullopt;
    return BillLineColumns(columns).lineOf(rows->first());
}

bool BillLines::refuseOverflow(const BillLine &line)
{
    if (!line.amountsOverflowed())
        return false;
    // The overflow is caught before any statement runs, so nothing of the line is written.
    m_error = BillTotals::TooLargeText;
    return true;
}

bool BillLines::append(BillLine &line)
{
    m_error.clear();
    if (refuseOverflow(line))
        return false;
    // one more than the highest number, so numbers stay unique after a line was deleted
    const auto highest = m_statements.scalar(withTable(u"SELECT MAX(SerialNo) FROM %1"_s));
    if (!highest)
        return fail(u"Numbering the new line"_s);
    line.serialNo = highest->toInt() + 1;
    QVariantList values = fieldValues(line);
    values << line.serialNo;
    if (!m_statements.exec(withTable(u"INSERT INTO %1 (RefferenceId, ProductCode, ProductName, Units, Quantity, "
                   "UnitPrice, DisCount, DiscSum, TotalAmount, VatCat, VatAmount, Model, ProStatus, CategoryId, "
                   "Weight, SerialNo) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s),
                   values))
        return fail(u"Adding the line"_s);
    return true;
}

bool BillLines::update(const BillLine &line)
{
    m_error.clear();
    if (refuseOverflow(line))
        return false;
    QVariantList values = fieldValues(line);
    values << line.serialNo;
    if (!m_statements.exec(withTable(u"UPDATE %1 SET RefferenceId = ?, ProductCode = ?, ProductName = ?, Units = ?, "
                   "Quantity = ?, UnitPrice = ?, DisCount = ?, DiscSum = ?, TotalAmount = ?, VatCat = ?, "
                   "VatAmount = ?, Model = ?, ProStatus = ?, CategoryId = ?, Weight = ? WHERE SerialNo = ?"_s),
                   values))
        return fail(u"Changing the line"_s);
    return true;
}

bool BillLines::updateWithSet(const BillLine &line)
{
    // The update and the scaling share one transaction; each early return below leaves it
    // uncommitted.
    Transaction transaction(m_db);
    if (!transaction.isActive()) {
        m_error = transaction.error();
        return false;
    }
    if (!update(line))
        return false;
    // false with no engine error only means the line is no set
    if (!BillRoutines::scaleSetLines(m_db, line.serialNo, line.quantity) && !m_db.lastError().isEmpty())
        return fail(u"Scaling the set's lines"_s);
    if (transaction.commit())
        return true;
    m_error = transaction.error();
    return false;
}

bool BillLines::remove(int serialNo)
{
    m_error.clear();
    // The second condition also takes the set's components, whose ProStatus holds this line's
    // number.
    if (!m_statements.exec(withTable(u"DELETE FROM %1 WHERE SerialNo = ? OR ProStatus = ?"_s), {serialNo, serialNo}))
        return fail(u"Deleting the line"_s);
    return true;
}

std::optional<int> BillLines::count()
{
    m_error.clear();
    const auto lines = m_statements.scalar(withTable(u"SELECT COUNT(*) FROM %1"_s));
    if (!lines) {
        fail(u"Counting the lines"_s);
        return std::nullopt;
    }
    return lines->toInt();
}

std::optional<BillLineSums> BillLines::sums()
{
    m_error.clear();
    // The CASE sums split the total by VatCat; lines of category 0 count only in the first sum.
    const auto rows = m_statements.rows(withTable(u"SELECT SUM(TotalAmount), SUM(DiscSum), "
                                                  "SUM(CASE WHEN VatCat = 1 THEN TotalAmount ELSE 0 END), "
                                                  "SUM(CASE WHEN VatCat = 2 THEN TotalAmount ELSE 0 END) FROM %1"_s));
    // An aggregate gives one row even on an empty table, with NULL sums, so an empty result can
    // only mean a failure.
    if (!rows || rows->isEmpty()) {
        fail(u"Summing the lines"_s);
        return std::nullopt;
    }
    const QVariantList &row = rows->first();
    return BillLineSums{Money::fromVariant(row.at(0)), Money::fromVariant(row.at(1)), Money::fromVariant(row.at(2)),
                        Money::fromVariant(row.at(3))};
}

bool BillLines::removeEmptyCodes()
{
    m_error.clear();
    // TRIM also catches codes made only of spaces.
    if (!m_statements.exec(withTable(u"DELETE FROM %1 WHERE ProductCode IS NULL OR TRIM(ProductCode) = ''"_s)))
        return fail(u"Deleting lines without a code"_s);
    return true;
}
