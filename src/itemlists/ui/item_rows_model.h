#pragma once

#include "itemlists/item_list_columns.h"
#include "itemlists/item_row.h"

#include <QAbstractTableModel>
#include <QList>

// The entries of one coded list as the register's grid shows and edits them: the columns of
// the list, the rows read from the shop, and the rows added or changed since.
class ItemRowsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit ItemRowsModel(QObject *parent = nullptr);

    // Shows rows of category with its columns; nothing is left changed.
    void reset(int category, const QList<ItemRow> &rows);
    void setEditable(bool editable);
    bool isEditable() const { return m_editable; }

    int category() const { return m_category; }
    const QList<ItemColumn> &columns() const { return m_columns; }
    const QList<EditedItemRow> &editedRows() const { return m_rows; }
    QList<ItemRow> rows() const;
    const ItemRow &row(int position) const { return m_rows.at(position).row; }
    // The column showing field; -1 when none does.
    int columnOf(ItemField field) const;

    // Appends a new entry numbered code; returns its row.
    int appendRow(qint64 code);
    void removeAt(int position);
    // Whether the row at position was read from the shop (and so is deleted there).
    bool isStored(int position) const { return m_rows.at(position).storedCode.has_value(); }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

Q_SIGNALS:
    // The user changed a cell.
    void cellEdited();

private:
    QVariant fieldValue(const ItemRow &row, const ItemColumn &column, bool forEditing) const;
    bool setField(ItemRow &row, ItemField field, const QString &text);

    int m_category = 0;
    bool m_editable = false;
    QList<ItemColumn> m_columns;
    QList<EditedItemRow> m_rows;
};
