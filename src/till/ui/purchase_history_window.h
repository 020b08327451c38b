#pragma once

#include "till/purchase_history.h"

#include <QDialog>

class QPushButton;
class QTableWidget;

// frmHisPrice: what the customer on the bill paid for a product before; it only shows.
class PurchaseHistoryWindow : public QDialog
{
    Q_OBJECT

public:
    PurchaseHistoryWindow(const QString &customerName, const QString &productName,
                          const QList<PurchaseHistoryRow> &rows, QWidget *parent = nullptr);

    QTableWidget *grid() const { return m_grid; }
    QPushButton *okButton() const { return m_ok; }

private:
    void currentRowChanged();

    QTableWidget *m_grid;
    QPushButton *m_ok;
};
