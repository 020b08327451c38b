/*
 * Maps each SalesReportKind to its command-line name and back through one static table of six
 * pairs, and to its printout's template file.
 */
#include "reports/sales_report_kind.h"

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Built on first use and shared by name and fromName, so both directions read the same pairs.
const std::array<std::pair<SalesReportKind, QString>, 6> &names()
{
    static const std::array<std::pair<SalesReportKind, QString>, 6> list{{
        {SalesReportKind::Bills, u"bills"_s},
        {SalesReportKind::Products, u"products"_s},
        {SalesReportKind::Customer, u"customer"_s},
        {SalesReportKind::Salesperson, u"salesperson"_s},
        {SalesReportKind::CustomerPrefix, u"prefix"_s},
        {SalesReportKind::CustomerGroup, u"group"_s},
    }};
    return list;
}

} // namespace

namespace SalesReportKinds {

QString name(SalesReportKind kind)
{
    for (const auto &[each, text] : names()) {
        if (each == kind)
            return text;
    }
    return {};
}

// The match is exact and case-sensitive: "bills" gives Bills, while "Bills" gives nullopt.
std::optional<SalesReportKind> fromName(const QString &name)
{
    for (const auto &[kind, text] : names()) {
        if (text == name)
            return kind;
    }
    return std::nullopt;
}

QString templateFile(SalesReportKind kind)
{
    // Bills and Salesperson share one template. A value outside the enum falls past the switch to
    // an empty name.
    switch (kind) {
    case SalesReportKind::Bills:
    case SalesReportKind::Salesperson: return u"invsalestm.rpt"_s;
    case SalesReportKind::Products: return u"invproduct.rpt"_s;
    case SalesReportKind::Customer: return u"InvCustomers.rpt"_s;
    case SalesReportKind::CustomerPrefix: return u"Invcustomer01.rpt"_s;
    case SalesReportKind::CustomerGroup: return u"Invcustomer03.rpt"_s;
    }
    return {};
}

QString billDetailTemplateFile()
{
    return u"invReport300.rpt"_s;
}

} // namespace SalesReportKinds
