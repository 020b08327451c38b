#pragma once

#include "core/money.h"
#include "core/sales_checks.h"
#include "sale/payment_way.h"
#include "till/bank_payment.h"
#include "till/change_notice.h"
#include "till/customer_credit.h"
#include "till/payment_state.h"

#include <QString>

#include <optional>

class Database;
struct BillHeader;

// Which way a cash payment goes: a cash sale, a sale on the customer's credit, or refused.
struct CashDecision
{
    enum class Kind { Refused, CashSale, CreditSale };

    Kind kind = Kind::Refused;
    Money change;                    // a cash sale's change
    std::optional<Refusal> refusal;  // the message of a refusal
};

// What settling a bill came to, for the window to show.
struct SettlementOutcome
{
    enum class Status {
        Settled,    // written; show `notice`, open the drawer, print
        Refused,    // the amount received is not valid for the bill; show `refusal`, nothing written
        Failed,     // nothing written; `error` says why
    };

    Status status = Status::Failed;
    PaymentWay way = PaymentWay::Cash;
    std::optional<Refusal> refusal;
    QString error;
    ChangeNotice notice;
    // The customer's credit after a sale on credit (or after a credit sale was paid otherwise).
    std::optional<CustomerCredit> credit;
};

// Settles the bill on screen: writes its payment into SaleOrder, puts the bill into the till's
// open shift and, for a sale on credit, charges the customer's account in the same transaction. The bill header and the payment
// state the window keeps are brought up to date only when the writing succeeded.
class Settlement
{
public:
    // till: the name the till goes by (BillClaims::tillOf); its open shift takes the bills paid.
    explicit Settlement(Database &shopDb, QString till = {});

    // The validity rules of the cash payment. credit is the customer's account as shown;
    // creditCharged what this bill already holds of it (a supervisor paying a credit bill again).
    static CashDecision decideCash(Money netAmount, Money received, const QString &customerId,
                                   const CustomerCredit &credit, Money creditCharged, const QString &employeeName);
    // The warning "โปรดระบุจำนวนเงินที่รับ...": the amount received is wrong and the bill cannot go on credit.
    static Refusal invalidAmountRefusal(const QString &employeeName);

    // The cash dialog was confirmed with `received`: a cash sale with change, or with nothing
    // received a sale on the member's credit.
    SettlementOutcome settleCash(BillHeader &header, PaymentState &state, Money received,
                                 const CustomerCredit &credit, const QString &employeeName);
    // The card or transfer dialog, or the PromptPay code, was confirmed: paid in full by `payment`.
    SettlementOutcome settleByBank(BillHeader &header, PaymentState &state, const BankPayment &payment);

private:
    // Writes the paid bill and, when charge is given, moves the customer's credit by it and
    // reads it back into outcome.credit: all or nothing. On failure outcome says why.
    bool record(const BillHeader &paid, Money cash, std::optional<Money> charge, SettlementOutcome &outcome);
    bool writeBill(const BillHeader &header, Money cash, QString *error);
    bool moveCredit(const QString &customerId, Money charge, QString *error);
    std::optional<CustomerCredit> readCredit(const QString &customerId, QString *error);
    SettlementOutcome failed(const QString &error) const;

    Database &m_db;
    QString m_till;
};
