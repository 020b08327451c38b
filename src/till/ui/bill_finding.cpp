/*
 * Runs the sales screen's bill-finding commands, each of which first settles a changed bill and
 * returns 0 whenever there is no bill to show. A bill is found either from a typed number or from
 * a list shown through the BillListPicker, which can be swapped after construction. saveChanges is
 * the gate the commands share: it saves only when the session is dirty and holds a bill, and it
 * shows its own failure. Every list caption starts with the title.
 */
#include "till/ui/bill_finding.h"

#include "till/bill_search.h"
#include "till/bill_session.h"
#include "till/sales_context.h"
#include "widgets/prompts.h"

using namespace Qt::StringLiterals;

BillFinding::BillFinding(BillSession &session, const SalesContext &context, Prompts &prompts,
                         BillListPicker picker, QString title)
    : m_session(session)
    , m_context(context)
    , m_prompts(prompts)
    , m_pick(std::move(picker))
    , m_title(std::move(title))
{
}

qint64 BillFinding::findByNumber()
{
    // The failed save has already been shown; returning 0 keeps the changed bill on screen.
    if (!saveChanges())
        return 0;
    const std::optional<QString> answer = m_prompts.inputText(
        u"ค้าหาเอกสารโดยระบุเลขที่อ้างอิง"_s, u"ระบุ [เลขที่อ้างอิง] ที่ต้องการค้นหา"_s, u"0"_s);
    if (!answer)
        return 0;
    // BillSearch turns the typed answer into a number and checks it against the employee's id,
    // name and right.
    const qint64 billNumber = BillSearch::billNumberFromAnswer(*answer);
    const FoundBill found = BillSearch::findByNumber(m_context.shopDb, billNumber, m_context.employeeId,
                                                     m_context.employeeName, m_context.right);
    switch (found.status) {
    case FoundBill::Status::Show:
        return billNumber;
    // The bill belongs to another employee: the warning is shown and no bill is returned.
    case FoundBill::Status::OtherEmployee:
        m_prompts.message(Prompts::Icon::Warning, found.warning->title, found.warning->text);
        return 0;
    case FoundBill::Status::Failed:
        m_prompts.message(Prompts::Icon::Critical, m_title, found.error);
        return 0;
    case FoundBill::Status::NotFound:
        return 0;
    }
    // Reached only if the status holds a value outside the listed cases.
    return 0;
}

qint64 BillFinding::findAll(QDate saleDate)
{
    if (!saveChanges())
        return 0;
    return pick(BillSearch::ofYearQuery(saleDate));
}

qint64 BillFinding::searchRecent(QDate saleDate)
{
    const bool changed = m_session.isDirty() && m_session.hasBill();
    // This command asks before saving. Declining goes on to the list unsaved, and so does a save
    // that succeeds; only a failed save after a yes stops it.
    if (changed
        && m_prompts.confirm(Prompts::Icon::Question, u"จัดเก็บข้อมูล"_s,
                             u"ข้อมูลถูกเปลี่ยแปลง\nคุณต้องการบันทึกข้อมูล หรือไม่..."_s)
        && !saveChanges())
        return 0;
    return pick(BillSearch::lastThirtyDaysQuery(saleDate, m_context.employeeId, m_context.right));
}

// Saves the bill on screen when it changed; false with the failure shown.
bool BillFinding::saveChanges()
{
    if (!m_session.isDirty() || !m_session.hasBill())
        return true;
    QString error;
    if (m_session.saveBill(&error))
        return true;
    m_prompts.message(Prompts::Icon::Critical, m_title, error);
    return false;
}

qint64 BillFinding::pick(const BillListQuery &query)
{
    // The list caption is the title followed by the query's own suffix.
    return m_pick(query, m_title + query.captionSuffix);
}
