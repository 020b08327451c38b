/*
 * Routes every way of choosing a bill's customer into one attach callback and refuses each of them
 * while the bill has lines. The member-code panel reports its own pick through customerChosen. The
 * list commands instead ask for a code part or a name, build a CustomerListQuery, run it through
 * the picker and look up the chosen id in the shop database before attaching. finished is emitted
 * when the panel closes or is hidden, or when a customer from a list attaches, so the screen can
 * return to its code box.
 */
#include "till/ui/customer_choice.h"

#include "till/customer_lists.h"
#include "till/ui/member_code_panel.h"
#include "widgets/prompts.h"

using namespace Qt::StringLiterals;

// The panel's picker lambda calls m_pick at the time of use, so setPicker also changes what the
// panel picks with.
CustomerChoice::CustomerChoice(QWidget *window, Database &shopDb, Prompts &prompts, CustomerPicker picker,
                               LineCount lineCount, Attach attach)
    : QObject(window)
    , m_db(shopDb)
    , m_prompts(prompts)
    , m_pick(std::move(picker))
    , m_lineCount(std::move(lineCount))
    , m_attach(std::move(attach))
    , m_panel(new MemberCodePanel(
          shopDb, prompts, [this](const CustomerListQuery &query) { return m_pick(query); }, window))
{
    // fromList tells whether the panel's pick came from a list it opened or from a typed code.
    connect(m_panel, &MemberCodePanel::customerChosen, this, [this](const CustomerRecord &customer, bool fromList) {
        m_attach(customer, fromList ? BillCustomer::ChosenFrom::List : BillCustomer::ChosenFrom::Panel);
    });
    connect(m_panel, &MemberCodePanel::closed, this, &CustomerChoice::finished);
}

void CustomerChoice::toggleMemberPanel()
{
    // Hiding an open panel is never refused, even when the bill has lines; only opening it is
    // checked.
    if (!m_panel->isHidden()) {
        m_panel->hide();
        Q_EMIT finished();
        return;
    }
    if (!refused())
        m_panel->open();
}

void CustomerChoice::chooseByCodePart()
{
    const std::optional<QString> answer =
        ask(u"เลือกลูกค้าโดยระบุรหัสลูกค้า"_s, u"ระบุ รหัส หรือบางส่วนของรหัสลูกค้า ในช่องนี้\nหมายเหตุ...\n"
                                             "โปรแกรมจะแสดงรายชื่อลูกค้า\nที่มีรหัสบางส่วนตรงกับรหัสที่ท่านระบุ"_s);
    // A cancelled or blank answer lists nothing; the code part is trimmed before it is searched.
    if (answer && !answer->trimmed().isEmpty())
        pickFrom(CustomerLists::byCodePart(answer->trimmed()));
}

void CustomerChoice::chooseByName()
{
    const std::optional<QString> answer =
        ask(u"เลือกลูกค้าโดยระบุชื่อลูกค้า"_s, u"ระบุ ชื่อ หรือบางส่วนของชื่อลูกค้า ในช่องนี้\nหมายเหตุ... \n"
                                             "โปรแกรมจะแสดงรายชื่อลูกค้า\nที่มีชื่อ หรือ บางส่วนของชื่อตรงกับชื่อที่ท่านระบุ"_s);
    // byNameEntry may reject the entry with nullopt, and then no list is shown.
    const std::optional<CustomerListQuery> query = answer ? CustomerLists::byNameEntry(*answer) : std::nullopt;
    if (query)
        pickFrom(*query);
}

void CustomerChoice::chooseFromAll()
{
    if (!refused())
        pickFrom(CustomerLists::all());
}

bool CustomerChoice::buyerNameEntered(const QString &text)
{
    const QString entry = text.trimmed();
    // "." lists all customers, and "/name" lists by name; both return true even when refused, so
    // the caller treats the text as handled.
    if (entry == u"."_s) {
        chooseFromAll();
        return true;
    }
    if (!entry.startsWith(u'/'))
        return false;
    const std::optional<CustomerListQuery> query = CustomerLists::byNameEntry(entry.mid(1));
    // The refusal is checked only once a query exists, so an entry that byNameEntry rejects shows
    // no refusal message.
    if (query && !refused())
        pickFrom(*query);
    return true;
}

// Shows the refusal "ห้ามเปลี่ยนลูกค้า / สมาชิก" when the bill has lines.
bool CustomerChoice::refused()
{
    // The line count is read fresh on every check.
    const std::optional<Refusal> refusal = BillCustomer::changeRefusal(m_lineCount());
    if (refusal)
        m_prompts.message(Prompts::Icon::Critical, refusal->title, refusal->text);
    return refusal.has_value();
}

// The typed part of a code or name for a customer list; nullopt when refused or cancelled.
std::optional<QString> CustomerChoice::ask(const QString &title, const QString &prompt)
{
    if (refused())
        return std::nullopt;
    return m_prompts.inputText(title, prompt, QString());
}

void CustomerChoice::pickFrom(const CustomerListQuery &query)
{
    // An empty id means nothing was picked from the list.
    const QString customerId = m_pick(query);
    if (customerId.isEmpty())
        return;
    QString error;
    const std::optional<CustomerRecord> customer = CustomerLists::find(m_db, customerId, &error);
    if (!customer) {
        // A failed lookup with an empty error shows nothing.
        if (!error.isEmpty())
            m_prompts.message(Prompts::Icon::Critical, u"เลือกลูกค้า"_s, error);
        return;
    }
    // finished is emitted only when the attach succeeds; the attach callback shows its own
    // refusals and failures.
    if (m_attach(*customer, BillCustomer::ChosenFrom::List))
        Q_EMIT finished();
}
