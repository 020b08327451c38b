/*
 * Drives the sales summary: each menu, toolbar, shortcut or grid command goes through run, which
 * first asks SalesReportRules whether it is allowed in the current state. That state is the user's
 * right, the last report kind, whether a bill detail was built, whether a build is running and
 * whether the sales tax report is shown. Each change to it is followed by refreshCommands so the
 * actions' enabled states match. Reports build on the GUI thread; keepBuilding pumps events during
 * the build, shows the progress panel after a delay and passes on a cancel. Results fill the table
 * models, chart and status bar, and printing, preview and export use the last shown table or the
 * work data.
 */
#include "reports/ui/sales_report_window.h"

#include "core/settings_store.h"
#include "printing/template_finder.h"
#include "printing/ui/report_job.h"
#include "reports/bill_detail_lines.h"
#include "reports/bill_detail_report.h"
#include "reports/sales_chart_series.h"
#include "reports/sales_report_builder.h"
#include "reports/sales_report_export.h"
#include "reports/ui/sales_report_table_model.h"
#include "sale/layout_file_choice.h"
#include "sale/vat_rate.h"
#include "salestax/sales_tax_builder.h"
#include "salestax/sales_tax_chart.h"
#include "salestax/sales_tax_table.h"
#include "salestax/sales_tax_work_rows.h"
#include "widgets/prompts.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QStandardPaths>
#include <QTableView>
#include <QTimeEdit>
#include <QToolBar>
#include <QToolButton>
#include <QValueAxis>

using namespace Qt::StringLiterals;

namespace {

// Shared title for message boxes and the window.
const QString Caption = u"รายงานสรุปการขาย"_s;
// A build that runs longer than this shows the progress panel.
constexpr qint64 ProgressDelayMs = 500;
const QString TemplateDialogTitle = u"เลือกรูปแบบรายงาน"_s;
// Settings key under the settings section that remembers the last export folder.
const QString ExportFolderKey = u"ExportFolder"_s;

} // namespace

// m_form is built first in the initialiser list, so every widget exists before the models are
// attached. addActions must come before connectGrids, which looks up the Print toolbar button and
// the CancelBuild action. refreshCommands runs last to set the starting enabled states.
SalesReportWindow::SalesReportWindow(Setup setup, Prompts &prompts, SalesReportChoices choices, QWidget *parent)
    : QMainWindow(parent)
    , m_setup(std::move(setup))
    , m_prompts(prompts)
    , m_choices(std::move(choices))
    , m_form(std::make_unique<SalesReportForm>(*this))
    , m_bills(new SalesReportTableModel(this))
    , m_products(new SalesReportTableModel(this))
    , m_lines(new SalesReportTableModel(this))
    , m_templateFolder(TemplateFinder::programFolder())
{
    setObjectName(u"frmPosReport23"_s);
    setWindowTitle(Caption);
    m_form->grdDataGrid->setModel(m_bills);
    m_form->grdProduct->setModel(m_products);
    m_form->grdSale->setModel(m_lines);
    addActions();
    connectGrids();
    refreshCommands();
}

void SalesReportWindow::connectGrids()
{
    // Moving to another bill hides the pop-up, since it shows a single bill's lines.
    connect(m_form->grdDataGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, m_form->salePanel,
            &QWidget::hide);
    // Going through run means the rules still decide whether bill lines may be shown.
    connect(m_form->grdDataGrid, &QAbstractItemView::doubleClicked, this, [this] { run(Command::BillLines); });
    for (QTableView *grid : {m_form->grdDataGrid, m_form->grdProduct, m_form->grdSale})
        connect(grid->model(), &QAbstractItemModel::modelReset, grid, [grid] { SalesReportForm::fitColumns(*grid); });
    // widgetForAction returns the toolbar button only because addActions already put Print on the
    // toolbar.
    QWidget *print = m_form->toolBar->widgetForAction(action(Command::Print));
    print->setContextMenuPolicy(Qt::CustomContextMenu);
    // Right-clicking the Print button opens the template chooser instead of printing.
    connect(print, &QWidget::customContextMenuRequested, this, [this] { run(Command::ChooseTemplate); });
    // The cancel button takes its text, tip and enabled state from the CancelBuild action.
    m_form->cancelBuild->setDefaultAction(action(Command::CancelBuild));
}

