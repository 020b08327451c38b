#pragma once

#include "reports/sales_report_table.h"

#include <QAbstractTableModel>

// A built report's rows for the window's grid, shown as the shop shows amounts and dates.
class SalesReportTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit SalesReportTableModel(QObject *parent = nullptr);

    // priceDecimals: the unit-price column's decimals (the shop's PriceDecimals).
    void setTable(const SalesReportTable &table, int priceDecimals);
    const SalesReportTable &table() const { return m_table; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QString text(const QVariant &cell, CellType type) const;

    SalesReportTable m_table;
    int m_priceDecimals = 2;
};
