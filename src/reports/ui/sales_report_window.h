#pragma once

#include "core/system_config.h"
#include "reports/sales_report_request.h"
#include "reports/sales_report_rules.h"
#include "reports/ui/sales_report_form.h"
#include "session/logged_in_employee.h"
#include "widgets/command_actions.h"

#include <QMainWindow>

#include <functional>
#include <memory>
#include <optional>

class Database;
class QElapsedTimer;
class Prompts;
class SalesReportTableModel;
class SettingsStore;
struct SalesChartSeries;

// How the window asks which customer or salesperson a report is about; nullopt when
// nothing was chosen. The program opens its pick lists, tests answer directly.
struct SalesReportChoices
{
    struct Customer
    {
        QString id;
        QString name;
    };
    struct Employee
    {
        qint64 id = 0;
        QString name;
    };
    std::function<std::optional<Customer>(QWidget *parent)> customer;
    std::function<std::optional<Employee>(QWidget *parent)> salesperson;
};

// frmPosReport23: the sales summary ("รายงานสรุปการขาย"): the six report kinds over a date
// and time range with their grids and totals, the bill detail report, the monthly output-tax
// report, preview, printing and spreadsheet exports.
class SalesReportWindow : public QMainWindow
{
    Q_OBJECT

public:
    using Command = SalesReportRules::Command;
    using State = SalesReportRules::State;

    // What the window works with, lent by the shell for the window's life.
    struct Setup
    {
        Database &shop;
        Database &work;             // the reports' rows, which the templates read
        LoggedInEmployee employee;  // whose bills a report shows
        int companyNo = 0;          // the shop's Company row
        SystemConfig config;
        SettingsStore &settings;    // the bill-list template chosen and the last export's folder
        int branch = 0;             // the shop's establishment, whose output tax the report shows
    };

    SalesReportWindow(Setup setup, Prompts &prompts, SalesReportChoices choices, QWidget *parent = nullptr);
    ~SalesReportWindow() override;

    // Empties the last run's report rows; false with a message when the work database fails.
    bool start();

    // Builds a kind with the window's dates, times and filter, asking for its choice first.
    void runReport(SalesReportKind kind);
    void buildBillDetail();
    // The output-tax report of the month of the first date, for the shop's own establishment.
    void runSalesTax();
    void exportResult(Command format);
    QString exportFolder() const;
    // Shows the pop-up of the current bill's lines; SelectedBillNo 0 past the end of the list.
    void showBillLines();
    // The right button on Print: a template chosen through the file dialog is copied into the
    // template folder (asking before it replaces one) and kept as the bill-list template.
    void chooseBillListTemplate();
    // Where the default templates lie and chosen ones are copied to; the program folder unless set.
    void setTemplateFolder(const QString &folder) { m_templateFolder = folder; }

    const SalesReportForm &form() const { return *m_form; }
    QAction *action(Command command) const { return m_actions.action(command); }
    // What the enabling rules see now.
    State currentState() const;
    // Runs a command when the rules allow it in the current state.
    void run(Command command);
    const SalesReportTableModel &billRows() const { return *m_bills; }
    const SalesReportTableModel &productRows() const { return *m_products; }
    const SalesReportTableModel &billLineRows() const { return *m_lines; }
    qint64 selectedBillNo() const { return m_selectedBillNo; }

Q_SIGNALS:
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void addActions();
    QAction *addCommand(Command command, const QString &text, const QString &tip = {});
    void refreshCommands();
    SalesReportRequest requestOf(SalesReportKind kind) const;
    bool chooseFor(SalesReportRequest &request);
    void showResult(const SalesReportRequest &request, const struct SalesReportResult &result);
    void showChart(const SalesChartSeries &series);
    QString templatePath(bool billDetail) const;
    void runTemplate(bool billDetail, bool toPrinter);
    // Asked by the builder now and then: shows the progress panel once the build took
    // ProgressDelayMs, lets the window repaint and take the cancel; false once cancelled.
    bool keepBuilding(const QElapsedTimer &clock);
    void connectGrids();

    Setup m_setup;
    Prompts &m_prompts;
    SalesReportChoices m_choices;
    std::unique_ptr<SalesReportForm> m_form;
    CommandActions<Command> m_actions;
    std::optional<SalesReportKind> m_lastBuilt; // the result on show
    bool m_detailBuilt = false;                 // menu 1.1 ran for the result on show
    bool m_building = false;
    bool m_salesTaxShown = false;               // the output-tax report is on show instead of a kind
    SalesReportTableModel *m_bills;
    SalesReportTableModel *m_products;
    SalesReportTableModel *m_lines;
    std::optional<SalesReportRequest> m_lastRequest;
    QString m_templateFolder;
    bool m_cancelRequested = false;
    qint64 m_selectedBillNo = 0;
};
