#pragma once

#include "widgets/search_column.h"

#include <QIdentityProxyModel>
#include <QList>

// The caller's rows as a pick window shows them: its own column captions and alignments,
// leaving the caller's model untouched.
class CaptionedRowsModel : public QIdentityProxyModel
{
    Q_OBJECT

public:
    explicit CaptionedRowsModel(QObject *parent = nullptr);

    void setColumns(const QList<SearchColumn> &columns);

    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QList<SearchColumn> m_columns;
};
