#pragma once

#include <QObject>

#include <array>

class QButtonGroup;
class QChartView;
class QDateEdit;
class QLabel;
class QMainWindow;
class QMenu;
class QTableView;
class QTimeEdit;
class QToolBar;

// The widgets and layout of the sales summary window; every widget is owned by the window.
class SalesReportForm
{
public:
    explicit SalesReportForm(QMainWindow &window);

    QDateEdit *dateBegin = nullptr;
    QDateEdit *dateEnd = nullptr;
    QTimeEdit *timeStart = nullptr;
    QTimeEdit *timeEnd = nullptr;
    QButtonGroup *optSelect = nullptr;   // ids 0 all, 1 paid, 2 unpaid
    QLabel *caption = nullptr;
    QTableView *grdDataGrid = nullptr;   // bill lists
    QTableView *grdProduct = nullptr;    // product list
    QChartView *chart = nullptr;         // the last report's sales per day or hour, or its top products
    QLabel *state = nullptr;             // the progress note while a report builds
    std::array<QLabel *, 4> panels{};    // the status bar: "รวมทั้งสิ้น" and the last report's totals
    QMenu *operations = nullptr;
    QToolBar *toolBar = nullptr;
};
