/*
 * Opens a bill for an employee at the till. It checks the employee's rights, finds the employee's
 * series for the date, and then either offers or takes over the employee's empty last bill, or
 * inserts the next number. Every path that opens a bill also claims it through BillClaims. An
 * insert and its claim share one transaction, while a takeover claims the bill first and updates
 * it second. Failures come back as NewBillOutcome values whose Refusal failed() builds from a text
 * and the reason.
 */
#include "till/bill_numbering.h"

#include "core/thai_dates.h"
#include "data/database.h"
#include "data/failure_message.h"
#include "data/transaction.h"
#include "sale/bill_routines.h"
#include "sale/vat_rate.h"
#include "till/bill_claims.h"
#include "till/bill_header.h"
#include "till/bill_series.h"

#include <QSqlQuery>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// The SaleCategory written on each bill this code inserts or reuses.
constexpr int PointOfSaleCategory = 8;
// The VatStatus of a newly inserted bill. reuse() does not change it.
constexpr int BillVatStatus = 2;
// tills that clash keep taking the next number; this many clashes in a row is not a clash
constexpr int MaxClashes = 50;

// The last bill of a series, holding only what reuse needs. empty is set only when SumTotal is
// zero and the bill has no lines.
struct LastBill
{
    qint64 number = 0;
    double vatRate = 0;
    bool empty = false;
    qint64 employeeId = 0;
};

NewBillOutcome failed(const QString &text, const QString &reason)
{
    NewBillOutcome outcome;
    outcome.status = NewBillOutcome::Status::Failed;
    // The title is fixed. The body puts the caller's text above the reason, on a line of its own.
    outcome.message = Refusal{u"Can Not Open New Bill"_s, text + u"\n"_s + reason};
    return outcome;
}

NewBillOutcome failed(const QString &reason)
{
    return failed(u"ไม่สามารถเปิดบิลใหม่ได้"_s, reason);
}

// A failure of the shop database, told by its cause.
NewBillOutcome failedOn(const Database &db)
{
    return failed(FailureMessage::explain(db, db.lastError()));
}

NewBillOutcome seriesUnreadable(const Database &db)
{
    // A failure with a known cause is explained by that cause. Only the general kind gets the
    // fixed text about low bill numbers.
    if (db.lastFailure() != Database::Failure::Other)
        return failedOn(db);
    const QString reason = db.lastError();
    return failed(u"This Error occurs \nbecause there are bills No. < 100 in SaleOrder. \n"
                  "ความผิดพลาดนี้ เนื่องจากบิลหมายเลข < 100 ในระบบ \nโปรดติดต่อ ผู้ดูแลระบบ "_s,
                  reason);
}

// The last bill of the series; nullopt inside when the series has none.
std::optional<std::optional<LastBill>> lastBillOf(Database &db, const BillSeries &series)
{
    // The bounds keep out bills outside the series, and DESC LIMIT 1 gives the highest number in
    // it.
    auto row = db.query(u"SELECT RefferenceId, VatRate, SumTotal, EmployeeId FROM SaleOrder "
                        "WHERE RefferenceId >= ? AND RefferenceId <= ? ORDER BY RefferenceId DESC LIMIT 1"_s,
                        {series.firstNumber(), series.lastNumber()});
    if (!row)
        return std::nullopt;
    // The query worked but found nothing. The empty inner optional tells a series with no bills
    // apart from a failure, which is the outer nullopt.
    if (!row->next())
        return std::optional<LastBill>();
    LastBill last{row->value(0).toLongLong(), row->value(1).toDouble(), false, row->value(3).toLongLong()};
    // Lines are counted only for a zero total, so a bill with a total is never empty.
    if (Money::fromVariant(row->value(2)).isZero()) {
        const auto lines = db.scalar(u"SELECT COUNT(*) FROM SaleOrderDetails WHERE RefferenceId = ?"_s, {last.number});
        if (!lines)
            return std::nullopt;
        last.empty = lines->toInt() == 0;
    }
    return std::optional<LastBill>(last);
}

struct Stamp
{
    QString date;
    QString time;
};

Stamp stampOf(const QDateTime &now)
{
    // Both fields come from one QDateTime, so the dates and the time written agree.
    return {ThaiDates::dateKey(now.date()), now.time().toString(u"HH:mm:ss"_s)};
}

