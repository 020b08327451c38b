#pragma once

#include "invoice/covered_bill.h"
#include "invoice/invoice_command.h"
#include "invoice/invoice_customer.h"
#include "invoice/invoice_header.h"
#include "invoice/invoice_lines.h"
#include "invoice/invoice_templates.h"
#include "invoice/invoice_window_state.h"
#include "printing/ui/report_job.h"
#include "search/picked_values.h"
#include "session/customer_pick.h"
#include "widgets/command_actions.h"
#include "widgets/table_search_request.h"

#include <QMainWindow>

#include <functional>
#include <optional>

class InvoiceForm;
class InvoiceLinesModel;
class Prompts;
struct AppState;

// frmPOSInv007: the full tax invoice window ("ใบกำกับภาษีเต็มรูปแบบ"): opens invoices, links
// each to the sales bill it covers, chooses the customer, edits notes and terms, saves and prints.
class InvoiceWindow : public QMainWindow
{
    Q_OBJECT

public:
    // Shows a pick list and hands back what was picked (empty when cancelled).
    using ListPicker = std::function<PickedValues(const ListQuery &, const TableSearchRequest &)>;
    // RequestSupervisorApproval for the invoice number and a job code.
    using Approver = std::function<bool(QWidget *parent, qint64 documentNo, int jobCode)>;
    // Runs a template over the work database to the preview or the printer.
    using ReportRunner = std::function<bool(const QString &templatePath, Database &workDb,
                                            ReportJob::Destination destination, const QString &printerName,
                                            QString *error)>;

    InvoiceWindow(AppState &state, Prompts &prompts, Approver approve, QWidget *parent = nullptr);
    ~InvoiceWindow() override;

    void setListPicker(ListPicker picker) { m_pick = std::move(picker); }
    void setReportRunner(ReportRunner runner) { m_runReport = std::move(runner); }
    // The line toolbar's "ลูกค้าใหม่" opens the customer register through opener; without one it
    // stays disabled.
    void setCustomerRegisterOpener(CustomerPick::Opener opener);

    // The opening steps; false with a message shown when the databases cannot be used.
    bool start();

    QAction *action(InvoiceCommand command) const { return m_actions.action(command); }
    InvoiceForm &form() { return *m_form; }
    InvoiceLinesModel &linesModel() { return *m_linesModel; }
    const InvoiceWindowState &windowState() const { return m_windowState; }
    std::optional<InvoiceHeader> shownInvoice() const { return m_invoice; }

Q_SIGNALS:
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildCommands();
    QAction *addCommand(InvoiceCommand command, const QString &caption, const QKeySequence &shortcut = {});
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

    void setMode(InvoiceWindowState::Mode mode);
    void storeColumnWidth(int column, int width);
    void restoreColumnWidths();
    QString caption() const;
    void showFailure(const QString &error);

    AppState &m_state;
    Prompts &m_prompts;
    Approver m_approve;
    ListPicker m_pick;
    ReportRunner m_runReport;
    CustomerPick::Opener m_openCustomerRegister;
    InvoiceForm *m_form = nullptr;
    InvoiceLinesModel *m_linesModel = nullptr;
    CommandActions<InvoiceCommand> m_actions;
    InvoiceWindowState m_windowState;
    std::optional<InvoiceHeader> m_invoice;
    InvoiceCustomer m_customer;
    InvoiceTotals m_totals;
    std::optional<InvoiceLines> m_lines;
    QString m_formTemplate;
    QString m_receiptTemplate;
    qint64 m_invoiceCount = 0;
    bool m_closing = false;
};
