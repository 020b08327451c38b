#pragma once

#include "customers/customer_list_print.h"
#include "customers/customer_purchases.h"
#include "customers/customer_reports_rules.h"
#include "customers/ui/register_list_picker.h"
#include "printing/ui/report_job.h"
#include "widgets/command_actions.h"

#include <QObject>
#include <QSqlQueryModel>

#include <functional>

class CustomerRegisterForm;
class Prompts;
struct CustomerRegisterSetup;

// The register's reports: a customer's purchase history in its panel, previewed or printed,
// and the customer lists of the print frame with the choice of their template.
class CustomerReports : public QObject
{
    Q_OBJECT

public:
    // Runs a template over the work database to the preview or the printer.
    using ReportRunner = std::function<bool(const QString &templatePath, Database &workDb,
                                            ReportJob::Destination destination, const QString &printerName,
                                            QString *error)>;

    using Command = CustomerReportsRules::Command;
    using State = CustomerReportsRules::State;

    // setup, prompts and form are borrowed; window parents the dialogs and this object. forBill:
    // the register was opened from a bill, whose till prints the history on its roll.
    CustomerReports(const CustomerRegisterSetup &setup, bool forBill, Prompts &prompts, CustomerRegisterForm &form,
                    QWidget *window);

    void setListPicker(RegisterListPicker picker) { m_pick = std::move(picker); }
    void setReportRunner(ReportRunner runner) { m_runReport = std::move(runner); }

    // Fills the customer's history of the date frame's range and shows the panel; false when
    // it failed (shown).
    bool showHistory(const QString &customerId, CustomerPurchases::Depth kind);
    void hideHistory();
    void runHistory(ReportJob::Destination destination);

    // The print frame, for the preview or for a printer; byName orders an id range by name.
    void showPrintFrame(ReportJob::Destination destination, bool byName);
    void chooseListTemplate();

    // What the print frame's enabling rules see now.
    State currentState() const;

private:
    void printOptionChosen(int option);
    void pickListEnd(Command end);
    void printRange();
    void printList(const CustomerListPrint::Selection &selection);
    void refreshCommands();
    QString listTemplate() const;
    bool runReport(const QString &templatePath, ReportJob::Destination destination);
    void showFailure(const QString &error);

    const CustomerRegisterSetup &m_setup;
    bool m_forBill;
    Prompts &m_prompts;
    CustomerRegisterForm &m_form;
    QWidget *m_window;
    RegisterListPicker m_pick;
    ReportRunner m_runReport;
    QSqlQueryModel m_billRows;
    QSqlQueryModel m_lineRows;
    CustomerPurchases::Depth m_historyKind = CustomerPurchases::Depth::Summary;
    CommandActions<Command> m_actions;
    ReportJob::Destination m_listDestination = ReportJob::Destination::Preview;
    bool m_byName = false;
    bool m_rangeChosen = false; // the print frame's option "id range" is chosen
    QString m_firstCustomer;
    QString m_lastCustomer;
};
