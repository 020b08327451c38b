/*
 * Shows the source model's rows unchanged while taking horizontal header captions, alignments and
 * display formatting from the SearchColumn list set by setColumns. Columns beyond that list, and
 * header roles it does not cover, fall through to QIdentityProxyModel and so to the source model.
 */
#include "widgets/captioned_rows_model.h"

#include "core/number_format.h"

CaptionedRowsModel::CaptionedRowsModel(QObject *parent)
    : QIdentityProxyModel(parent)
{
}

void CaptionedRowsModel::setColumns(const QList<SearchColumn> &columns)
{
    m_columns = columns;
    // With no columns the range would run from 0 to -1, so no signal is sent.
    if (columnCount() > 0)
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

QVariant CaptionedRowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && section >= 0 && section < m_columns.size()) {
        // An empty caption leaves the source model's own header text showing.
        if (role == Qt::DisplayRole && !m_columns.at(section).caption.isEmpty())
            return m_columns.at(section).caption;
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(m_columns.at(section).alignment);
    }
    return QIdentityProxyModel::headerData(section, orientation, role);
}

QVariant CaptionedRowsModel::data(const QModelIndex &index, int role) const
{
    if (index.column() >= m_columns.size())
        return QIdentityProxyModel::data(index, role);
    const SearchColumn &column = m_columns.at(index.column());
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(column.alignment);
    const QVariant value = QIdentityProxyModel::data(index, role);
    // Only display text is formatted, and only when the column has a pattern; a null cell stays
    // null instead of being formatted as an amount.
    if (role == Qt::DisplayRole && !column.format.isEmpty() && !value.isNull())
        return NumberFormat::withPattern(Money::fromVariant(value), column.format);
    return value;
}
