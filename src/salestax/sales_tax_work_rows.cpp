/*
 * Replaces the work database's InvReports and SalesReport rows with a built report inside one
 * transaction. write() first clears both tables, then writeLines() inserts one row per report line
 * with its running totals, and writeReturnFigures() inserts the single VAT-return row. The first
 * failing step ends the chain, and the transaction is then not committed.
 */
#include "salestax/sales_tax_work_rows.h"

#include "core/thai_dates.h"
#include "data/database.h"
#include "data/transaction.h"

using namespace Qt::StringLiterals;

namespace {

// Per line: the line, then the amounts brought forward to it and carried on after it.
const QString LineInsert =
    u"INSERT INTO InvReports (SerialNo, IssueDate, IssueDateStr, InvNumber, CustomerName, Spare1, Spare2, SumTotal, "
    "Vat, CashAmount, CredAmount, Notes, BalAmount, CNAmount, NetAmount, PayAmount) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s;
// RefferenceId is fixed at 1, since the table receives just one row. The month text, the
// establishment name and text, and then the five VAT-return figures fill the placeholders in
// order.
const QString ReturnInsert =
    u"INSERT INTO SalesReport (RefferenceId, Header, CustomerName, Remarks, SumTotal, Sale1, NoVatAmt, VatableAmt, "
    "VatNet) VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?)"_s;

// Stops at the first failed prepare or insert and returns false; write() then reports the
// database's last error.
bool writeLines(Database &work, const SalesTaxReport &report)
{
    auto insert = work.prepare(LineInsert);
    if (!insert)
        return false;
    TaxSplit carried;
    int serial = 0;
    for (const SalesTaxLine &line : report.lines) {
        // Brought forward is the sum of every earlier line, and carried also includes this line:
        // amounts of 100 and then 50 give forward 0 and carried 100, then forward 100 and carried
        // 150.
        const TaxSplit broughtForward = carried;
        carried += line.amounts;
        const TaxSplit &a = line.amounts;
        // The template's columns hold other data: Spare1 and Spare2 take the buyer's tax id and
        // branch, CashAmount and CredAmount the zero-rated and exempt values, BalAmount and
        // CNAmount the brought-forward value and VAT, and NetAmount and PayAmount the carried
        // ones.
        if (!work.execPrepared(*insert, {++serial, line.date, ThaiDates::thaiDateText(line.date), line.documentText,
                                         line.buyerName, line.buyerTaxId, line.buyerBranch, a.value.toSqlValue(),
                                         a.vat.toSqlValue(), a.zeroRated.toSqlValue(), a.exempt.toSqlValue(),
                                         line.notes(), broughtForward.value.toSqlValue(),
                                         broughtForward.vat.toSqlValue(), carried.value.toSqlValue(),
                                         carried.vat.toSqlValue()}))
            return false;
    }
    return true;
}

bool writeReturnFigures(Database &work, const SalesTaxReport &report)
{
    const Pp30Figures pp30 = report.pp30();
    const SalesTaxHeading &heading = report.heading;
    return work.exec(ReturnInsert, {heading.monthText, heading.establishmentName, heading.establishmentText,
                                    pp30.sales.toSqlValue(), pp30.zeroRated.toSqlValue(), pp30.exempt.toSqlValue(),
                                    pp30.taxable.toSqlValue(), pp30.outputTax.toSqlValue()});
}

} // namespace

namespace SalesTaxWorkRows {

bool write(Database &work, const SalesTaxReport &report, QString *error)
{
    Transaction transaction(work);
    // The && chain stops at the first failure; the deletes come first, so the new rows never mix
    // with an earlier report's rows.
    const bool written = transaction.isActive() && work.exec(u"DELETE FROM InvReports"_s)
                         && work.exec(u"DELETE FROM SalesReport"_s) && writeLines(work, report)
                         && writeReturnFigures(work, report);
    if (!written) {
        *error = transaction.isActive() ? work.lastError() : transaction.error();
        return false;
    }
    if (!transaction.commit()) {
        *error = transaction.error();
        return false;
    }
    return true;
}

} // namespace SalesTaxWorkRows
