/*
 * Shows one QueryResult as a flat table. setResult swaps the whole result inside a model reset, so
 * attached views drop their indexes and reread the counts, and clear puts in an empty result. Only
 * the display role gives cell text, and rows are numbered from 1 in the vertical header.
 */
#include "querytool/ui/query_result_model.h"

void QueryResultModel::setResult(QueryResult result)
{
    beginResetModel();
    m_result = std::move(result);
    endResetModel();
}

void QueryResultModel::clear()
{
    setResult({});
}

int QueryResultModel::rowCount(const QModelIndex &parent) const
{
    // Only the invisible root has children; a valid parent is a cell, which has none, so the table
    // stays flat.
    return parent.isValid() ? 0 : int(m_result.rows.size());
}

int QueryResultModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_result.columns.size());
}

QVariant QueryResultModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || role != Qt::DisplayRole)
        return {};
    // value() gives an empty QVariant when a row holds fewer values than there are columns.
    return m_result.rows.at(index.row()).value(index.column());
}

QVariant QueryResultModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    return m_result.columns.value(section);
}

Qt::ItemFlags QueryResultModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