SalesReportWindow::~SalesReportWindow() = default;

QAction *SalesReportWindow::addCommand(Command command, const QString &text, const QString &tip)
{
    auto *action = new QAction(text, this);
    // An empty tip falls back to the action's text.
    action->setToolTip(tip.isEmpty() ? text : tip);
    connect(action, &QAction::triggered, this, [this, command] { run(command); });
    // Registering by command lets action() and apply find it later.
    return m_actions.add(command, action);
}

void SalesReportWindow::addActions()
{
    using C = Command;
    QMenu *menu = m_form->operations;
    menu->addAction(addCommand(C::BuildDetail, u"1.1 ประมวลรายงานการขาย (รายละเอียด - รายบิล)"_s));
    menu->addAction(addCommand(C::ShowDetail, u"1.2 พิมพ์รายงานการขาย (รายละเอียด - รายบิล)"_s));
    menu->addAction(addCommand(C::BillLines, u"รายการสินค้าในบิล"_s));
    menu->addAction(addCommand(C::ChooseTemplate, TemplateDialogTitle));
    menu->addSeparator();
    menu->addAction(addCommand(C::ExportCsv, u"ส่งออก CSV"_s));
    menu->addAction(addCommand(C::ExportXlsx, u"ส่งออก Excel (XLSX)"_s));
    menu->addSeparator();
    menu->addAction(addCommand(C::Exit, u"X. เลิกงาน  Exit"_s));
    action(C::BuildDetail)->setShortcut(Qt::Key_F3);
    action(C::ShowDetail)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    action(C::Exit)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4));
    // CancelBuild goes on neither the menu nor the toolbar; it is reached only through the
    // progress panel's button.
    addCommand(C::CancelBuild, u"ยกเลิก"_s, u"หยุดการประมวลรายงาน"_s);

    QToolBar *bar = m_form->toolBar;
    bar->addSeparator();
    bar->addAction(addCommand(C::Bills, u"รายบิล"_s, u"สรุปการขายสินค้า โดยกำหนดวันที่ขาย"_s));
    bar->addSeparator();
    bar->addAction(addCommand(C::Products, u"สินค้า"_s, u"รายงานสินค้าที่ขายได้ทั้งหมด"_s));
    bar->addSeparator();
    bar->addAction(addCommand(C::Customer, u"ลูกค้า#1"_s, u"แสดงรายการโดยระบุลูกค้า"_s));
    bar->addAction(addCommand(C::CustomerPrefix, u"ลูกค้า#2"_s, u"สรุปการขาย เฉพาะกลุ่มลูกค้า"_s));
    bar->addAction(addCommand(C::CustomerGroup, u"กลุ่มลูกค้า"_s, u"รายงานเฉพาะกลุ่มลูกค้า"_s));
    bar->addSeparator();
    bar->addAction(addCommand(C::Salesperson, u"พนักงาน"_s, u"รายงานการขาย จำแนกตามพนักงานขาย"_s));
    bar->addSeparator();
    bar->addAction(addCommand(C::SalesTax, u"ภาษีขาย"_s, u"รายงานภาษีขายและยอดสำหรับ ภ.พ.30 ของเดือนวันที่เริ่มต้น"_s));
    bar->addSeparator();
    bar->addAction(addCommand(C::Preview, u"ก่อนพิมพ์"_s, u"ดูข้อมูลก่อนสั่งพิมพ์"_s));
    bar->addAction(addCommand(C::Print, u"พิมพ์"_s, u"พิมพ์รายงานทางเครื่องพิมพ์"_s));
    bar->addSeparator();
    bar->addAction(addCommand(C::Close, u"เลิกงาน"_s, u"เลิกทำงาน กลับรายการเดิม"_s));
}

SalesReportWindow::State SalesReportWindow::currentState() const
{
    return {m_setup.employee.right, m_lastBuilt, m_detailBuilt, m_building, m_salesTaxShown};
}