// Freshly dates the empty bill for the employee; false when it is no longer empty.
std::optional<bool> reuse(Database &db, qint64 billNumber, const NewBillRequest &request)
{
    const Stamp stamp = stampOf(request.now);
    // The WHERE repeats the emptiness test, so a bill that gained a total or a line since
    // lastBillOf read it is left alone and the count is 0. The customer goes back to walk-in and
    // the discount to the request's default.
    const auto changed = db.execCounted(
        u"UPDATE SaleOrder SET EmployeeId = ?, CustomerId = ?, IssueDate = ?, PurchaseDate = ?, RequireDate = ?, "
        "SaleDate = ?, DueDate = ?, DiscountRate = ?, AtTime = ?, Status = 0, SaleCategory = ? "
        "WHERE RefferenceId = ? AND SumTotal = 0 "
        "AND NOT EXISTS (SELECT 1 FROM SaleOrderDetails WHERE SaleOrderDetails.RefferenceId = ?)"_s,
        {request.employeeId, BillHeader::WalkInCustomer, stamp.date, stamp.date, stamp.date, stamp.date, stamp.date,
         request.defaultDiscountRate.toSqlValue(), stamp.time, PointOfSaleCategory, billNumber, billNumber});
    if (!changed)
        return std::nullopt;
    return *changed > 0;
}

// Inserts the bill unless the number is taken; false when another till has it.
std::optional<bool> insertBill(Database &db, qint64 billNumber, double vatRate, const NewBillRequest &request)
{
    const Stamp stamp = stampOf(request.now);
    // ON CONFLICT DO NOTHING turns a number already taken by another till into 0 rows. Callers
    // treat that as a clash, not a failure.
    const auto inserted = db.execCounted(
        u"INSERT INTO SaleOrder (RefferenceId, VatRate, VatStatus, EmployeeId, SaleCategory, CustomerId, IssueDate, "
        "PurchaseDate, RequireDate, SaleDate, DueDate, Saleman, DiscountRate, Status, Refference2, AtTime, Branch) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?) ON CONFLICT DO NOTHING"_s,
        {billNumber, vatRate, BillVatStatus, request.employeeId, PointOfSaleCategory, BillHeader::WalkInCustomer,
         stamp.date, stamp.date, stamp.date, stamp.date, stamp.date, request.employeeId,
         request.defaultDiscountRate.toSqlValue(), billNumber, stamp.time, request.branch});
    if (!inserted)
        return std::nullopt;
    return *inserted > 0;
}

// Inserts the bill with this till's claim on it, both or neither: no other till ever
// sees the new bill unclaimed. False when another till has the number.
std::optional<bool> insertClaimedBill(Database &db, qint64 billNumber, double vatRate, const NewBillRequest &request)
{
    Transaction transaction(db);
    if (!transaction.isActive())
        return std::nullopt;
    // A clash or a failure returns here, before the commit is reached.
    const auto inserted = insertBill(db, billNumber, vatRate, request);
    if (!inserted || !*inserted)
        return inserted;
    const auto claimed = BillClaims::take(db, billNumber, request.till, request.clock);
    if (!claimed)
        return std::nullopt;
    // Losing the claim on a bill this till has just inserted is treated as an error, not a clash.
    // The caller then reports it instead of trying the next number.
    if (!*claimed) {
        db.setLastError(u"Bill %1 was claimed by another till before it was opened."_s.arg(billNumber));
        return std::nullopt;
    }
    if (!transaction.commit()) {
        db.setLastError(transaction.error());
        return std::nullopt;
    }
    return true;
}

// Takes the empty bill over for this till: its claim first, in one statement that only one
// till can win, then the fresh dates; false when another till holds it or it is no longer empty.
std::optional<bool> takeOver(Database &db, qint64 billNumber, const NewBillRequest &request)
{
    // Because the claim comes first, when two tills race for the same empty bill only one of them
    // gets past this point.
    const auto claimed = BillClaims::take(db, billNumber, request.till, request.clock);
    if (!claimed || !*claimed)
        return claimed;
    const auto reused = reuse(db, billNumber, request);
    // If the bill was filled in the meantime, the claim just taken is dropped so the bill is not
    // held. A failed release becomes a failure.
    if (reused && !*reused && !BillClaims::release(db, billNumber, request.till))
        return std::nullopt;
    return reused;
}

// The employee's last bill, when it is empty and no other till is ringing it up.
std::optional<bool> offeredForReuse(Database &db, const std::optional<LastBill> &last, const NewBillRequest &request)
{
    // These cases need no query: there is no last bill, the last bill has sales, or it belongs to
    // another employee.
    if (!last || !last->empty || last->employeeId != request.employeeId)
        return false;
    const auto elsewhere = BillClaims::heldElsewhere(db, last->number, request.till, request.clock);
    if (!elsewhere)
        return std::nullopt;
    return !*elsewhere;
}

