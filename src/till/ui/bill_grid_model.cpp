/*
 * Keeps a copy of the bill's lines for the grid and reconciles it with BillLines on each reload.
 * When the kept rows still lead the fresh list in the same serial order, views get row removals,
 * changes and insertions instead of a full reset. Display text uses BillGridColumns patterns with
 * the decimals given to setDecimals. A cell is editable only when its column is both marked
 * editable and mapped to a LineField. setData hands the typed text to the Editor and reloads only
 * when the Editor reports a change.
 */
#include "till/ui/bill_grid_model.h"

#include "core/number_format.h"
#include "sale/bill_lines.h"
#include "till/ui/bill_grid_columns.h"

using namespace Qt::StringLiterals;
using namespace BillGridColumns;

namespace {

// Only these five columns map to a line field; every other column stays read-only whatever
// setEditableColumns holds.
std::optional<LineField> fieldOf(int column)
{
    switch (column) {
    case Quantity:
        return LineField::Quantity;
    case UnitPrice:
        return LineField::UnitPrice;
    case Discount:
        return LineField::DiscountRate;
    case DiscSum:
        return LineField::DiscountAmount;
    case Model:
        return LineField::Remark;
    default:
        return std::nullopt;
    }
}

bool isNumberColumn(int column)
{
    // These columns are right-aligned, SerialNo among them.
    return column == Quantity || column == UnitPrice || column == Discount || column == DiscSum
           || column == TotalAmount || column == VatAmount || column == SerialNo;
}

} // namespace

BillGridModel::BillGridModel(BillLines &lines, Editor editor, QObject *parent)
    : QAbstractTableModel(parent)
    , m_lines(lines)
    , m_editor(std::move(editor))
{
}

bool BillGridModel::reload(QString *error)
{
    const std::optional<QList<BillLine>> rows = m_lines.all();
    // A failed read empties the grid: fresh becomes an empty list, every row is removed, and false
    // is returned.
    if (!rows && error)
        *error = m_lines.lastError();
    const QList<BillLine> fresh = rows.value_or(QList<BillLine>());
    // Removals come first so the rows left can be compared position by position with the fresh
    // list.
    removeRowsNotIn(fresh);
    // If the rows left are not the head of the fresh list in the same order (for example, 1,2
    // shown against fresh 2,1), the whole model resets.
    if (!keepsOrder(fresh)) {
        beginResetModel();
        m_rows = fresh;
        endResetModel();
        return rows.has_value();
    }
    // the lines left are the first of the fresh ones: an editor open on them stays open
    for (int row = 0; row < m_rows.size(); ++row) {
        // Compared with BillLine equality, so only the rows that differ signal, across all their
        // columns.
        if (m_rows.at(row) == fresh.at(row))
            continue;
        m_rows[row] = fresh.at(row);
        Q_EMIT dataChanged(index(row, 0), index(row, Count - 1));
    }
    // Fresh lines past the kept ones are appended: with 1,2 shown and fresh 1,2,5, one row is
    // inserted at row 2.
    if (fresh.size() > m_rows.size()) {
        beginInsertRows({}, int(m_rows.size()), int(fresh.size()) - 1);
        m_rows.append(fresh.mid(m_rows.size()));
        endInsertRows();
    }
    return rows.has_value();
}

// Removes the rows whose line number is gone, one run of neighbouring rows at a time.
void BillGridModel::removeRowsNotIn(const QList<BillLine> &fresh)
{
    QSet<int> kept;
    for (const BillLine &line : fresh)
        kept.insert(line.serialNo);
    // Walking from the end keeps the lower indexes valid after each removal. With 1,2,3,4 shown
    // and fresh 1,4, the walk finds 3 at row 2, extends back to row 1, removes rows 1 to 2 in one
    // signal, and goes on from row 0.
    for (int last = int(m_rows.size()) - 1; last >= 0; --last) {
        if (kept.contains(m_rows.at(last).serialNo))
            continue;
        int first = last;
        while (first > 0 && !kept.contains(m_rows.at(first - 1).serialNo))
            --first;
        beginRemoveRows({}, first, last);
        m_rows.remove(first, last - first + 1);
        endRemoveRows();
        last = first;
    }
}