void SalesReportWindow::run(Command command)
{
    // Checking here covers shortcuts, double clicks and context menus as well as disabled actions.
    if (!SalesReportRules::rules(currentState()).isEnabled(command))
        return;
    using C = Command;
    switch (command) {
    case C::Bills: return runReport(SalesReportKind::Bills);
    case C::Products: return runReport(SalesReportKind::Products);
    case C::Customer: return runReport(SalesReportKind::Customer);
    case C::CustomerPrefix: return runReport(SalesReportKind::CustomerPrefix);
    case C::CustomerGroup: return runReport(SalesReportKind::CustomerGroup);
    case C::Salesperson: return runReport(SalesReportKind::Salesperson);
    case C::BuildDetail: return buildBillDetail();
    case C::SalesTax: return runSalesTax();
    case C::ShowDetail: return runTemplate(true, false);
    case C::Preview: return runTemplate(false, false);
    case C::Print: return runTemplate(false, true);
    case C::ExportCsv:
    case C::ExportXlsx: return exportResult(command);
    case C::BillLines: return showBillLines();
    case C::ChooseTemplate: return chooseBillListTemplate();
    // Only a flag is set; the running build sees it the next time it calls keepBuilding.
    case C::CancelBuild: m_cancelRequested = true; return;
    case C::Exit:
    // Both commands close through closeEvent, which refuses while a build runs.
    case C::Close: close(); return;
    }
}

void SalesReportWindow::refreshCommands()
{
    m_actions.apply(SalesReportRules::rules(currentState()));
}

bool SalesReportWindow::start()
{
    QString error;
    // Clears the last report from the work data; on failure the error is shown and false is
    // returned.
    if (SalesReportBuilder::clearLastReport(m_setup.work, &error))
        return true;
    m_prompts.message(Prompts::Icon::Critical, Caption, error);
    return false;
}

SalesReportRequest SalesReportWindow::requestOf(SalesReportKind kind) const
{
    SalesReportRequest request;
    request.kind = kind;
    request.dateBegin = m_form->dateBegin->date();
    request.dateEnd = m_form->dateEnd->date();
    request.timeStart = m_form->timeStart->time();
    request.timeEnd = m_form->timeEnd->time();
    // The filter comes from the radio button id: 0 all, 1 paid, 2 unpaid.
    request.filter = BillFilter(m_form->optSelect->checkedId());
    request.viewer = {m_setup.employee.id, m_setup.employee.name, m_setup.employee.right};
    request.companyNo = m_setup.companyNo;
    request.config = m_setup.config;
    return request;
}

// Asks for the customer, salesperson or group a report kind needs and returns false when the user
// backs out; other kinds need no choice.
bool SalesReportWindow::chooseFor(SalesReportRequest &request)
{
    if (request.kind == SalesReportKind::Customer || request.kind == SalesReportKind::CustomerPrefix) {
        const auto customer = m_choices.customer ? m_choices.customer(this) : std::nullopt;
        if (!customer)
            return false;
        request.customerId = customer->id;
        request.customerName = customer->name;
    } else if (request.kind == SalesReportKind::Salesperson) {
        const auto employee = m_choices.salesperson ? m_choices.salesperson(this) : std::nullopt;
        // An employee id of 0 counts as no pick, just like no result.
        if (!employee || employee->id == 0)
            return false;
        request.salespersonId = employee->id;
        request.salespersonName = employee->name;
    } else if (request.kind == SalesReportKind::CustomerGroup) {
        const auto group = m_prompts.inputText(u"รายงานสรุปเฉพาะกลุ่ม/ประเภทลูกค้า"_s,
                                               u"โปรดระบุ เลข หรือรหัสกลุ่ม/ประเภทลูกค้า\rลงในช่องข้างล่างนี้\r"
                                               "หมายเหตุ จะใช้รายการนี้ได้ คุณจะต้องจัดกลุ่ม/ประเภทลูกค้า\r"
                                               "โปรดดูรายละเอียดที่ทะเบียนลูกค้า"_s,
                                               u"1"_s);
        // The group must read as a number above zero after trimming, so " 2 " becomes "2", while
        // "abc" or "0" stops the report.
        if (!group || group->trimmed().toDouble() <= 0)
            return false;
        request.groupId = group->trimmed();
    }
    return true;
}

