#pragma once

#include "sale/bill_line.h"

#include <QAbstractTableModel>
#include <QList>

// The invoice's lines for the grid grdDataGrid: code, quantity, name, units, unit price,
// discount percent and amount, total, note, VAT and VAT kind. Edits of the quantity and the
// note are handed on as signals; the window stores them and loads the lines again.
class InvoiceLinesModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Code, Quantity, Name, Units, UnitPrice, Discount, DiscSum, Total, Note, Vat, VatCat, ColumnCount };

    explicit InvoiceLinesModel(QObject *parent = nullptr);

    void setLines(const QList<BillLine> &lines);
    const QList<BillLine> &lines() const { return m_lines; }
    void setEditable(bool notes, bool quantities);
    void setQuantityDecimals(int decimals);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

Q_SIGNALS:
    void noteEdited(int serialNo, const QString &note);
    void quantityEdited(int serialNo, double quantity);

private:
    QString displayText(const BillLine &line, int column) const;

    QList<BillLine> m_lines;
    bool m_notesEditable = false;
    bool m_quantitiesEditable = false;
    int m_quantityDecimals = 0;
};
