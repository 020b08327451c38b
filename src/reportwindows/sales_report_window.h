#pragma once

#include "command_actions.h"
#include "sales_report_commands.h"
#include "sales_report_form.h"
#include "sales_report_request.h"

#include <QMainWindow>

#include <functional>
#include <memory>
#include <optional>

struct AppState;
class Prompts;
class SalesReportTableModel;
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
// and time range with their grids and totals, the bill detail report, preview, printing
// and spreadsheet exports.
class SalesReportWindow : public QMainWindow
{
    Q_OBJECT

public:
    SalesReportWindow(AppState &state, Prompts &prompts, SalesReportChoices choices, QWidget *parent = nullptr);
    ~SalesReportWindow() override;

    // Empties the last run's report rows; false with a message when the work database fails.
    bool start();

    // Builds a kind with the window's dates, times and filter, asking for its choice first.
    void runReport(SalesReportKind kind);
    void buildBillDetail();
    void exportResult(SalesReportCommand format);

    const SalesReportForm &form() const { return *m_form; }
    QAction *action(SalesReportCommand command) const { return m_actions.action(command); }
    const SalesReportTableModel &billRows() const { return *m_bills; }
    const SalesReportTableModel &productRows() const { return *m_products; }

Q_SIGNALS:
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void addActions();
    QAction *addCommand(SalesReportCommand command, const QString &text, const QString &tip = {});
    void refreshCommands();
    SalesReportRequest requestOf(SalesReportKind kind) const;
    bool chooseFor(SalesReportRequest &request);
    void showResult(const SalesReportRequest &request, const struct SalesReportResult &result);
    void showChart(const SalesChartSeries &series);
    QString templatePath(bool billDetail) const;
    void runTemplate(bool billDetail, bool toPrinter);

    AppState &m_state;
    Prompts &m_prompts;
    SalesReportChoices m_choices;
    std::unique_ptr<SalesReportForm> m_form;
    CommandActions<SalesReportCommand> m_actions;
    SalesReportState m_commandState;
    SalesReportTableModel *m_bills;
    SalesReportTableModel *m_products;
    std::optional<SalesReportRequest> m_lastRequest;
};