void SalesReportWindow::runReport(SalesReportKind kind)
{
    SalesReportRequest request = requestOf(kind);
    if (!chooseFor(request))
        return;
    // The building flag and refresh come before the build, because keepBuilding pumps events and
    // the rules must block other commands meanwhile.
    m_building = true;
    m_cancelRequested = false;
    refreshCommands();
    QElapsedTimer clock;
    clock.start();
    SalesReportBuilder builder(m_setup.shop, m_setup.work);
    builder.setKeepGoing([this, &clock] { return keepBuilding(clock); });
    QString error;
    const auto result = builder.build(request, &error);
    // Hidden on every outcome, including failure and cancel.
    m_form->progressPanel->hide();
    m_building = false;
    if (!result) {
        refreshCommands();
        // A cancelled build ends without a message; other failures show the builder's error.
        if (!builder.wasCancelled())
            m_prompts.message(Prompts::Icon::Warning, Caption, error);
        return;
    }
    // On success, showResult refreshes the commands after recording the new state.
    showResult(request, *result);
}

bool SalesReportWindow::keepBuilding(const QElapsedTimer &clock)
{
    // The panel appears once, at the first call at or past the delay; for example, at 300 ms it
    // stays hidden and at 600 ms it shows.
    if (m_form->progressPanel->isHidden() && clock.elapsed() >= ProgressDelayMs)
        m_form->progressPanel->show();
    // Pumping events lets the cancel button, a close request and repaints be handled mid-build.
    QCoreApplication::processEvents();
    return !m_cancelRequested;
}

void SalesReportWindow::showResult(const SalesReportRequest &request, const SalesReportResult &result)
{
    // The request is kept so that the bill detail is built for the shown report even if the form's
    // dates change later.
    m_lastRequest = request;
    m_lastBuilt = result.kind;
    m_detailBuilt = false;
    m_salesTaxShown = false;
    refreshCommands();
    const bool products = result.kind == SalesReportKind::Products;
    (products ? m_products : m_bills)->setTable(SalesReportTable::of(result), m_setup.config.priceDecimals);
    m_form->grdProduct->setVisible(products);
    m_form->grdDataGrid->setVisible(!products);
    if (!products && !result.bills.isEmpty())
        m_form->grdDataGrid->selectRow(int(result.bills.size()) - 1);
    m_form->caption->setText(result.caption);
    showChart(SalesChartSeries::of(request, result));
    const QStringList totals = result.statusTexts();
    // Total i goes to panel i+1, so a report can give at most three totals for the four labels.
    for (int i = 0; i < totals.size(); ++i)
        m_form->panels[i + 1]->setText(totals.at(i));
    // Product reports have no payment-kind split, so that label is cleared.
    m_form->wayTotals->setText(products ? QString() : result.wayTotalsText());
    if (result.supervisorNotice) {
        m_prompts.message(Prompts::Icon::Information, u"รายงานการขายทุกคน"_s,
                          u"สวัสดีครับ... \r%1 [%2]\rเนื่องจากท่านเป็นผู้ดูแลระบบ (Supervisor)\rฉะนั้น... \rรายงานนี้ \r"
                          "จึงแสดงข้อมูลการขายของพนักงานทุกคน"_s.arg(m_setup.employee.name)
                              .arg(m_setup.employee.id));
    }
}

void SalesReportWindow::runSalesTax()
{
    if (!SalesReportRules::rules(currentState()).isEnabled(Command::SalesTax))
        return;
    // The report is built from the start date and the branch, then written to the work rows that
    // its template prints.
    SalesTaxRequest request = SalesTaxRequest::ofDate(m_form->dateBegin->date(), m_setup.branch);
    request.config = m_setup.config;
    QString error;
    const auto report = SalesTaxBuilder(m_setup.shop).build(request, &error);
    // The error shown is from whichever step failed.
    if (!report || !SalesTaxWorkRows::write(m_setup.work, *report, &error)) {
        m_prompts.message(Prompts::Icon::Warning, Caption, error);
        return;
    }
    // Clearing the last request and kind disables the bill detail and makes export take the bill
    // model, which now holds the tax table.
    m_lastRequest.reset();
    m_lastBuilt.reset();
    m_detailBuilt = false;
    m_salesTaxShown = true;
    refreshCommands();
    m_bills->setTable(SalesTaxTable::of(*report), m_setup.config.priceDecimals);
    m_form->grdProduct->hide();
    m_form->grdDataGrid->show();
    m_form->caption->setText(report->caption());
    showChart(SalesTaxChart::of(*report));
    const QStringList totals = report->statusTexts();
    for (int i = 0; i < totals.size(); ++i)
        m_form->panels[i + 1]->setText(totals.at(i));
    m_form->wayTotals->clear();
}

