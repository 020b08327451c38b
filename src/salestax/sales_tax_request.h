#pragma once

#include "core/system_config.h"

#include <QDate>
#include <QString>

#include <optional>

// One output-tax report to build: a calendar month of one establishment of the shop.
struct SalesTaxRequest
{
    int year = 0;      // Christian era
    int month = 0;     // 1..12
    int branch = 0;    // the establishment: 0 the head office, else the branch number
    SystemConfig config;   // the document numbers of bills and full tax invoices

    // "2024-03" (Christian era) as the command line gives it; nullopt for anything else.
    static std::optional<SalesTaxRequest> ofMonthText(const QString &text);
    // The month holding the date.
    static SalesTaxRequest ofDate(QDate date, int branch);

    QDate firstDay() const { return QDate(year, month, 1); }
    QDate lastDay() const { return firstDay().addMonths(1).addDays(-1); }
    // "มีนาคม พ.ศ. 2567"
    QString monthText() const;
};
