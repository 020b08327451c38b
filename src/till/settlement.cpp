/*
 * Turns a confirmed cash or bank payment into written bill state. settleCash first asks decideCash
 * whether the amount makes a cash sale, a credit sale or a refusal. Both settle methods then build
 * a paid copy of the header and hand it to record. In one database transaction, record writes
 * SaleOrder through writeBill, links the bill to the till's shift and, when a charge is given,
 * shifts the customer's balance with moveCredit and reads it back with readCredit. Only after
 * record returns true are the caller's header and PaymentState overwritten, so a failure leaves
 * the window's view as it was.
 */
#include "till/settlement.h"

#include "data/database.h"
#include "data/transaction.h"
#include "sale/till_shift_link.h"
#include "till/bill_header.h"
#include "till/product_catalog.h"

#include <QSqlQuery>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// The width of SaleOrder's payment text fields.
constexpr int PaymentTextWidth = 50;

} // namespace

Settlement::Settlement(Database &shopDb, QString till)
    : m_db(shopDb)
    , m_till(std::move(till))
{
}

CashDecision Settlement::decideCash(Money netAmount, Money received, const QString &customerId,
                                    const CustomerCredit &credit, Money creditCharged, const QString &employeeName)
{
    CashDecision decision;
    const bool somethingReceived = received > Money();
    const bool shortPaid = received < netAmount;
    // The bill's own earlier charge is added back, so a bill already on credit is judged as if
    // that charge were free again: remaining 100 with 400 already charged to this bill is judged
    // as remaining 500.
    CustomerCredit available = credit;
    available.remaining += creditCharged;
    // Refused when some money came in but less than the net, when short without enough credit, or
    // for a walk-in customer with nothing received, even when the net is zero. Example: net 120
    // with 100 received is refused; 0 received from a member whose credit covers 120 goes on
    // credit.
    const bool refused = (somethingReceived && shortPaid) || (!available.covers(netAmount) && shortPaid)
                         || (ProductCatalog::isWalkInCustomer(customerId) && !somethingReceived);
    if (refused) {
        decision.refusal = invalidAmountRefusal(employeeName);
        return decision;
    }
    // Received at or above the net: net 120 with 150 received gives a cash sale with 30 change.
    if (!shortPaid) {
        decision.kind = CashDecision::Kind::CashSale;
        decision.change = received - netAmount;
        return decision;
    }
    // Reached only with nothing received, a customer who is not a walk-in, and enough available
    // credit.
    decision.kind = CashDecision::Kind::CreditSale;
    return decision;
}

Refusal Settlement::invalidAmountRefusal(const QString &employeeName)
{
    const QStringList lines = {
        u"สวัสดีครับ...  "_s + employeeName,
        QString(),
        u"จากการตรวจสอบ พบว่า..."_s,
        u"คุณป้อนจำนวนเงินที่รับ... ไม่ถูกต้อง"_s,
        u"และบิลใบนี้ไม่สามารถขาย***เงินเชื่อ***ได้ "_s,
        u"เนื่องจาก... "_s,
        u"  1. ยังไม่ได้ระบุชื่อสมาชิก  หรือ "_s,
        u"  2. สมาชิกรายนี่มีวงเงินเครดิตไม่เพียงพอ"_s,
        QString(),
        u"ฉะนั้น..."_s,
        u"โปรดระบุจำนวนเงินที่รับ....ให้ถูกต้อง..."_s,
        QString(),
    };
    return Refusal{u"โปรดระบุจำนวนเงินที่รับ..."_s, lines.join(u'\n')};
}

SettlementOutcome Settlement::settleCash(BillHeader &header, PaymentState &state, Money received,
                                         const CustomerCredit &credit, const QString &employeeName)
{
    const Money net = header.netAmount;
    const CashDecision decision =
        decideCash(net, received, header.customerId, credit, state.creditCharged(), employeeName);
    SettlementOutcome outcome;
    if (decision.kind == CashDecision::Kind::Refused) {
        outcome.status = SettlementOutcome::Status::Refused;
        outcome.refusal = decision.refusal;
        return outcome;
    }

    const bool onCredit = decision.kind == CashDecision::Kind::CreditSale;
    BillHeader paid = header;
    // Credit bills are written with status 0 and no pay amount; cash bills with status 2 and the
    // full net as paid.
    paid.payby = int(onCredit ? PaymentWay::Credit : PaymentWay::Cash);
    paid.status = onCredit ? 0 : 2;
    paid.payAmount = onCredit ? Money() : net;
    // The bill's charge on the account becomes its net amount on credit, nothing otherwise.
    const Money charge = (onCredit ? net : Money()) - state.creditCharged();

    // Example: a bill charged 300 before and now paid in cash gives a charge of -300, which
    // returns that credit. A credit sale always passes its charge, even a zero one, so
    // outcome.credit is read back.
    const std::optional<Money> chargeToMove = (onCredit || !charge.isZero()) ? std::optional(charge) : std::nullopt;
    // On failure record has already filled outcome, and header and state are left untouched.
    if (!record(paid, received, chargeToMove, outcome))
        return outcome;

    header = paid;
    state.received = received;
    state.change = onCredit ? Money() : decision.change;
    state.loadedNetAmount = net;
    state.loadedOnCredit = onCredit;
    state.paymentNote = ChangeNotice::cashNote(received, net);
    outcome.status = SettlementOutcome::Status::Settled;
    outcome.way = PaymentWay(paid.payby);
    outcome.notice = ChangeNotice::forCash(received, net, decision.change, onCredit);
    return outcome;
}

