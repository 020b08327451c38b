#pragma once

#include "core/system_config.h"
#include "invoice/covered_bill.h"
#include "invoice/invoice_customer.h"
#include "invoice/invoice_header.h"
#include "invoice/invoice_lines.h"
#include "invoice/invoice_templates.h"
#include "invoice/invoice_window_rules.h"
#include "printing/ui/report_job.h"
#include "search/picked_values.h"
#include "session/customer_pick.h"
#include "session/logged_in_employee.h"
#include "widgets/command_actions.h"
#include "widgets/table_search_request.h"

#include <QDate>
#include <QMainWindow>

#include <functional>
#include <optional>

class InvoiceForm;
class InvoiceLinesModel;
class Prompts;
class SettingsStore;

// frmPOSInv007: the full tax invoice window ("ใบกำกับภาษีเต็มรูปแบบ"): opens invoices, links
// each to the sales bill it covers, chooses the customer, edits notes and terms, saves and prints.
class InvoiceWindow : public QMainWindow
{
    Q_OBJECT

public:
    using Command = InvoiceWindowRules::Command;
    using State = InvoiceWindowRules::State;

    // What the window works with, lent by the shell for the window's life.
    struct Setup
    {
        Database *shop = nullptr;   // start() refuses to open without both databases
        Database *work = nullptr;   // the invoice's lines and its print row
        LoggedInEmployee employee;
        SystemConfig config;
        int companyNo = 0;          // the shop's Company row
        SettingsStore &settings;    // the grid's column widths
        QString appPath;            // where the templates lie
        std::function<QDate()> workingDate;
    };

    // Shows a pick list and hands back what was picked (empty when cancelled).
    using ListPicker = std::function<PickedValues(const ListQuery &, const TableSearchRequest &)>;
    // RequestSupervisorApproval for the invoice number and a job code.
    using Approver = std::function<bool(QWidget *parent, qint64 documentNo, int jobCode)>;
    // Runs a template over the work database to the preview or the printer.
    using ReportRunner = std::function<bool(const QString &templatePath, Database &workDb,
                                            ReportJob::Destination destination, const QString &printerName,
                                            QString *error)>;

    InvoiceWindow(Setup setup, Prompts &prompts, Approver approve, QWidget *parent = nullptr);
    ~InvoiceWindow() override;

    // The pick lists of bills, customers and invoices; until one is set nothing is picked.
    void setListPicker(ListPicker picker) { m_pick = std::move(picker); }
    void setReportRunner(ReportRunner runner) { m_runReport = std::move(runner); }
    // The line toolbar's "ลูกค้าใหม่" opens the customer register through opener; without one it
    // stays disabled.
    void setCustomerRegisterOpener(CustomerPick::Opener opener);

    // The opening steps; false with a message shown when the databases cannot be used.
    bool start();

    QAction *action(Command command) const { return m_actions.action(command); }
    InvoiceForm &form() { return *m_form; }
    InvoiceLinesModel &linesModel() { return *m_linesModel; }
    // What the enabling rules see now.
    State currentState() const;
    // Runs a command when the rules allow it in the current state.
    void run(Command command);
    std::optional<InvoiceHeader> shownInvoice() const { return m_invoice; }

Q_SIGNALS:
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildCommands();
    QAction *addCommand(Command command, const QString &caption, const QKeySequence &shortcut = {});
    bool allows(Command command) const;
    void connectForm();
    void refreshCommands();
    void applyBoxes();

    // invoices
    void newInvoice();
    void showInvoice(qint64 number);
    void leaveInvoice();
    bool commitHeader();
    void findByNumber();
    void findOfCustomer();
    void searchAll();
    void showPicked(const ListQuery &query, const TableSearchRequest &request);
    bool requireInvoice();
    bool requireStoredInvoice();

    // covered bill and customer
    void chooseBill();
    void billEntered();
    void clearBillLink();
    void pickCustomer(const ListQuery &query);
    void takeCustomer(const QString &customerId);
    void addNewCustomer();
    void pickCustomerByCode();
    void pickCustomerByName();
    void pickCustomerFromList();
    void customerEntered();
    void loadCustomer();

    // lines and totals
    void loadLines();
    void showLines();
    void recalc();
    void noteEdited(int serialNo, const QString &note);
    void quantityEdited(int serialNo, double quantity);
    void deleteLine();
    void saveLines();
    bool saveInvoiceLines();
    void discountRateEntered();
    void discountEntered();
    void vatRateEdited();
    void supervisorUnlock();

    // printing
    void print(InvoicePrintout printout, ReportJob::Destination destination, bool askPrinter);
    bool prepareInvoicePrint();
    void chooseTemplate(InvoicePrintout printout);
    void resolveTemplates();

    void setMode(State::Mode mode);
    void storeColumnWidth(int column, int width);
    void restoreColumnWidths();
    QString caption() const;
    void showFailure(const QString &error);

    Setup m_setup;
    Prompts &m_prompts;
    Approver m_approve;
    ListPicker m_pick;
    ReportRunner m_runReport;
    CustomerPick::Opener m_openCustomerRegister;
    InvoiceForm *m_form = nullptr;
    InvoiceLinesModel *m_linesModel = nullptr;
    CommandActions<Command> m_actions;
    State::Mode m_mode = State::Mode::Empty;
    bool m_linesChanged = false; // notes or quantities not saved
    bool m_lineCurrent = false;  // the grid has a current line
    std::optional<InvoiceHeader> m_invoice;
    InvoiceCustomer m_customer;
    InvoiceTotals m_totals;
    std::optional<InvoiceLines> m_lines;
    QString m_formTemplate;
    QString m_receiptTemplate;
    qint64 m_invoiceCount = 0;
    qint64 m_expectedNumber = 0; // the number a new invoice expects until it is stored
    bool m_closing = false;
};
