/*
 * Holds one list's rows as EditedItemRow, each keeping the code it was read with and whether it
 * has changed, and shows them through a Qt table model with the columns ItemListColumns gives for
 * the category. reset replaces everything with stored, unchanged rows. appendRow adds rows with no
 * stored code. setData parses edited text into the row's field and marks the row changed only when
 * a value really differs. Edits are accepted only after setEditable(true), and never in the
 * category column.
 */
#include "itemlists/ui/item_rows_model.h"

#include "core/number_format.h"

using namespace Qt::StringLiterals;

namespace {

// Number boxes take "0" for text that is no number.
qint64 wholeNumber(const QString &text)
{
    bool ok = false;
    // For example, " 12 " gives 12, and "abc" or "" gives 0.
    const qint64 value = text.trimmed().toLongLong(&ok);
    return ok ? value : 0;
}

Money amount(const QString &text)
{
    // Text that does not parse gives a default Money.
    return Money::fromString(text).value_or(Money());
}

} // namespace

ItemRowsModel::ItemRowsModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void ItemRowsModel::reset(int category, const QList<ItemRow> &rows)
{
    // Columns and rows are replaced inside one reset, so views never see a column count that does
    // not match the rows.
    beginResetModel();
    m_category = category;
    m_columns = ItemListColumns::forCategory(category);
    m_rows.clear();
    for (const ItemRow &row : rows)
        m_rows.append({row, row.code, false});
    endResetModel();
}

void ItemRowsModel::setEditable(bool editable)
{
    m_editable = editable;
}

QList<ItemRow> ItemRowsModel::rows() const
{
    QList<ItemRow> result;
    for (const EditedItemRow &edited : m_rows)
        result.append(edited.row);
    return result;
}

int ItemRowsModel::columnOf(ItemField field) const
{
    // Returns the first column showing the field.
    for (int column = 0; column < m_columns.size(); ++column) {
        if (m_columns.at(column).field == field)
            return column;
    }
    return -1;
}

int ItemRowsModel::appendRow(qint64 code)
{
    const int position = int(m_rows.size());
    beginInsertRows({}, position, position);
    ItemRow row;
    row.category = m_category;
    row.code = code;
    // Marked changed with no stored code, so saving treats the row as added.
    m_rows.append({row, std::nullopt, true});
    endInsertRows();
    return position;
}

void ItemRowsModel::removeAt(int position)
{
    // No bounds check is made here; the caller must pass a valid position.
    beginRemoveRows({}, position, position);
    m_rows.removeAt(position);
    endRemoveRows();
}

int ItemRowsModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: a valid parent has no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ItemRowsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant ItemRowsModel::fieldValue(const ItemRow &row, const ItemColumn &column, bool forEditing) const
{
    switch (column.field) {
    case ItemField::Category: return row.category;
    case ItemField::Code: return row.code;
    case ItemField::Name: return row.name;
    case ItemField::ShortName: return row.shortName;
    case ItemField::English: return row.english;
    case ItemField::Rate1:
    case ItemField::VatRate: {
        const Money value = column.field == ItemField::Rate1 ? row.rate1 : row.vatRate;
        // Editors get the plain amount text, which setField can parse back; display uses the
        // column's pattern when it has one.
        if (forEditing || column.format.isEmpty())
            return value.toString();
        return NumberFormat::withPattern(value, column.format);
    }
    }
    return {};
}

QVariant ItemRowsModel::data(const QModelIndex &index, int role) const
{
    // Indexes outside the current rows or columns, for example stale ones after a reset, give no
    // data.
    if (!index.isValid() || index.row() >= m_rows.size() || index.column() >= m_columns.size())
        return {};
    const ItemColumn &column = m_columns.at(index.column());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return fieldValue(m_rows.at(index.row()).row, column, role == Qt::EditRole);
    case Qt::TextAlignmentRole:
        return column.rightAligned ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    default:
        return {};
    }
}

QVariant ItemRowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= m_columns.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    return m_columns.at(section).caption;
}

Qt::ItemFlags ItemRowsModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // The category column never becomes editable, even while the model is editable.
    if (m_editable && index.isValid() && m_columns.at(index.column()).field != ItemField::Category)
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool ItemRowsModel::setField(ItemRow &row, ItemField field, const QString &text)
{
    switch (field) {
    case ItemField::Category: return false;
    // A code typed as text that is not a number is stored as 0, the unspecified number.
    case ItemField::Code: row.code = wholeNumber(text); return true;
    case ItemField::Name: row.name = text; return true;
    case ItemField::ShortName: row.shortName = text; return true;
    case ItemField::English: row.english = text; return true;
    case ItemField::Rate1: row.rate1 = amount(text); return true;
    case ItemField::VatRate: row.vatRate = amount(text); return true;
    }
    return false;
}

bool ItemRowsModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Also rejects every edit while the model is not editable, because flags then lacks
    // ItemIsEditable.
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    EditedItemRow &edited = m_rows[index.row()];
    const ItemRow before = edited.row;
    if (!setField(edited.row, m_columns.at(index.column()).field, value.toString()))
        return false;
    // Re-entering the same value, for example an amount written as "5.0" that parses to the stored
    // 5.00, returns true but leaves the row unchanged and emits nothing.
    if (edited.row == before)
        return true;
    edited.changed = true;
    Q_EMIT dataChanged(index, index);
    Q_EMIT cellEdited();
    return true;
}
