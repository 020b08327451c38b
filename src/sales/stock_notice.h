#pragma once

#include "stock_shortage.h"

#include <QDialog>

class QLabel;

// frmStatus: the non-blocking notice that a product runs short; selling goes on.
class StockNoticeWindow : public QDialog
{
    Q_OBJECT

public:
    explicit StockNoticeWindow(QWidget *parent = nullptr);

    void showShortage(const StockShortage &shortage);
    QString heading() const;

private:
    QLabel *m_heading;
    QLabel *m_stock;
    QLabel *m_minimum;
    QLabel *m_quantity;
};
