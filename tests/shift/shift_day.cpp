/*
 * Gives shift tests a till's day of sales on top of PaymentFixture. Each payCash, payByBank or
 * payOnCredit call calls openBill, sells one product with sell(), builds a PaymentState from the
 * shown bill header, settles it through Settlement for the given till and turns the outcome into a
 * bool with settled(). openBill uses the bill the fixture already opened on its first call only
 * and opens a new bill after that. Failures are kept in m_error for error(). shiftWithoutSales
 * bypasses the sales and opens, and may close, a shift directly through ShiftStore.
 */
#include "tests/shift/shift_day.h"

#include "data/database.h"
#include "shift/shift_store.h"
#include "till/settlement.h"
#include "tests/till/sales_fixture.h"

using namespace Qt::StringLiterals;

namespace {

// The credit member that payOnCredit bills to. Its limit and used amounts give the credit
// available.
const TestMember Member{u"C1"_s, u"ร้านป้าแดง"_s, 1000, 0, {}, {}, 0};

} // namespace

ShiftDay::ShiftDay(const QString &engine)
    : m_payments(engine)
{
    // The day is ready only if the fixture is ready and the member was added.
    m_ready = m_payments.isReady() && m_payments.addMember(Member);
}

bool ShiftDay::openBill()
{
    // The first bill is the one the fixture already opened. Every later call opens a new bill at
    // the fixture's sale time.
    if (m_firstBillFree) {
        m_firstBillFree = false;
        return true;
    }
    const NewBillOutcome opened = m_payments.session().openNewBill(SalesFixture::saleTime(), Money());
    if (opened.status == NewBillOutcome::Status::Opened)
        return true;
    // Uses the outcome's message text when it has one, otherwise a fixed reason.
    m_error = opened.message ? opened.message->text : u"no bill opened"_s;
    return false;
}

bool ShiftDay::sell(const QString &productCode)
{
    if (!m_payments.sell(productCode))
        return false;
    // Recorded after each successful sale, so lastBill() is the bill sold most recently.
    m_lastBill = m_payments.billNumber();
    return true;
}

bool ShiftDay::settled(const SettlementOutcome &outcome)
{
    if (outcome.status == SettlementOutcome::Status::Settled)
        return true;
    // The outcome's error and any refusal text are joined into one reason.
    m_error = outcome.error + (outcome.refusal ? outcome.refusal->text : QString());
    return false;
}

bool ShiftDay::payCash(const QString &till, const QString &productCode, double received)
{
    if (!openBill() || !sell(productCode))
        return false;
    BillHeader &header = m_payments.session().editableHeader();
    PaymentState state = PaymentState::forShownBill(header);
    return settled(Settlement(shop(), till).settleCash(header, state, baht(received), CustomerCredit(), u"สมชาย"_s));
}

bool ShiftDay::payByBank(const QString &till, const QString &productCode, PaymentWay way)
{
    if (!openBill() || !sell(productCode))
        return false;
    BillHeader &header = m_payments.session().editableHeader();
    PaymentState state = PaymentState::forShownBill(header);
    // Fixed bank details; only the payment way changes between calls.
    const BankPayment payment{way, u"4111"_s, 2, u"กสิกรไทย"_s, u"12/29"_s};
    return settled(Settlement(shop(), till).settleByBank(header, state, payment));
}

bool ShiftDay::payOnCredit(const QString &till, const QString &productCode)
{
    if (!openBill())
        return false;
    // The customer and credit are set on the open bill before the product is sold. With limit 1000
    // and nothing used, the credit available is 1000 − 0 = 1000.
    m_payments.session().setCustomer(Member.id, Member.name, 0);
    m_payments.session().setCredit(baht(Member.limit), baht(Member.limit - Member.used));
    if (!sell(productCode))
        return false;
    BillHeader &header = m_payments.session().editableHeader();
    PaymentState state = PaymentState::forShownBill(header);
    const CustomerCredit credit{baht(Member.limit), baht(Member.used), baht(Member.limit - Member.used)};
    // No cash is received; the credit argument carries limit 1000, used 0 and available 1000.
    return settled(Settlement(shop(), till).settleCash(header, state, Money(), credit, u"สมชาย"_s));
}

bool ShiftDay::sellReckonedBills(const QString &till)
{
    // The && chain stops at the first failure, so error() names the bill that failed and the later
    // bills are not sold.
    return payCash(till, u"P107"_s, 200) && payCash(till, u"P100"_s, 500)
           && payByBank(till, u"P40"_s, PaymentWay::Card) && payByBank(till, u"P60"_s, PaymentWay::Transfer)
           && payOnCredit(till, u"P107"_s);
}

bool ShiftDay::payAgainInCash(const QString &till, qint64 billNumber, double received)
{
    // Loads an existing bill, which must be found, to settle it again.
    if (!m_payments.session().showBill(billNumber, &m_error))
        return false;
    BillHeader &header = m_payments.session().editableHeader();
    PaymentState state = PaymentState::forShownBill(header);
    return settled(Settlement(shop(), till).settleCash(header, state, baht(received), CustomerCredit(), u"สมชาย"_s));
}

qint64 ShiftDay::shiftWithoutSales(const QString &till, qint64 employee, QDate date, double counted)
{
    ShiftStore store(shop());
    const QDateTime opened(date, QTime(8, 0));
    // Starts with a float of 500. A null result means failure, with the reason in m_error.
    const auto start = store.openOrContinue(till, employee, baht(500), opened, &m_error);
    if (!start)
        return 0;
    // A negative count returns the number of a shift that is still open.
    if (counted < 0)
        return start->shift.shiftId;
    CashCount count;
    count.setTotal(baht(counted));
    // Closes eight hours after 08:00, at 16:00, and returns the shift number, or 0 if closing
    // fails.
    return store.close(start->shift.shiftId, count, employee, opened.addSecs(8 * 3600), &m_error)
               ? start->shift.shiftId
               : 0;
}
