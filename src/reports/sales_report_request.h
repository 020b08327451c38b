#pragma once

#include "core/system_config.h"
#include "reports/sales_report_kind.h"

#include <QDate>
#include <QString>
#include <QTime>

// Who asks for a report: rights 1 (supervisor) and 3 (exclusive) see every employee's bills.
struct ReportViewer
{
    qint64 employeeId = 0;
    QString employeeName;
    int right = 0;

    bool seesEveryone() const { return right == 1 || right == 3; }
};

// One sales summary to build: the kind, the period, the filter and the kind's choice.
struct SalesReportRequest
{
    SalesReportKind kind = SalesReportKind::Bills;
    QDate dateBegin;
    QDate dateEnd;
    QTime timeStart{0, 0};   // bills of the first day before this are left out
    QTime timeEnd{23, 59};   // bills of the last day after this are left out
    BillFilter filter = BillFilter::All;
    QString customerId;      // kinds Customer and CustomerPrefix
    QString customerName;
    QString groupId;         // kind CustomerGroup
    qint64 salespersonId = 0;
    QString salespersonName;
    ReportViewer viewer;
    int companyNo = 0;
    SystemConfig config;     // date style, price decimals and the bills' document numbers

    // Why it cannot be built (no customer chosen, a group of 0 or less, dates missing,
    // a salesperson report for a user without right 1 or 3); empty when it can.
    QString problem() const;

    // The shop's date style while the report window is open: 0 is shown as 1.
    int dateStyle() const;
    // Both dates in the given date style joined by " - ".
    QString periodText(int style) const;
    // The filter's words appended to a comment: " - แสดงทุกรายการ" and the like.
    QString filterText() const;
    // The text stored with each result row (InvReports.Comment, the product report's Remarks).
    QString comment() const;
    // The caption above the result's grid.
    QString caption() const;
    // Kind Bills for right 1 tells the supervisor that every employee's bills are shown.
    bool showsSupervisorNotice() const;
};
