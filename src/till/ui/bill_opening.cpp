/*
 * Opens the next bill through the session, asking about reuse when the session reports an empty
 * bill. It also runs the housekeeping check that counts low-numbered bills and deletes them only
 * after the cashier confirms and the approve callback agrees.
 */
#include "till/ui/bill_opening.h"

#include "core/failure_log.h"
#include "data/database.h"
#include "till/bill_housekeeping.h"
#include "till/bill_numbering.h"
#include "till/bill_session.h"
#include "widgets/prompts.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

BillOpening::BillOpening(BillSession &session, Database &shopDb, Prompts &prompts, QString title)
    : m_session(session)
    , m_shopDb(shopDb)
    , m_prompts(prompts)
    , m_title(std::move(title))
{
}

std::optional<NewBillOutcome> BillOpening::openNext(QDate workingDate, Money discountRate)
{
    // Each attempt stamps the working date with the clock time at that moment, so the second
    // attempt gets a fresh time.
    const auto now = [workingDate] { return QDateTime(workingDate, QTime::currentTime()); };
    const bool wasOpen = m_session.isBillOpen();
    NewBillOutcome outcome = m_session.openNewBill(now(), discountRate);
    if (outcome.status == NewBillOutcome::Status::AskReuse) {
        const Question question = BillNumbering::emptyBillQuestion(outcome.billNumber);
        const Prompts::Answer answer = m_prompts.ask(Prompts::Icon::Warning, question.title, question.text);
        // Cancel restores the open state from before the first attempt and opens nothing.
        if (answer == Prompts::Answer::Cancel) {
            m_session.setBillOpen(wasOpen);
            return std::nullopt;
        }
        // Yes reuses the empty bill, and any other answer opens a new one; the second outcome
        // replaces the first.
        outcome = m_session.openNewBill(now(), discountRate,
                                        answer == Prompts::Answer::Yes ? EmptyBillChoice::Reuse
                                                                       : EmptyBillChoice::OpenNew);
    }
    // A message on the final outcome is shown, and the outcome is returned anyway.
    if (outcome.message)
        m_prompts.message(Prompts::Icon::Critical, outcome.message->title, outcome.message->text);
    return outcome;
}

void BillOpening::checkLowBillNumbers(const std::function<bool()> &approve)
{
    const std::optional<int> count = BillHousekeeping::countLowBillNumbers(m_shopDb);
    // A failed count is only logged; no question is asked.
    if (!count) {
        FailureLog::record(u"Counting bills numbered below 10"_s, m_shopDb.lastError());
        return;
    }
    if (!BillHousekeeping::shouldAskAboutLowBillNumbers(*count))
        return;
    const Question question = BillHousekeeping::lowBillNumbersQuestion(*count);
    if (!m_prompts.confirm(Prompts::Icon::Critical, question.title, question.text))
        return;
    // Deleting needs both the cashier's confirmation and the approve callback; either refusal
    // stops it.
    if (!approve())
        return;
    QString error;
    if (!BillHousekeeping::deleteLowBillNumbers(m_shopDb, &error))
        m_prompts.message(Prompts::Icon::Critical, m_title, error);
}
