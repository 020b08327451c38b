/*
 * Derives sheet sizes from the paper kind and walks a template's bands for the fields they name
 * and for any use of the page count.
 */
#include "printing/report_template.h"

using namespace Qt::StringLiterals;

namespace {

// Longest roll piece: PDF viewers and printer drivers refuse pages beyond 200 inches.
constexpr double MaxRollLengthMm = 5000;

} // namespace

// An A5 sheet is 148 × 210 mm, swapped when landscape; a roll's width is its paper width. The
// final return covers a value outside the enum.
double PageSetup::widthMm() const
{
    switch (paper) {
    case PaperKind::A4: return landscape ? 297 : 210;
    case PaperKind::A5: return landscape ? 210 : 148;
    case PaperKind::Roll80: return 80;
    case PaperKind::Roll58: return 58;
    }
    return 210;
}

double PageSetup::heightMm() const
{
    switch (paper) {
    case PaperKind::A4: return landscape ? 210 : 297;
    case PaperKind::A5: return landscape ? 148 : 210;
    case PaperKind::Roll80:
    // A roll answers with the longest piece allowed, so a page breaks once its content reaches
    // that length.
    case PaperKind::Roll58: return MaxRollLengthMm;
    }
    return 297;
}

QList<const Band *> ReportTemplate::bands() const
{
    // Group headers follow the page header in list order, and group footers follow the detail band
    // in the same order.
    QList<const Band *> result{&reportHeader, &pageHeader};
    for (const ReportGroup &group : groups)
        result << &group.header;
    result << &detail;
    for (const ReportGroup &group : groups)
        result << &group.footer;
    result << &pageFooter << &reportFooter;
    return result;
}

QList<std::pair<FieldRef, QString>> ReportTemplate::fieldUses() const
{
    QList<std::pair<FieldRef, QString>> result;
    // orderBy holds bare field names, so each is paired with the detail table here.
    for (const QString &field : orderBy)
        result.append({FieldRef{detailTable, field}, u"orderBy"_s});
    for (const ReportGroup &group : groups)
        result.append({group.field, u"group on %1"_s.arg(group.field.text())});
    for (const FieldRef &field : reference.fields())
        result.append({field, u"reference"_s});
    for (const Band *band : bands()) {
        for (const ReportItem &item : band->items) {
            for (const FieldRef &field : item.text.fields())
                result.append({field, item.origin});
            if (item.imageField.isValid())
                result.append({item.imageField, item.origin});
        }
    }
    return result;
}

bool ReportTemplate::usesPageCount() const
{
    for (const Band *band : bands()) {
        for (const ReportItem &item : band->items) {
            if (item.text.usesPageCount())
                return true;
        }
    }
    return false;
}
