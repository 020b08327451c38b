/*
 * Runs one till on its own thread for concurrency tests: it opens its own shop connection and
 * rebuilds its own work database, waits at the shared latch so all tills start together, then
 * opens bills through BillNumbering directly, without a BillSession. Every opened bill number is
 * appended to run.bills. When sellQuantity is positive each bill also gets a line of product A,
 * saved twice.
 */
#include "tests/till/till_runner.h"

#include "data/database.h"
#include "data/work_database.h"
#include "sale/bill_lines.h"
#include "tests/till/sales_fixture.h"
#include "till/bill_numbering.h"
#include "till/bill_store.h"

using namespace Qt::StringLiterals;

namespace {

// Each request asks for OpenNew rather than reuse, with right and posRight1 fixed.
NewBillRequest requestOf(qint64 employeeId)
{
    NewBillRequest request;
    request.employeeId = employeeId;
    request.right = 2;
    request.posRight1 = 1;
    request.now = SalesFixture::saleTime();
    request.choice = EmptyBillChoice::OpenNew;
    return request;
}

} // namespace

namespace TillRunner {

void run(const QString &shopConnection, const QString &workPath, std::latch &start, int billCount,
         double sellQuantity, TillRun &run)
{
    auto shop = Database::open(shopConnection, &run.error);
    auto work = shop ? WorkDatabase::rebuild(workPath, u"Provinces"_s, &run.error) : nullptr;
    // Every thread reaches the latch even when its setup failed, so the others are not left
    // waiting; a failed thread then returns with the reason in run.error.
    start.arrive_and_wait();
    if (!work)
        return;
    BillLines lines(*work);
    BillStore store(*shop);
    for (int i = 0; i < billCount; ++i) {
        const NewBillOutcome outcome = BillNumbering::openNewBill(*shop, requestOf(7));
        if (outcome.status != NewBillOutcome::Status::Opened) {
            run.error = outcome.message ? outcome.message->text : u"not opened"_s;
            return;
        }
        run.bills << outcome.billNumber;
        if (sellQuantity <= 0)
            continue;
        BillLine line;
        line.refferenceId = outcome.billNumber;
        line.productCode = u"A"_s;
        line.quantity = 1;
        BillHeader header;
        header.refferenceId = outcome.billNumber;
        // The line is saved once with quantity 1, then updated to sellQuantity and saved again;
        // any failure ends the run, keeping the bills opened so far in run.bills.
        if (!lines.clear() || !lines.append(line) || !store.saveBill(lines, header, &run.error))
            return;
        line.quantity = sellQuantity;
        if (!lines.update(line) || !store.saveBill(lines, header, &run.error))
            return;
    }
}

} // namespace TillRunner
