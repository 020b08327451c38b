/*
 * Keeps the bill on the sales screen in step with the shop database and with this till's claim on
 * it. Opening goes through BillNumbering, and showing loads the header and lines through BillStore
 * into the work database. Every change to lines, discount or VAT ends in recomputeTotals, which
 * rewrites the header totals and marks the bill dirty. The claim is taken on opening, refreshed
 * before a save and at most once per LifeInterval during entry, and released when another bill is
 * shown, when a save leaves a nonzero sum, or when the screen closes.
 */
#include "till/bill_session.h"

#include "core/failure_log.h"
#include "data/database.h"
#include "data/failure_message.h"
#include "till/bill_claims.h"
#include "till/bill_housekeeping.h"
#include "till/entry_bounds.h"
#include "till/product_catalog.h"
#include "till/sales_context.h"
#include "till/serial_panel.h"

using namespace Qt::StringLiterals;

namespace {

// How often a till busy on a bill refreshes its claim, in seconds.
constexpr qint64 LifeInterval = 60;

// Claims are timed in whole seconds since the epoch, the same scale as request.clock and
// m_lastLife.
qint64 clockNow()
{
    return QDateTime::currentSecsSinceEpoch();
}

} // namespace

BillSession::BillSession(SalesContext &context)
    : m_context(context)
    , m_lines(context.workDb)
    , m_store(context.shopDb)
    , m_entry(context, m_lines)
    , m_editor(context, m_lines)
    , m_till(BillClaims::tillOf(context.workDb))
{
}

// A snapshot of the current customer, price level, VAT rate and credit. ItemEntry prices new lines
// from it.
SaleTerms BillSession::terms() const
{
    SaleTerms terms;
    terms.billNumber = m_header.refferenceId;
    terms.customerId = m_header.customerId;
    terms.customerName = m_customerName;
    terms.priceLevel = m_priceLevel;
    terms.vatRate = m_header.vatRate;
    terms.billShown = hasBill();
    terms.creditLimit = m_creditLimit;
    terms.creditRemaining = m_creditRemaining;
    terms.netAmount = m_header.netAmount;
    return terms;
}

// m_claimedBill is zeroed without a per-bill release, because releaseAll drops every claim held
// under this till's name.
bool BillSession::start(QString *error)
{
    m_header = BillHeader();
    m_totals = BillTotals();
    m_billOpen = false;
    m_dirty = false;
    m_entry.resetPending();
    m_claimedBill = 0;
    if (!BillClaims::releaseAll(m_context.shopDb, m_till)) {
        *error = m_context.shopDb.lastError();
        return false;
    }
    if (m_lines.clear())
        return true;
    *error = m_lines.lastError();
    return false;
}

// request.clock is kept in m_lastLife as the time the claim was last refreshed.
NewBillOutcome BillSession::openNewBill(const QDateTime &now, Money defaultDiscountRate, EmptyBillChoice choice)
{
    NewBillRequest request;
    request.employeeId = m_context.employeeId;
    request.employeeName = m_context.employeeName;
    request.right = m_context.right;
    request.posRight1 = m_context.posRight1;
    request.branch = m_context.branch;
    request.now = now;
    request.defaultDiscountRate = defaultDiscountRate;
    request.choice = choice;
    request.till = m_till;
    request.clock = clockNow();
    NewBillOutcome outcome = BillNumbering::openNewBill(m_context.shopDb, request);
    // Refused leaves m_billOpen unchanged; every other status sets it, including those that show
    // no bill.
    if (outcome.status == NewBillOutcome::Status::Refused)
        return outcome;
    m_billOpen = true;
    if (outcome.status != NewBillOutcome::Status::Opened && outcome.status != NewBillOutcome::Status::Reused)
        return outcome;

    QString error;
    // A different earlier claim is released. A failure here is only logged, so the new bill still
    // opens.
    const qint64 previous = m_claimedBill;
    if (previous != outcome.billNumber && !releaseClaim(&error))
        FailureLog::record(u"Releasing the claim on bill %1"_s.arg(previous), error);
    m_claimedBill = outcome.billNumber;
    m_lastLife = request.clock;
    // A bill that was numbered but cannot be shown is reported as Failed, with the load error as
    // its text.
    if (!showBill(outcome.billNumber, &error)) {
        outcome.status = NewBillOutcome::Status::Failed;
        outcome.message = Refusal{u"Can Not Open New Bill"_s, error};
    }
    return outcome;
}

