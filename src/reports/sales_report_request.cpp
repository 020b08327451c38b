/*
 * Checks a SalesReportRequest before it is built and makes the Thai texts shown with its result:
 * the caption above the grid and the comment stored with each row. Both switch on the kind. They
 * combine small formatters for the user, the customer, the salesperson and the group with the
 * period and filter texts.
 */
#include "reports/sales_report_request.h"

#include "core/thai_dates.h"

using namespace Qt::StringLiterals;

namespace {

// Captions show the period in style 1 whatever the shop's date style; only comment() uses
// dateStyle().
constexpr int PeriodCaptionStyle = 1;

// "สมชาย [7]": the user a report is limited to.
QString nameAndId(const QString &name, qint64 id)
{
    return name + u" ["_s + QString::number(id) + u']';
}

// "7 [สมชาย] ": the salesperson a report is about.
QString idAndName(qint64 id, const QString &name)
{
    return QString::number(id) + u" ["_s + name + u"] "_s;
}

QString customerText(const QString &code, const QString &name)
{
    return u'[' + code + u"] "_s + name;
}

QString groupText(const QString &group)
{
    return u"[กลุ่ม/ประเภท "_s + group + u']';
}

} // namespace

// The dates are checked first, then the kind's own choice, and the first failing check gives the
// message, in Thai and English. For a group, the trimmed text is read as a number, so "abc" or " 0
// " counts as 0 and is refused, while " 3 " passes.
QString SalesReportRequest::problem() const
{
    if (!dateBegin.isValid() || !dateEnd.isValid())
        return u"ยังไม่ได้ระบุช่วงวันที่ / The period has no valid dates."_s;
    switch (kind) {
    case SalesReportKind::Customer:
    case SalesReportKind::CustomerPrefix:
        if (customerId.isEmpty())
            return u"ยังไม่ได้เลือกลูกค้า / No customer was chosen."_s;
        break;
    case SalesReportKind::Salesperson:
        if (!viewer.seesEveryone())
            return u"รายงานตามพนักงานขายใช้ได้เฉพาะผู้มีสิทธิ์ 1 หรือ 3 / Only rights 1 and 3 may see a salesperson's sales."_s;
        if (salespersonId <= 0)
            return u"ยังไม่ได้เลือกพนักงานขาย / No salesperson was chosen."_s;
        break;
    case SalesReportKind::CustomerGroup:
        if (groupId.trimmed().toDouble() <= 0)
            return u"กลุ่ม/ประเภทลูกค้าต้องมากกว่า 0 / The customer group must be a number above 0."_s;
        break;
    case SalesReportKind::Bills:
    case SalesReportKind::Products:
        break;
    }
    return {};
}

int SalesReportRequest::dateStyle() const
{
    return config.dateStyle == 0 ? 1 : config.dateStyle;
}

QString SalesReportRequest::periodText(int style) const
{
    return ThaiDates::formatDateByStyle(dateBegin, style) + u" - "_s + ThaiDates::formatDateByStyle(dateEnd, style);
}

QString SalesReportRequest::filterText() const
{
    switch (filter) {
    case BillFilter::Paid: return u" - เฉพาะรายการที่ชำระเงินแล้ว"_s;
    case BillFilter::Unpaid: return u" - เฉพาะรายการที่ยังไม่ชำระเงิน"_s;
    case BillFilter::All: break;
    }
    return u" - แสดงทุกรายการ"_s;
}

// For Bills and Products, a viewer who cannot see everyone gets "name [id]". Otherwise Bills gives
// a fixed all-employees text and Products gives the period in the shop's style. The other kinds
// name their choice and then append filterText.
QString SalesReportRequest::comment() const
{
    switch (kind) {
    case SalesReportKind::Bills:
        return viewer.seesEveryone() ? u"[แสดงของพนักงานทุกคน]"_s
                                     : nameAndId(viewer.employeeName, viewer.employeeId);
    case SalesReportKind::Products:
        return viewer.seesEveryone() ? periodText(dateStyle())
                                     : nameAndId(viewer.employeeName, viewer.employeeId);
    case SalesReportKind::Customer:
    case SalesReportKind::CustomerPrefix:
        return customerText(customerId, customerName) + filterText();
    case SalesReportKind::Salesperson:
        return idAndName(salespersonId, salespersonName) + filterText();
    case SalesReportKind::CustomerGroup:
        return u"เฉพาะกลุ่มลูกค้า "_s + groupText(groupId.trimmed()) + u' ' + filterText();
    }
    return {};
}

QString SalesReportRequest::caption() const
{
    switch (kind) {
    case SalesReportKind::Bills:
    case SalesReportKind::Products:
        return u"รายงานการขาย วันที่  "_s + periodText(PeriodCaptionStyle);
    case SalesReportKind::Customer:
        return u"รายงานสรุปการขายของลูกค้า : "_s + customerText(customerId, customerName);
    case SalesReportKind::Salesperson:
        return idAndName(salespersonId, salespersonName);
    case SalesReportKind::CustomerPrefix:
        return u"รายงานสรุปการขายของกลุ่ม : "_s + customerText(customerId, customerName);
    case SalesReportKind::CustomerGroup:
        return u"รายงานสรุปการขายเฉพาะกลุ่มลูกค้า "_s + groupText(groupId.trimmed());
    }
    return {};
}

// Right 3 also sees everyone's bills but gets no notice; only right 1 does.
bool SalesReportRequest::showsSupervisorNotice() const
{
    return kind == SalesReportKind::Bills && viewer.right == 1;
}
