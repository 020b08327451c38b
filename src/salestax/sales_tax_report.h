#pragma once

#include "salestax/pp30_figures.h"
#include "salestax/sales_tax_line.h"
#include "salestax/sales_tax_request.h"

#include <QList>
#include <QString>
#include <QStringList>

// What the report's heading names: the month, the shop and the establishment.
struct SalesTaxHeading
{
    QString title = QStringLiteral("รายงานภาษีขาย");
    QString monthText;            // "มีนาคม พ.ศ. 2567"
    QString shopName;
    QString taxId;
    QString tradeId;              // the POS registration number
    QString establishmentName;
    QString establishmentText;    // "สำนักงานใหญ่" or "สาขาที่ 00001"
};

// A built output-tax report: its heading and its lines in date order.
struct SalesTaxReport
{
    SalesTaxRequest request;
    SalesTaxHeading heading;
    QList<SalesTaxLine> lines;

    TaxSplit totals() const;
    Pp30Figures pp30() const { return Pp30Figures::of(totals()); }
    // The lines of the till's days and of the full tax invoices apart.
    TaxSplit totalsOf(SalesTaxLine::Kind kind) const;

    // "รายงานภาษีขาย เดือน มีนาคม พ.ศ. 2567 สำนักงานใหญ่": the caption above the grid.
    QString caption() const;
    // The status bar's panels: the month's sales, its output tax and its sales without VAT.
    QStringList statusTexts() const;
};