void SalesReportWindow::showChart(const SalesChartSeries &series)
{
    // A new chart is built for each result, with the series and axes handed to it as they are
    // added.
    auto *amounts = new QBarSet(series.title);
    for (const Money &value : series.values)
        amounts->append(value.toDouble());
    auto *bars = new QBarSeries;
    bars->append(amounts);
    auto chart = std::make_unique<QChart>();
    chart->setTitle(series.title);
    chart->legend()->hide();
    chart->addSeries(bars);
    auto *labels = new QBarCategoryAxis;
    labels->append(series.labels);
    chart->addAxis(labels, Qt::AlignBottom);
    bars->attachAxis(labels);
    auto *values = new QValueAxis;
    // Axis labels show whole numbers.
    values->setLabelFormat(u"%.0f"_s);
    chart->addAxis(values, Qt::AlignLeft);
    bars->attachAxis(values);
    // The view gives the chart it showed back to the caller.
    const std::unique_ptr<QChart> shown(m_form->chart->chart());
    // The view takes the new chart and releases the old one, which shown then deletes.
    m_form->chart->setChart(chart.release());
}

void SalesReportWindow::buildBillDetail()
{
    // Without a shown report there is nothing to detail.
    if (!m_lastRequest)
        return;
    QString error;
    if (!BillDetailReport(m_setup.shop, m_setup.work).build(*m_lastRequest, VatRate::ShopDefault, &error)) {
        m_prompts.message(Prompts::Icon::Warning, Caption, error);
        return;
    }
    // This flag is what lets the rules enable the detail print.
    m_detailBuilt = true;
    refreshCommands();
}

QString SalesReportWindow::templatePath(bool billDetail) const
{
    // Order of choice: the bill detail, then the sales tax report, then the last report kind, with
    // Bills when none was built.
    if (billDetail)
        return TemplateFinder::resolve(SalesReportKinds::billDetailTemplateFile(), m_templateFolder);
    if (m_salesTaxShown)
        return TemplateFinder::resolve(QString::fromLatin1(SalesTaxWorkRows::TemplateFile), m_templateFolder);
    const SalesReportKind kind = m_lastBuilt.value_or(SalesReportKind::Bills);
    const QString file = TemplateFinder::resolve(SalesReportKinds::templateFile(kind), m_templateFolder);
    if (kind != SalesReportKind::Bills && kind != SalesReportKind::Salesperson)
        return file;
    // For bill and salesperson lists, a template saved by chooseBillListTemplate wins; otherwise
    // the resolved default is used.
    return m_setup.settings.text(u"Settings"_s, QString::fromLatin1(SalesReportKinds::BillListTemplateKey), file);
}

void SalesReportWindow::runTemplate(bool billDetail, bool toPrinter)
{
    QString printer;
    if (toPrinter) {
        const auto chosen = m_prompts.choosePrinter(Caption, QString());
        // Cancelling the printer choice stops before any job runs; a preview passes an empty
        // printer.
        if (!chosen)
            return;
        printer = *chosen;
    }
    QString error;
    const auto destination = toPrinter ? ReportJob::Destination::Printer : ReportJob::Destination::Preview;
    if (!ReportJob::run(templatePath(billDetail), m_setup.work, destination, printer, this, &error))
        m_prompts.message(Prompts::Icon::Warning, Caption, error);
}

