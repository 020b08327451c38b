/*
 * Turns what the cashier types into the bill into BillSession calls, then reacts to the outcome
 * the session returns. enterCode stamps the code with the clock time and passes the EntryOutcome
 * to handle, which dispatches on its action. Added or merged lines are signalled, their shortage
 * is shown and the line goes on the customer display. The other actions open a question, a product
 * list or a price-list import, and each of these may call the session again and feed the new
 * outcome back through handle. editLine does the same for grid cells and signals totalsChanged
 * only when the line really changed.
 */
#include "till/ui/bill_entry.h"

#include "core/number_format.h"
#include "devices/customer_display.h"
#include "devices/display_messages.h"
#include "devices/ui/device_commands.h"
#include "sale/line_arithmetic.h"
#include "session/app_state.h"
#include "till/bill_session.h"
#include "till/customer_credit.h"
#include "till/sales_context.h"
#include "till/ui/stock_notice.h"
#include "widgets/product_search.h"
#include "widgets/prompts.h"
#include "widgets/table_search.h"

#include <QTime>

using namespace Qt::StringLiterals;

namespace {

// Money for the customer display, with thousands separators and exactly two decimals.
QString money(Money value)
{
    return NumberFormat::withPattern(value, u"##,##0.00"_s);
}

} // namespace

BillEntry::BillEntry(BillSession &session, SalesContext &context, AppState &state, Prompts &prompts,
                     DeviceCommands &devices, StockNoticeWindow &notice, QWidget *window)
    : QObject(window)
    , m_session(session)
    , m_context(context)
    , m_state(state)
    , m_prompts(prompts)
    , m_devices(devices)
    , m_notice(notice)
    , m_window(window)
{
}

void BillEntry::enterCode(const QString &text)
{
    handle(m_session.enterCode(text, QTime::currentTime()));
}

void BillEntry::handle(const EntryOutcome &outcome)
{
    switch (outcome.action) {
    case EntryOutcome::Action::LineAdded:
    case EntryOutcome::Action::LineMerged:
        // Added and merged lines both signal with the outcome's serial number, so the grid stands
        // on that line, and the shortage notice and display then follow for the same line.
        Q_EMIT linesChanged(outcome.serialNo);
        showShortage(outcome.shortage);
        showLineOnDisplay(outcome.serialNo);
        break;
    case EntryOutcome::Action::AskUnknownCode:
        addUnknownCode(outcome);
        break;
    case EntryOutcome::Action::ShowProductList:
        pickFromList(outcome);
        break;
    case EntryOutcome::Action::AskImportPriceList:
        importPriceList(outcome);
        break;
    case EntryOutcome::Action::CreditExceeded: {
        // The refusal is built from the employee name, the bill header's customer id and the
        // customer name held in the terms.
        const Refusal refusal = creditRefusal(m_context.employeeName, m_session.header().customerId,
                                              m_session.terms().customerName);
        m_prompts.message(Prompts::Icon::Critical, refusal.title, refusal.text);
        break;
    }
    case EntryOutcome::Action::Failed:
        fail(outcome.error);
        break;
    // These actions need nothing further from the window: no signal, no display update.
    case EntryOutcome::Action::None:
    case EntryOutcome::Action::QuantitySet:
    case EntryOutcome::Action::FreeGiftSet:
        break;
    }
}

// Yes puts the unknown code on the bill, No drops it; Cancel means "still deciding" and
// the question comes again.
void BillEntry::addUnknownCode(const EntryOutcome &outcome)
{
    // Starting at Cancel makes the loop ask at least once; any answer other than Cancel ends it,
    // and only Yes adds the line.
    Prompts::Answer answer = Prompts::Answer::Cancel;
    while (answer == Prompts::Answer::Cancel)
        answer = m_prompts.ask(Prompts::Icon::Warning, outcome.question->title, outcome.question->text);
    if (answer == Prompts::Answer::Yes)
        handle(m_session.addUnregistered(outcome.code, outcome.quantity, QTime::currentTime()));
}

void BillEntry::pickFromList(const EntryOutcome &outcome)
{
    const QString caption = u"รายชื่อสินค้า List of Products"_s;
    QString code;
    // AllProductsList runs the product search over every product; any other source runs the
    // outcome's own SQL and bound values in the table search, showing the product search window's
    // full-list columns.
    if (outcome.listSource == EntrySource::AllProductsList) {
        code = ProductSearch::pick(m_window, m_state.searchSetup(), m_prompts, m_context.shopDb, caption);
    } else {
        ProductSearchWindow columns(m_state.searchSetup(), m_prompts, m_context.shopDb, caption);
        const TableSearchRequest request{8, caption, columns.fullListColumns()};
        code = TableSearch::pick(m_window, m_state.searchSetup(), m_prompts, m_context.shopDb, outcome.list.sql,
                                 outcome.list.values, request)
                   .text;
    }
    // An empty code means the list was closed without a choice, so nothing is added.
    if (!code.isEmpty())
        handle(m_session.addPicked(code, outcome.listSource, QTime::currentTime()));
}

void BillEntry::importPriceList(const EntryOutcome &outcome)
{
    if (!m_prompts.confirm(Prompts::Icon::Question, outcome.question->title, outcome.question->text))
        return;
    QString error;
    // A failed import is shown, but linesChanged still follows so the grid re-reads whatever lines
    // the session holds; 0 makes it stand on the last line.
    if (!m_session.importPriceList(&error))
        fail(error);
    Q_EMIT linesChanged(0);
}

void BillEntry::showLineOnDisplay(int serialNo)
{
    const std::optional<BillLine> line = m_session.lines().line(serialNo);
    // A serial number with no line shows nothing on the display.
    if (!line)
        return;
    // The display's item-field setting picks name or code; the second text is the quantity with
    // the line's gross amount, and the third is the bill's net amount.
    const bool byName = m_devices.display().settings().itemField == DisplayItemField::ProductName;
    m_devices.display().showItem(byName ? line->productName : line->productCode,
                                 DisplayMessages::itemText(line->quantity, money(LineArithmetic::grossAmount(*line))),
                                 money(m_session.header().netAmount));
}

bool BillEntry::editLine(int serialNo, LineField field, const QString &text)
{
    const LineEditOutcome outcome = m_session.editLine(serialNo, field, text);
    if (outcome.message) {
        // A message with an empty title borrows the window's title.
        const QString title = outcome.message->title.isEmpty() ? m_window->windowTitle() : outcome.message->title;
        m_prompts.message(Prompts::Icon::Critical, title, outcome.message->text);
    }
    // A failure is shown after any message, and the shortage notice is shown whatever the status.
    if (outcome.status == LineEditOutcome::Status::Failed)
        fail(outcome.error);
    showShortage(outcome.shortage);
    // Only Changed returns true and signals totals; any other status returns false, so the grid
    // model does not reload.
    if (outcome.status != LineEditOutcome::Status::Changed)
        return false;
    Q_EMIT totalsChanged();
    return true;
}

void BillEntry::showShortage(const std::optional<StockShortage> &shortage)
{
    if (shortage)
        m_notice.showShortage(*shortage);
}

void BillEntry::fail(const QString &error)
{
    m_prompts.message(Prompts::Icon::Critical, m_window->windowTitle(), error);
}
