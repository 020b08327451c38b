#pragma once

#include "reports/sales_report_request.h"

#include <QString>

class Database;

// The bill detail report (menu 1.1): for every bill of the last bill list (work
// InvReports), a work SalesReport row with the bill's header and customer, and its lines
// in work SalesReportDetails, numbered from 1 within the bill in line order. Bills are read
// in batches of numbers with joined queries, never one query per bill.
class BillDetailReport
{
public:
    BillDetailReport(Database &shop, Database &work);

    // request: the period, date style, company, VAT rate and numbering of the bill list.
    // Replaces the work SalesReport and SalesReportDetails in one transaction; false with
    // *error set and the tables as before on failure.
    bool build(const SalesReportRequest &request, double vatRate, QString *error);

private:
    bool writeBills(const SalesReportRequest &request, double vatRate, const QList<QVariant> &bills);
    bool writeLines(const SalesReportRequest &request, const QList<QVariant> &bills);
    bool fail(Database &db);

    Database &m_shop;
    Database &m_work;
    QString m_error;
};
