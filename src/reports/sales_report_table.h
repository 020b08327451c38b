#pragma once

#include "sales_report_result.h"

#include <QList>
#include <QString>
#include <QVariantList>

// How an exported cell is written: numbers as numbers, dates as dates, the rest as text.
enum class CellType { Text, Integer, Amount, Price, Quantity, Date };

struct SalesReportColumn
{
    QString caption;
    CellType type = CellType::Text;
};

// A built report as a table for export: the grid's columns and rows and a totals row.
// Cells hold QString (Text), qint64 (Integer), Money (Amount, Price), double (Quantity)
// or QDate (Date); an empty cell is a null QVariant.
struct SalesReportTable
{
    QString title;
    QString comment;
    QList<SalesReportColumn> columns;
    QList<QVariantList> rows;
    QVariantList totals;

    static SalesReportTable of(const SalesReportResult &result);
};
