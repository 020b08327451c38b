#pragma once

#include "sale/bill_line.h"
#include "till/line_edit_outcome.h"

#include <QAbstractTableModel>
#include <QList>
#include <QSet>

#include <functional>
#include <optional>

class BillLines;

// The lines of the bill on screen for the sales screen's grid, read from the work
// database through the bill's own connection. Edits go to `editor`, which decides.
class BillGridModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // Takes the typed text for a line field; true when the line changed (the model then reloads).
    using Editor = std::function<bool(int serialNo, LineField field, const QString &text)>;

    BillGridModel(BillLines &lines, Editor editor, QObject *parent = nullptr);

    // Reads the lines again and signals the rows removed, changed and added; false with *error
    // when they cannot be read (the grid is then empty).
    bool reload(QString *error);
    void setDecimals(int qtyDecimals, int priceDecimals);
    // The columns the cashier may type into; none while the bill is closed.
    void setEditableColumns(const QSet<int> &columns);

    // nullopt for a row outside the lines.
    std::optional<BillLine> lineAt(int row) const;
    int rowOfSerial(int serialNo) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

private:
    void removeRowsNotIn(const QList<BillLine> &fresh);
    bool keepsOrder(const QList<BillLine> &fresh) const;
    QString text(const BillLine &line, int column) const;
    QString editText(const BillLine &line, int column) const;

    BillLines &m_lines;
    Editor m_editor;
    QList<BillLine> m_rows;
    QSet<int> m_editable;
    int m_qtyDecimals = 0;
    int m_priceDecimals = 2;
};