void SalesReportWindow::exportResult(Command format)
{
    const bool csv = format == Command::ExportCsv;
    // Export takes the product model only after a product report; every other case, sales tax
    // included, exports the bill model.
    const SalesReportTableModel &rows = m_lastBuilt == SalesReportKind::Products ? *m_products : *m_bills;
    const QString path = m_prompts.saveFileName(Caption, exportFolder(), csv ? u"CSV (*.csv)"_s : u"Excel (*.xlsx)"_s);
    if (path.isEmpty())
        return;
    // The folder is saved before writing, so it is remembered even if the write fails.
    m_setup.settings.setText(SettingsStore::SettingsSection, ExportFolderKey, QFileInfo(path).absolutePath());
    QString error;
    const bool written = csv ? SalesReportExport::writeCsv(rows.table(), path, &error)
                             : SalesReportExport::writeXlsx(rows.table(), path, &error);
    if (!written)
        m_prompts.message(Prompts::Icon::Warning, Caption, error);
}

// Where the last export went while that folder is there, else the user's documents.
QString SalesReportWindow::exportFolder() const
{
    const QString last = m_setup.settings.text(SettingsStore::SettingsSection, ExportFolderKey);
    // A remembered folder that no longer exists falls back to the documents folder.
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

void SalesReportWindow::showBillLines()
{
    const QModelIndex current = m_form->grdDataGrid->currentIndex();
    const SalesReportTable &bills = m_bills->table();
    // A current row beyond the table counts as no bill.
    const bool onBill = current.isValid() && current.row() < bills.rowCount();
    constexpr int BillNoColumn = 1;
    constexpr int CustomerNameColumn = 5;
    // Bill number and customer name are read from fixed columns 1 and 5 of the bill table; with no
    // bill, number 0 is used.
    m_selectedBillNo = onBill ? bills.cell(current.row(), BillNoColumn).toLongLong() : 0;
    QString error;
    const auto lines = BillDetailLines::of(m_setup.work, m_selectedBillNo, &error);
    if (!lines) {
        m_prompts.message(Prompts::Icon::Warning, Caption, error);
        return;
    }
    m_lines->setTable(*lines, m_setup.config.priceDecimals);
    const QString customer = onBill ? bills.cell(current.row(), CustomerNameColumn).toString() : QString();
    m_form->saleCaption->setText(BillDetailLines::caption(m_selectedBillNo, customer));
    // The panel is placed before showing so it matches the grid's current size.
    m_form->placeSalePanel();
    m_form->salePanel->show();
}

void SalesReportWindow::chooseBillListTemplate()
{
    const QString chosen = m_prompts.openFileName(TemplateDialogTitle, m_templateFolder,
                                                  u"ไฟล์รูปแบบรายงาน... (*.rpt) (inv*.rpt Saled*.rpt)"_s);
    if (chosen.isEmpty())
        return;
    const LayoutFileChoice file(BillLayout::Receipt, chosen, m_templateFolder);
    using Step = LayoutFileChoice::Step;
    // A refused file leaves the saved template unchanged.
    if (file.step() == Step::Refused)
        return;
    if (file.step() == Step::AskOverwrite
        && !m_prompts.confirm(Prompts::Icon::Question, TemplateDialogTitle,
                              u"ไฟล์รูปแบบรายงาน ชื่อ \n"_s + QFileInfo(file.target()).fileName()
                                  + u"\nมีอยู่ใน Folder ของโปรแกรมแล้ว\nคุณต้องการนำไฟล์ใหม่มาบันทึกทับหรือไม่..."_s))
        return;
    QString error;
    // A file that can be used where it is skips installing; any other step installs it to the
    // target first.
    if (file.step() != Step::UseAsIs && !file.install(&error)) {
        m_prompts.message(Prompts::Icon::Warning, Caption, error);
        return;
    }
    // The saved target is what templatePath uses next for bill and salesperson lists.
    m_setup.settings.setText(u"Settings"_s, QString::fromLatin1(SalesReportKinds::BillListTemplateKey),
                               file.target());
}

void SalesReportWindow::closeEvent(QCloseEvent *event)
{
    if (m_building) {
        // the build is stopped and rolled back first; the window stays until it has returned
        m_cancelRequested = true;
        event->ignore();
        return;
    }
    // closed is emitted only when the close goes ahead, after the base handler.
    QMainWindow::closeEvent(event);
    Q_EMIT closed();
}