// True when the rows shown are, line number for line number, the first of the fresh lines.
bool BillGridModel::keepsOrder(const QList<BillLine> &fresh) const
{
    // A shorter fresh list cannot hold every shown row at its head.
    if (fresh.size() < m_rows.size())
        return false;
    for (int row = 0; row < m_rows.size(); ++row) {
        if (m_rows.at(row).serialNo != fresh.at(row).serialNo)
            return false;
    }
    return true;
}

void BillGridModel::setDecimals(int qtyDecimals, int priceDecimals)
{
    // Unchanged decimals emit nothing; otherwise only the display text of every cell is signalled.
    if (qtyDecimals == m_qtyDecimals && priceDecimals == m_priceDecimals)
        return;
    m_qtyDecimals = qtyDecimals;
    m_priceDecimals = priceDecimals;
    if (!m_rows.isEmpty())
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, Count - 1), {Qt::DisplayRole});
}

void BillGridModel::setEditableColumns(const QSet<int> &columns)
{
    if (columns == m_editable)
        return;
    m_editable = columns;
    // Every cell is signalled, because any column's editability may have changed.
    if (!m_rows.isEmpty())
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, Count - 1));
}

std::optional<BillLine> BillGridModel::lineAt(int row) const
{
    if (row < 0 || row >= m_rows.size())
        return std::nullopt;
    return m_rows.at(row);
}

int BillGridModel::rowOfSerial(int serialNo) const
{
    for (int row = 0; row < m_rows.size(); ++row) {
        if (m_rows.at(row).serialNo == serialNo)
            return row;
    }
    // -1 when no row has that serial number.
    return -1;
}

int BillGridModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: a valid parent has no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int BillGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : Count;
}

QString BillGridModel::text(const BillLine &line, int column) const
{
    // The pattern is empty for text columns; only the numeric cases below use it.
    const QString numbers = pattern(column, m_qtyDecimals, m_priceDecimals);
    switch (column) {
    case SerialNo:
        return QString::number(line.serialNo);
    case ProductCode:
        return line.productCode;
    case Quantity:
        return quantityText(line.quantity, m_qtyDecimals);
    case ProductName:
        return line.productName;
    case Units:
        return line.units;
    case UnitPrice:
        return NumberFormat::withPattern(line.unitPrice, numbers);
    case Discount:
        return line.discount.toString();
    case DiscSum:
        return NumberFormat::withPattern(line.discSum, numbers);
    case TotalAmount:
        return NumberFormat::withPattern(line.totalAmount, numbers);
    case VatAmount:
        return NumberFormat::withPattern(line.vatAmount, numbers);
    case VatCat:
        return QString::number(line.vatCat);
    case Model:
        return line.model;
    case ProStatus:
        return QString::number(line.proStatus);
    case RefferenceId:
        return QString::number(line.refferenceId);
    default:
        return {};
    }
}

QString BillGridModel::editText(const BillLine &line, int column) const
{
    // Editing starts from unformatted values for quantity, unit price and discount sum, so
    // grouping separators are not typed back; other columns edit their display text.
    switch (column) {
    case Quantity:
        return QString::number(line.quantity);
    case UnitPrice:
        return line.unitPrice.toString();
    case DiscSum:
        return line.discSum.toString();
    default:
        return text(line, column);
    }
}

QVariant BillGridModel::data(const QModelIndex &index, int role) const
{
    const std::optional<BillLine> line = lineAt(index.row());
    if (!line)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return text(*line, index.column());
    case Qt::EditRole:
        return editText(*line, index.column());
    case Qt::TextAlignmentRole:
        return isNumberColumn(index.column()) ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    default:
        return {};
    }
}

QVariant BillGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return caption(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags BillGridModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (m_editable.contains(index.column()) && fieldOf(index.column()))
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool BillGridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    const std::optional<BillLine> line = lineAt(index.row());
    const std::optional<LineField> field = fieldOf(index.column());
    if (role != Qt::EditRole || !line || !field || !m_editable.contains(index.column()))
        return false;
    // A false answer from the editor leaves the rows as they are.
    if (!m_editor(line->serialNo, *field, value.toString()))
        return false;
    // The reload passes no error pointer; setData returns false when the lines cannot be read.
    return reload(nullptr);
}
