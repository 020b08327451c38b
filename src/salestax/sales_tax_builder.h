#pragma once

#include "salestax/sales_tax_report.h"

#include <QHash>
#include <QString>

#include <optional>

class Database;
class TillDayLines;

// Reads one month of one establishment from the shop: its till bills, counted by day and
// till, and its full tax invoices, one line each. Two set-based queries; nothing is written.
class SalesTaxBuilder
{
public:
    // The shop stays owned by the caller and must outlive the builder.
    explicit SalesTaxBuilder(Database &shop);

    // nullopt with the reason in *error when the shop cannot be read.
    std::optional<SalesTaxReport> build(const SalesTaxRequest &request, QString *error);

private:
    bool readHeading(SalesTaxReport &report);
    bool readBills(const SalesTaxRequest &request, TillDayLines &days);
    bool readInvoices(SalesTaxReport &report);
    // A stored date key read once per distinct day.
    QDate dateOf(const QString &key);
    bool fail();

    Database &m_shop;
    int m_shopBranch = 0;
    QHash<QString, QDate> m_days;
    QString m_error;
};