NewBillOutcome insertNext(Database &db, const BillSeries &series, qint64 billNumber, double vatRate,
                          const NewBillRequest &request)
{
    // Example: if 1005 clashes and the last number is now 1007, 1008 is tried next. If the reread
    // last number is still 1004, 1006 is tried, so the number always moves forward.
    for (int clash = 0; clash < MaxClashes; ++clash) {
        // Checked on each pass, because a jump can go past the end of the series.
        if (billNumber > series.lastNumber())
            return failed(u"The bill numbers of series %1 are used up."_s.arg(series.prefix()));
        const auto inserted = insertClaimedBill(db, billNumber, vatRate, request);
        if (!inserted)
            return failedOn(db);
        if (*inserted)
            return {NewBillOutcome::Status::Opened, billNumber, vatRate, std::nullopt};
        // Reads the series' highest number again, so the retry skips numbers that other tills have
        // just taken.
        const auto last = BillRoutines::findLastBillNumber(db, int(series.employeeId()), series.yearCode());
        if (!last)
            return failedOn(db);
        billNumber = std::max(*last + 1, billNumber + 1);
    }
    // Fifty clashes in a row end the attempt.
    return failed(u"Other tills keep taking the next bill number of series %1."_s.arg(series.prefix()));
}

} // namespace

namespace BillNumbering {

NewBillOutcome openNewBill(Database &shopDb, const NewBillRequest &request)
{
    NewBillOutcome refused;
    refused.status = NewBillOutcome::Status::Refused;
    // The right checks run first, and the seller id is checked only when they pass, so at most one
    // refusal is returned.
    refused.message = checkNewBillRight(request.right, request.posRight1, request.employeeName);
    if (!refused.message)
        refused.message = checkSellerId(request.employeeId);
    if (refused.message)
        return refused;

    const BillSeries series = BillSeries::forDate(request.now.date(), request.employeeId);
    const auto last = lastBillOf(shopDb, series);
    if (!last)
        return seriesUnreadable(shopDb);

    // OpenNew skips the reuse lookup; any other choice runs it.
    const auto offered = request.choice == EmptyBillChoice::OpenNew ? std::optional<bool>(false)
                                                                     : offeredForReuse(shopDb, *last, request);
    if (!offered)
        return failedOn(shopDb);
    if (*offered) {
        const LastBill &empty = **last;
        const double rate = empty.vatRate == 0 ? VatRate::ShopDefault : empty.vatRate;
        // Ask stops here and returns the bill's number and VAT rate, so the caller can put the
        // question to the cashier.
        if (request.choice == EmptyBillChoice::Ask)
            return {NewBillOutcome::Status::AskReuse, empty.number, rate, std::nullopt};
        const auto reused = takeOver(shopDb, empty.number, request);
        if (!reused)
            return failedOn(shopDb);
        // A takeover that lost to another till, or that found the bill already filled, falls
        // through to inserting a new number.
        if (*reused)
            return {NewBillOutcome::Status::Reused, empty.number, rate, std::nullopt};
    }

    // A rate of 0 on the last bill is treated as no rate, so the shop default is used. A last bill
    // at 7 keeps 7.
    const double vatRate = *last && (*last)->vatRate != 0 ? (*last)->vatRate : VatRate::ShopDefault;
    // The number after the last bill, or the series' first number when the series has no bill yet.
    const qint64 next = *last ? std::max((*last)->number + 1, series.firstNumber()) : series.firstNumber();
    return insertNext(shopDb, series, next, vatRate, request);
}

// The question shown for AskReuse, naming the empty bill. Its Yes, No and Cancel lines explain
// using that bill, opening a new one, or doing nothing.
Question emptyBillQuestion(qint64 billNumber)
{
    const QStringList lines = {
        u"จากการตรวจสอบพบว่า..."_s,
        u"ขณะนี้บิลใบสุดท้าย [ของคุณ] ว่างเปล่า"_s,
        u"[บิลเลขที่ : %1]"_s.arg(billNumber),
        u"ไม่มีรายการสินค้า หรือ ไม่มีจำนวนเงินราคาสินค้า"_s,
        QString(),
        u"ขอแนะนำให้คุณใช้บิลใบสุดท้ายนี้ก่อน"_s,
        u"แล้วจึงเปิดบิลใหม่ต่อไป.. ไม่ควรปล่อยบิลว่าง...!"_s,
        QString(),
        u"Yes => ใช้บิลใบสุดท้ายทำรายการขาย"_s,
        u"No  => เปิดบิลใหม่... ไม่สนใจบิลว่าง"_s,
        u"Cancel => ยกเลิก ไม่ทำรายการใด ๆ"_s,
    };
    return {u"มีบิลเปล่า..ถูกเปิดทิ้งไว้"_s, lines.join(u'\n')};
}

} // namespace BillNumbering