bool BillSession::showBill(qint64 billNumber, QString *error)
{
    // Showing the claimed bill keeps the claim; showing any other bill gives the claim up first.
    if (m_claimedBill != billNumber && !releaseClaim(error))
        return false;
    const auto header = m_store.loadHeader(billNumber, error);
    if (!header) {
        // loadHeader clears error before reading, so an empty error here means the bill has no
        // row.
        if (error->isEmpty())
            *error = u"ไม่พบบิลเลขที่ %1\nThere is no bill %1."_s.arg(billNumber);
        return false;
    }
    if (!m_store.loadBillLines(m_lines, billNumber, error)
        || !SerialPanel::copySoldSerials(m_context.shopDb, m_context.workDb, billNumber, error))
        return false;
    m_header = *header;
    m_customerName.clear();
    m_creditLimit = {};
    m_creditRemaining = {};
    // A walk-in customer sells at price level 0 without a catalogue lookup.
    m_priceLevel = ProductCatalog::isWalkInCustomer(m_header.customerId)
                       ? 0
                       : ProductCatalog(m_context.shopDb).priceLevelOf(m_header.customerId);
    m_entry.resetPending();
    // recomputeTotals marks the bill dirty, so the flag is cleared afterwards: a bill just shown
    // has nothing to save.
    const bool computed = recomputeTotals(error);
    m_dirty = false;
    return computed;
}

bool BillSession::saveBill(QString *error)
{
    Database &shop = m_context.shopDb;
    // the save computes the totals from the lines it stores: nothing to read again
    bool saved = keepClaim(error) && m_store.saveBill(m_lines, m_header, error, &m_totals);
    // the connection went with nothing kept: once more on a new one
    if (!saved && shop.mayRetry() && shop.ensureConnected())
        saved = keepClaim(error) && m_store.saveBill(m_lines, m_header, error, &m_totals);
    if (!saved) {
        *error = FailureMessage::explain(shop, *error);
        return false;
    }
    m_dirty = false;
    // When the saved sum is zero, the claim is kept so the bill can still be offered as empty.
    // Otherwise the claim is released, and a release failure makes the save report false.
    return m_header.sumTotal.isZero() || releaseClaim(error);
}

bool BillSession::withinBounds(Money amount, QString *error) const
{
    // The limit is read from the configuration on every call.
    const auto tooLarge = EntryBounds::fromConfig(m_context.config).amountRefusal(amount);
    if (tooLarge)
        *error = tooLarge->text;
    return !tooLarge;
}

bool BillSession::keepClaim(QString *error)
{
    // There is nothing to refresh when no bill is claimed or when the screen shows a different
    // bill than the claimed one.
    if (m_claimedBill == 0 || m_claimedBill != m_header.refferenceId)
        return true;
    const qint64 now = clockNow();
    // An empty optional means a database error; false means another till now holds the bill.
    const auto kept = BillClaims::refresh(m_context.shopDb, m_claimedBill, m_till, now);
    if (!kept) {
        *error = m_context.shopDb.lastError();
        return false;
    }
    if (!*kept) {
        *error = u"บิลเลขที่ %1 ถูกนำไปใช้ที่เครื่องอื่นแล้ว จึงบันทึกไม่ได้\n"
                 "Bill %1 has been taken over by another till and is not saved."_s.arg(m_claimedBill);
        return false;
    }
    m_lastLife = now;
    return true;
}

bool BillSession::releaseClaim(QString *error)
{
    if (m_claimedBill == 0)
        return true;
    if (!BillClaims::release(m_context.shopDb, m_claimedBill, m_till)) {
        *error = m_context.shopDb.lastError();
        return false;
    }
    m_claimedBill = 0;
    return true;
}

// A till ringing up a bill refreshes its claim now and then, so it never looks abandoned.
void BillSession::showLife()
{
    // Refreshes are spaced out: with the last refresh at 1000 s, a call at 1059 returns and a call
    // at 1060 refreshes. A failed refresh is only logged, so entry goes on.
    if (m_claimedBill == 0 || clockNow() - m_lastLife < LifeInterval)
        return;
    QString error;
    if (!keepClaim(&error))
        FailureLog::record(u"Refreshing the claim on bill %1"_s.arg(m_claimedBill), error);
}

bool BillSession::closeScreen(QString *error)
{
    // Bills numbered 0 are deleted first, then the open bill if it holds no sale. The claim is
    // released last, so a failure in either delete keeps it.
    if (!BillHousekeeping::deleteUnnumberedBills(m_context.shopDb, error))
        return false;
    if (m_billOpen && hasBill()
        && !BillHousekeeping::deleteIfEmpty(m_context.shopDb, m_context.employeeId, m_header.refferenceId, error))
        return false;
    m_billOpen = false;
    return releaseClaim(error);
}

