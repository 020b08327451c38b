/*
 * Presents a copy of a built report table to a grid, one row per table row and one column per
 * table column. setTable swaps the whole table inside a model reset, and the window answers each
 * reset by refitting the grid's columns. Cells are turned into text by column type, and every type
 * except text and dates is right-aligned.
 */
#include "reports/ui/sales_report_table_model.h"

#include "core/number_format.h"
#include "core/thai_dates.h"

using namespace Qt::StringLiterals;

SalesReportTableModel::SalesReportTableModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void SalesReportTableModel::setTable(const SalesReportTable &table, int priceDecimals)
{
    // Wrapping the swap in a reset makes attached views drop every old index before the row and
    // column counts change.
    beginResetModel();
    m_table = table;
    m_priceDecimals = priceDecimals;
    endResetModel();
}

int SalesReportTableModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat, so any valid parent has no children.
    return parent.isValid() ? 0 : int(m_table.rowCount());
}

int SalesReportTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_table.columns.size());
}

QString SalesReportTableModel::text(const QVariant &cell, CellType type) const
{
    // A null cell shows as blank rather than as a zero or a date.
    if (cell.isNull())
        return {};
    switch (type) {
    case CellType::Amount: return NumberFormat::withPattern(cell.value<Money>(), u"##,##0.00"_s);
    // Unit prices use the shop's decimal count given to setTable, while amounts and quantities
    // always use the fixed two-decimal pattern.
    case CellType::Price: return NumberFormat::byDecimals(cell.value<Money>(), m_priceDecimals);
    case CellType::Quantity: return NumberFormat::withPattern(cell.toDouble(), u"##,##0.00"_s);
    case CellType::Date: return ThaiDates::thaiDateText(cell.toDate());
    case CellType::Integer:
    // Integers and plain text fall through to the variant's own string form.
    case CellType::Text: break;
    }
    return cell.toString();
}

QVariant SalesReportTableModel::data(const QModelIndex &index, int role) const
{
    // Only an index that belongs to this model and lies inside the table is answered.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const CellType type = m_table.columns.at(index.column()).type;
    if (role == Qt::DisplayRole)
        return text(m_table.cell(index.row(), index.column()), type);
    // Numbers line up on the right; text and dates keep the view's default alignment.
    if (role == Qt::TextAlignmentRole && type != CellType::Text && type != CellType::Date)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant SalesReportTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return section < m_table.columns.size() ? m_table.columns.at(section).caption : QString();
    // Rows are numbered from 1, so row 0 shows as 1.
    return section + 1;
}
