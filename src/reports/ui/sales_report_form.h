#pragma once

#include <QObject>

#include <array>

class QButtonGroup;
class QChartView;
class QDateEdit;
class QFrame;
class QLabel;
class QMainWindow;
class QMenu;
class QProgressBar;
class QTableView;
class QTimeEdit;
class QToolBar;
class QToolButton;
class QWidget;

// The widgets and layout of the sales summary window; every widget is owned by the window.
class SalesReportForm
{
public:
    explicit SalesReportForm(QMainWindow &window);

    // Places the pop-up of a bill's lines over the right part of the bill list.
    void placeSalePanel();
    // Sizes a grid's columns to their captions and first rows, a wide text column within
    // bounds, so that a report's amounts, times and payment kinds open in view.
    static void fitColumns(QTableView &grid);

    QDateEdit *dateBegin = nullptr;
    QDateEdit *dateEnd = nullptr;
    QTimeEdit *timeStart = nullptr;
    QTimeEdit *timeEnd = nullptr;
    QButtonGroup *optSelect = nullptr;   // ids 0 all, 1 paid, 2 unpaid
    QLabel *caption = nullptr;
    QTableView *grdDataGrid = nullptr;   // bill lists
    QTableView *grdProduct = nullptr;    // product list
    QChartView *chart = nullptr;         // the last report's sales per day or hour, or its top products
    QWidget *progressPanel = nullptr;    // shown while a report that takes a while builds
    QLabel *state = nullptr;             // its note
    QProgressBar *progressBar = nullptr; // busy while the bills are read
    QToolButton *cancelBuild = nullptr;  // stops the build
    QFrame *salePanel = nullptr;         // the pop-up of one bill's lines, over the bill list
    QLabel *saleCaption = nullptr;
    QTableView *grdSale = nullptr;
    std::array<QLabel *, 4> panels{};    // the status bar: "รวมทั้งสิ้น" and the last report's totals
    QLabel *wayTotals = nullptr;         // a bill list's totals split by payment kind
    QMenu *operations = nullptr;
    QToolBar *toolBar = nullptr;
};
