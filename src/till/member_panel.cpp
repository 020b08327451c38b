/*
 * Interprets what was entered in the member-code panel and turns it into an action for the window.
 * The first character picks the look-up. "/" or "\" builds a name-list query for the window to
 * show. "+" searches by part of a phone number. Anything else is taken as a customer code. Phone
 * and code searches run through lastFound, which becomes Attach, Refused or Failed. The two
 * message builders supply the refusal texts, and enter also uses them.
 */
#include "till/member_panel.h"

#include "data/database.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

MemberPanelOutcome withAction(MemberPanelOutcome::Action action)
{
    MemberPanelOutcome outcome;
    outcome.action = action;
    return outcome;
}

MemberPanelOutcome refused(const Refusal &message)
{
    MemberPanelOutcome outcome = withAction(MemberPanelOutcome::Action::Refused);
    outcome.message = message;
    return outcome;
}

// Takes the last customer the query finds, as the panel always has.
MemberPanelOutcome lastFound(Database &shopDb, const CustomerListQuery &query, const QString &entry)
{
    // found is empty on a database failure; that case becomes Failed with the database's own
    // error.
    const auto found = CustomerLists::rows(shopDb, query);
    if (!found) {
        MemberPanelOutcome outcome = withAction(MemberPanelOutcome::Action::Failed);
        outcome.error = shopDb.lastError();
        return outcome;
    }
    // The refusal quotes the whole trimmed entry, so a phone search shows its leading "+".
    if (found->isEmpty())
        return refused(MemberPanel::noCustomerMessage(entry));
    MemberPanelOutcome outcome = withAction(MemberPanelOutcome::Action::Attach);
    // When several customers match, the last row the query returns is attached.
    outcome.customer = found->constLast();
    return outcome;
}

} // namespace

namespace MemberPanel {

MemberPanelOutcome enter(Database &shopDb, const QString &text)
{
    const QString entry = text.trimmed();
    // An empty or all-blank entry returns the default outcome, Action::None.
    if (entry.isEmpty())
        return {};
    const QChar head = entry.front();
    // The marker is dropped and the rest is trimmed again, so "+ 0812345" searches for "0812345".
    const QString rest = entry.mid(1).trimmed();
    if (head == u'/' || head == u'\\') {
        const std::optional<CustomerListQuery> list = CustomerLists::byNameEntry(rest);
        // byNameEntry can decline the name part; the panel then does nothing.
        if (!list)
            return {};
        MemberPanelOutcome outcome = withAction(MemberPanelOutcome::Action::ShowList);
        outcome.list = *list;
        return outcome;
    }
    if (head == u'+') {
        // A phone part under ShortestPhonePart characters is refused before any query: "+123456"
        // has six and is refused.
        if (rest.size() < ShortestPhonePart)
            return refused(wrongPhoneMessage());
        return lastFound(shopDb, CustomerLists::byPhone(rest), entry);
    }
    // Without a marker, the whole trimmed entry is the code.
    return lastFound(shopDb, CustomerLists::byCode(entry), entry);
}

Refusal wrongPhoneMessage()
{
    return Refusal{u"Wrong Phone No."_s, u"หมายเลขโทรศัพท์ ไม่น่าจะถูกต้อง\nInput Phone No. at least 7 Digits "_s};
}

Refusal noCustomerMessage(const QString &entry)
{
    // Empty strings become blank lines once the list is joined with newlines.
    const QStringList lines = {
        u"ไม่พบสมาชิกรหัส : "_s + entry,
        u"ในแฟ้มทะเบียนสมาชิก"_s,
        QString(),
        u"โปรดป้อนรหัสสมาชิกให้ถูกต้อง"_s,
        QString(),
        u"หรือ ป้อน 000 เพื่อกำหนดเป็น..."_s,
        u"...เงินสด/หน้าร้าน..."_s,
        QString(),
    };
    return Refusal{u"No Customer Found..."_s, lines.join(u'\n')};
}

} // namespace MemberPanel
