#pragma once

#include <QWidget>

class QPushButton;
class QTableWidget;
class ThaiDateEdit;

// The widgets of the owner's shift list: the dates, the commands and the grid of shifts by day.
class ShiftListForm : public QWidget
{
    Q_OBJECT

public:
    // The grid's columns, in order.
    enum Column { Date, Till, Cashier, Opened, Closed, ZNumber, Expected, Counted, OverShort, ColumnCount };

    explicit ShiftListForm(QWidget *parent = nullptr);

    ThaiDateEdit *from;
    ThaiDateEdit *to;
    QPushButton *show;
    QPushButton *exit;
    QTableWidget *grid;
};