SettlementOutcome Settlement::settleByBank(BillHeader &header, PaymentState &state, const BankPayment &payment)
{
    BillHeader paid = header;
    // When paidThroughBank rejects payment.way, the bill is written as a card payment.
    paid.payby = int(paidThroughBank(payment.way) ? payment.way : PaymentWay::Card);
    paid.status = 2;
    paid.payAmount = header.netAmount;
    // Texts are trimmed and cut to 50 characters; spare3 is set only for a card, otherwise it
    // keeps the header's value.
    paid.spare1 = payment.number.trimmed().left(PaymentTextWidth);
    paid.bankCode = payment.bankCode;
    paid.spare2 = payment.bankName.trimmed().left(PaymentTextWidth);
    if (payment.way == PaymentWay::Card)
        paid.spare3 = payment.expiry.trimmed().left(PaymentTextWidth);

    SettlementOutcome outcome;
    // A bill loaded as a credit sale returns the whole charge it held, because -creditCharged
    // reverses moveCredit's update. Cash received is written as zero.
    const std::optional<Money> chargeToMove =
        state.loadedOnCredit ? std::optional(-state.creditCharged()) : std::nullopt;
    if (!record(paid, Money(), chargeToMove, outcome))
        return outcome;

    header = paid;
    state.received = {};
    state.change = {};
    state.loadedNetAmount = paid.netAmount;
    // After a bank payment the bill is no longer held on credit.
    state.loadedOnCredit = false;
    state.paymentNote = ChangeNotice::bankNote(payment);
    outcome.status = SettlementOutcome::Status::Settled;
    outcome.way = PaymentWay(paid.payby);
    outcome.notice = ChangeNotice::forBank(payment, paid.netAmount);
    return outcome;
}

bool Settlement::record(const BillHeader &paid, Money cash, std::optional<Money> charge, SettlementOutcome &outcome)
{
    // Every failure goes through fail, which replaces outcome with a Failed one and returns false.
    const auto fail = [this, &outcome](const QString &error) {
        outcome = failed(error);
        return false;
    };
    // Each early return below leaves before commit, so none of the writes are committed.
    Transaction transaction(m_db);
    if (!transaction.isActive())
        return fail(transaction.error());
    QString error;
    if (!writeBill(paid, cash, &error))
        return fail(error);
    // Only a till with a name attaches the bill to its open shift; a failure there reports the
    // database's lastError.
    if (!m_till.isEmpty() && !TillShiftLink::attachBill(m_db, paid.refferenceId, m_till))
        return fail(m_db.lastError());
    if (charge) {
        if (!moveCredit(paid.customerId, *charge, &error))
            return fail(error);
        // Read inside the same transaction, so the returned balance already includes this move.
        outcome.credit = readCredit(paid.customerId, &error);
        if (!outcome.credit)
            return fail(error);
    }
    if (!transaction.commit())
        return fail(transaction.error());
    return true;
}

bool Settlement::writeBill(const BillHeader &header, Money cash, QString *error)
{
    // execCounted gives no count when the statement fails and zero when no bill has the
    // RefferenceId; both are errors.
    const auto changed = m_db.execCounted(
        u"UPDATE SaleOrder SET Payby = ?, Status = ?, PayAmount = ?, Cash = ?, BankCode = ?, Spare1 = ?, "
        "Spare2 = ?, Spare3 = ? WHERE RefferenceId = ?"_s,
        {header.payby, header.status, header.payAmount.toSqlValue(), cash.toSqlValue(), header.bankCode,
         header.spare1, header.spare2, header.spare3, header.refferenceId});
    if (!changed) {
        *error = m_db.lastError();
        return false;
    }
    if (*changed == 0) {
        *error = u"ไม่พบบิลเลขที่ %1 ในฐานข้อมูล\nThere is no bill %1 to pay."_s.arg(header.refferenceId);
        return false;
    }
    return true;
}

// Counters shared between tills: one relative update, never read, change and write back.
bool Settlement::moveCredit(const QString &customerId, Money charge, QString *error)
{
    // A negative charge lowers AmtDebit and raises AmtBalance by the same amount. Zero rows
    // changed means the customer code is unknown.
    const auto changed = m_db.execCounted(
        u"UPDATE Customers SET AmtDebit = AmtDebit + ?, AmtBalance = AmtBalance - ? WHERE CustomerId = ?"_s,
        {charge.toSqlValue(), charge.toSqlValue(), customerId});
    if (!changed) {
        *error = m_db.lastError();
        return false;
    }
    if (*changed == 0) {
        *error = u"ไม่พบสมาชิกรหัส %1 ในแฟ้มทะเบียนสมาชิก\nThere is no customer %1 to charge."_s.arg(customerId);
        return false;
    }
    return true;
}

std::optional<CustomerCredit> Settlement::readCredit(const QString &customerId, QString *error)
{
    // Columns are read as AmtCredit, AmtDebit, AmtBalance into CustomerCredit in that order. A
    // missing row also fails, with the database's last error as the message.
    auto row = m_db.query(u"SELECT AmtCredit, AmtDebit, AmtBalance FROM Customers WHERE CustomerId = ?"_s,
                          {customerId});
    if (!row || !row->next()) {
        *error = m_db.lastError();
        return std::nullopt;
    }
    return CustomerCredit{Money::fromVariant(row->value(0)), Money::fromVariant(row->value(1)),
                          Money::fromVariant(row->value(2))};
}

SettlementOutcome Settlement::failed(const QString &error) const
{
    SettlementOutcome outcome;
    outcome.status = SettlementOutcome::Status::Failed;
    outcome.error = error;
    return outcome;
}
