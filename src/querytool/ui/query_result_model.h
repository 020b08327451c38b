/*
 * Declares the table model that holds one query result by value and gives views its rows and
 * column names. The window replaces the result as a whole through setResult or clear, and result()
 * exposes it for CSV export.
 */
#pragma once

#include "querytool/query_result.h"

#include <QAbstractTableModel>

// The rows a query read, for a read-only list: no cell can be edited.
class QueryResultModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    void setResult(QueryResult result);
    void clear();
    const QueryResult &result() const { return m_result; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    QueryResult m_result;
};
