#pragma once

#include "core/money.h"
#include "till/new_bill.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

class BillSession;
class Database;
class Prompts;

// The sales screen's questions around opening bills: whether to take up the employee's empty
// last bill again when the next one opens, and, as the screen opens, whether to delete the
// shop's bills numbered below 10. Messages and failures are shown.
class BillOpening
{
public:
    // Everything is borrowed; title heads the failure messages.
    BillOpening(BillSession &session, Database &shopDb, Prompts &prompts, QString title);

    // Opens the next bill on workingDate at the time of day; nullopt when the cashier cancelled the question
    // about the empty bill (the bill on screen stays as it was, a paid one locked).
    std::optional<NewBillOutcome> openNext(QDate workingDate, Money discountRate);
    // Asks about bills numbered below 10 when there are some, and deletes them once a
    // supervisor approves (approve).
    void checkLowBillNumbers(const std::function<bool()> &approve);

private:
    BillSession &m_session;
    Database &m_shopDb;
    Prompts &m_prompts;
    QString m_title;
};