bool BillSession::setDiscountRate(Money rate, QString *error)
{
    if (!withinBounds(rate, error))
        return false;
    m_header.discountRate = rate;
    return recomputeTotals(error);
}

bool BillSession::setDiscountAmount(Money amount, QString *error)
{
    if (!withinBounds(amount, error))
        return false;
    m_header.discount = amount;
    // The rate is zeroed, so the typed amount is what the next recomputation uses.
    m_header.discountRate = {};
    return recomputeTotals(error);
}

bool BillSession::setVatRate(double rate, QString *error)
{
    // Unlike the discounts, the VAT rate goes through no bounds check.
    m_header.vatRate = rate;
    return recomputeTotals(error);
}

// Neither totals nor the dirty flag change here; prices already on the lines stay as entered.
void BillSession::setCustomer(const QString &customerId, const QString &customerName, int priceLevel)
{
    m_header.customerId = customerId;
    m_customerName = customerName;
    m_priceLevel = priceLevel;
}

void BillSession::setCredit(Money limit, Money remaining)
{
    m_creditLimit = limit;
    m_creditRemaining = remaining;
}

bool BillSession::recomputeTotals(QString *error)
{
    const auto sums = m_lines.sums();
    if (!sums) {
        *error = m_lines.lastError();
        return false;
    }
    const BillTotals totals = computeBillTotals(*sums, m_header.discountRate, m_header.discount, m_header.vatRate);
    // On overflow, m_totals, the header and the dirty flag all keep their previous values.
    if (totals.overflowed()) {
        *error = BillTotals::TooLargeText;
        return false;
    }
    m_totals = totals;
    m_header.setTotals(m_totals);
    m_dirty = true;
    return true;
}

EntryOutcome BillSession::enterCode(const QString &text, const QTime &now)
{
    return afterEntry(m_entry.enter(text, terms()), now);
}

EntryOutcome BillSession::addUnregistered(const QString &code, double quantity, const QTime &now)
{
    return afterEntry(m_entry.addUnregistered(code, quantity, terms()), now);
}

EntryOutcome BillSession::addPicked(const QString &code, EntrySource source, const QTime &now)
{
    return afterEntry(m_entry.addPicked(code, source, terms()), now);
}

EntryOutcome BillSession::afterEntry(EntryOutcome outcome, const QTime &now)
{
    // Only an added or merged line changes the totals. Questions, refusals and other outcomes are
    // passed back as they are.
    if (outcome.action != EntryOutcome::Action::LineAdded && outcome.action != EntryOutcome::Action::LineMerged)
        return outcome;
    // The bill time is the time the first line was entered.
    if (outcome.firstLine)
        m_header.atTime = now.toString(u"HH:mm:ss"_s);
    // Entering items counts as activity, so the claim is refreshed if LifeInterval has passed.
    showLife();
    QString error;
    if (!recomputeTotals(&error)) {
        outcome.action = EntryOutcome::Action::Failed;
        outcome.error = error;
    }
    return outcome;
}

bool BillSession::importPriceList(QString *error)
{
    if (!m_entry.importPriceList(terms(), error))
        return false;
    return recomputeTotals(error);
}

LineEditOutcome BillSession::editLine(int serialNo, LineField field, const QString &text)
{
    return afterEdit(m_editor.edit(serialNo, field, text, m_header.vatRate));
}

LineEditOutcome BillSession::chooseLinePrice(int serialNo, Money price)
{
    LineEditOutcome outcome = afterEdit(m_editor.setUnitPrice(serialNo, price, m_header.vatRate));
    // Choosing a price ends the pending entry, even when the edit was not applied.
    m_entry.resetPending();
    return outcome;
}

LineEditOutcome BillSession::afterEdit(LineEditOutcome outcome)
{
    if (outcome.status != LineEditOutcome::Status::Changed)
        return outcome;
    QString error;
    if (!recomputeTotals(&error)) {
        outcome.status = LineEditOutcome::Status::Failed;
        outcome.error = error;
    }
    return outcome;
}

bool BillSession::deleteLine(int serialNo, QString *error)
{
    if (!m_lines.remove(serialNo)) {
        *error = m_lines.lastError();
        return false;
    }
    return recomputeTotals(error);
}
