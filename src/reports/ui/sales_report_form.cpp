/*
 * Builds the sales summary window's widgets into the given main window, each parented to it so Qt
 * frees them with it. The window shows a row of start and end dates and times, then a three-way
 * bill filter, a caption, a progress panel, the bill and product grids and a bar chart. The
 * bill-line pop-up is a child of the bill grid rather than part of the layout, so it floats over
 * the list. placeSalePanel must run before that pop-up is shown, since it reads the grid's current
 * size.
 */
#include "reports/ui/sales_report_form.h"

#include "widgets/thai_date_edit.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QChartView>
#include <QDate>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QProgressBar>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableView>
#include <QTime>
#include <QTimeEdit>
#include <QToolBar>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

constexpr int FittedRows = 100;         // rows measured to size a column
constexpr int WidestTextChars = 24;     // a customer or product name is cut beyond this

// Makes a read-only grid that selects whole rows and stretches its last column to fill the width.
QTableView *grid(QWidget *parent)
{
    auto *view = new QTableView(parent);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->horizontalHeader()->setStretchLastSection(true);
    return view;
}

} // namespace

SalesReportForm::SalesReportForm(QMainWindow &window)
{
    auto *central = new QWidget(&window);
    auto *layout = new QVBoxLayout(central);

    auto *range = new QHBoxLayout;
    // Both dates start at today and the times at midnight and the time the window opened, so the
    // default range is today so far.
    dateBegin = new ThaiDateEdit(QDate::currentDate(), central);
    dateEnd = new ThaiDateEdit(QDate::currentDate(), central);
    timeStart = new QTimeEdit(QTime(0, 0), central);
    timeEnd = new QTimeEdit(QTime::currentTime(), central);
    for (QTimeEdit *time : {timeStart, timeEnd})
        time->setDisplayFormat(u"HH:mm"_s);
    range->addWidget(new QLabel(u"ตั้งแต่วันที่ "_s, central));
    range->addWidget(dateBegin);
    range->addWidget(new QLabel(u"เวลา         =>"_s, central));
    range->addWidget(timeStart);
    range->addWidget(new QLabel(u"ถึงวันที่ "_s, central));
    range->addWidget(dateEnd);
    range->addWidget(new QLabel(u"เวลา"_s, central));
    range->addWidget(timeEnd);
    range->addStretch();
    layout->addLayout(range);

    auto *filters = new QHBoxLayout;
    optSelect = new QButtonGroup(central);
    const QStringList options{u"แสดงทั้งหมด"_s, u"แสดงบิลที่ชำระเงินแล้ว"_s, u"แสดงบิลที่ยังไม่ชำระเงิน"_s};
    // Each button's id is its position in the list, and requestOf casts the checked id to
    // BillFilter, so reordering the list changes the filter.
    for (int id = 0; id < options.size(); ++id) {
        auto *option = new QRadioButton(options.at(id), central);
        optSelect->addButton(option, id);
        filters->addWidget(option);
    }
    // Checking one button up front keeps checkedId from ever returning -1 for "nothing checked".
    optSelect->button(0)->setChecked(true);
    filters->addStretch();
    layout->addLayout(filters);

    caption = new QLabel(central);
    progressPanel = new QWidget(central);
    auto *progress = new QHBoxLayout(progressPanel);
    state = new QLabel(u"โปรดรอสักครู่ / Just a few minutes, Please."_s, progressPanel);
    progressBar = new QProgressBar(progressPanel);
    // A range of 0 to 0 makes Qt draw a busy bar with no percentage.
    progressBar->setRange(0, 0);
    cancelBuild = new QToolButton(progressPanel);
    progress->addWidget(state);
    progress->addWidget(progressBar, 1);
    progress->addWidget(cancelBuild);
    // Stays hidden until a build has run past the delay in keepBuilding.
    progressPanel->hide();
    grdDataGrid = grid(central);
    grdProduct = grid(central);
    // Only one of the two grids is visible at a time; showResult swaps them by report kind.
    grdProduct->hide();
    layout->addWidget(caption);
    layout->addWidget(progressPanel);

    // Parenting the panel to the bill grid places its geometry in the grid's coordinates and keeps
    // it out of the vertical layout.
    salePanel = new QFrame(grdDataGrid);
    salePanel->setFrameShape(QFrame::Box);
    salePanel->setAutoFillBackground(true);
    auto *sale = new QVBoxLayout(salePanel);
    saleCaption = new QLabel(salePanel);
    grdSale = grid(salePanel);
    sale->addWidget(saleCaption);
    sale->addWidget(grdSale);
    salePanel->hide();
    chart = new QChartView(central);
    chart->setRenderHint(QPainter::Antialiasing);
    // the chart below the lists, so that a list's columns and the chart's bars have the window's width
    chart->setMinimumHeight(180);
    // Hidden widgets take no layout space, so the visible grid gets about two parts of the height
    // for the chart's one.
    layout->addWidget(grdDataGrid, 2);
    layout->addWidget(grdProduct, 2);
    layout->addWidget(chart, 1);
    window.setCentralWidget(central);

    for (std::size_t i = 0; i < panels.size(); ++i) {
        panels[i] = new QLabel(&window);
        // The first label keeps its natural width; the three totals labels share the remaining
        // width.
        window.statusBar()->addWidget(panels[i], i == 0 ? 0 : 1);
    }
    // The first label never changes; showResult and runSalesTax fill the others from index 1.
    panels[0]->setText(u"รวมทั้งสิ้น"_s);
    wayTotals = new QLabel(&window);
    wayTotals->setObjectName(u"lblWayTotals"_s);
    window.statusBar()->addPermanentWidget(wayTotals);
    operations = window.menuBar()->addMenu(u"(1) ปฎิบัติการ"_s);
    toolBar = window.addToolBar(u"tbToolBar"_s);
    toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
}

void SalesReportForm::placeSalePanel()
{
    constexpr int Margin = 8;
    const QRect list = grdDataGrid->rect();
    const int left = list.width() / 3;
    // The panel covers the right two thirds of the grid, inset by the margin; for a 900 by 400
    // grid it gets x 300, y 8, width 596, height 384.
    salePanel->setGeometry(left, Margin, list.width() - left - Margin / 2, list.height() - 2 * Margin);
    // Raising it keeps it above the grid's viewport, which is a sibling inside the grid.
    salePanel->raise();
}

void SalesReportForm::fitColumns(QTableView &grid)
{
    QHeaderView *header = grid.horizontalHeader();
    // Only the first 100 rows are measured, which bounds the cost on a long report.
    header->setResizeContentsPrecision(FittedRows);
    grid.resizeColumnsToContents();
    // For example, with an average character width of 7 pixels the cap is 168, so a 250-pixel name
    // column is cut to 168.
    const int widest = grid.fontMetrics().averageCharWidth() * WidestTextChars;
    for (int column = 0; column < header->count(); ++column) {
        if (header->sectionSize(column) > widest)
            header->resizeSection(column, widest);
    }
}
