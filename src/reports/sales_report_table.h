#pragma once

#include "reports/sales_report_result.h"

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

// A built report as a table for the grid and the exports: its columns, rows and a totals row.
// Cells hold QString (Text), qint64 (Integer), Money (Amount, Price), double (Quantity)
// or QDate (Date); an empty cell is a null QVariant. A report's cells are made when asked,
// from the result's rows it shares, so a large report's grid fills at once.
class SalesReportTable
{
public:
    QString title;
    QString comment;
    QList<SalesReportColumn> columns;
    QVariantList totals;
    // Labelled amounts the exports write under the totals (a tax return's boxes); none for the sales summaries.
    QList<std::pair<QString, Money>> figures;

    qsizetype rowCount() const;
    QVariant cell(qsizetype row, int column) const;
    QVariantList row(qsizetype index) const;

    static SalesReportTable of(const SalesReportResult &result);
    // A table of rows already made, each in the order of the columns.
    static SalesReportTable ofRows(QList<SalesReportColumn> columns, QList<QVariantList> rows);

private:
    QList<SalesBillRow> m_bills;
    QList<SalesProductRow> m_products;
    QList<QVariantList> m_rows;
};
