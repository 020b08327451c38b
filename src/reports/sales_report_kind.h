#pragma once

#include <QString>

#include <optional>

// The six kinds of sales summary, numbered as the window has always numbered them.
enum class SalesReportKind { Bills = 1, Products = 2, Customer = 3, Salesperson = 4, CustomerPrefix = 7, CustomerGroup = 9 };

// Which bills count by their payment: all, paid (Status 1 or 2), unpaid (Status 0).
enum class BillFilter { All = 0, Paid = 1, Unpaid = 2 };

namespace SalesReportKinds {

// The command-line names: bills, products, customer, salesperson, prefix, group.
QString name(SalesReportKind kind);
std::optional<SalesReportKind> fromName(const QString &name);

// Every kind but the product list writes one InvReports row per bill.
inline bool listsBills(SalesReportKind kind) { return kind != SalesReportKind::Products; }
// The kinds whose rows carry the bill number, a running number and the bill's own VAT.
inline bool listsSingleBills(SalesReportKind kind)
{
    return kind == SalesReportKind::Bills || kind == SalesReportKind::Customer || kind == SalesReportKind::Salesperson;
}
// The kinds that sum their bills per customer into the work SalesReport rows.
inline bool sumsPerCustomer(SalesReportKind kind)
{
    return kind == SalesReportKind::CustomerPrefix || kind == SalesReportKind::CustomerGroup;
}

// The default template file of a kind's printout; the bill list's may be replaced by the user.
QString templateFile(SalesReportKind kind);
// The bill detail report of menu 1.2.
QString billDetailTemplateFile();
// Where the user's own bill-list template is remembered (section "Settings").
inline constexpr char BillListTemplateKey[] = "InvReport";

} // namespace SalesReportKinds
