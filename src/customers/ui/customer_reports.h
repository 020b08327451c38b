#pragma once

#include "customers/customer_list_print.h"
#include "customers/customer_purchases.h"
#include "customers/ui/register_list_picker.h"
#include "printing/ui/report_job.h"

#include <QObject>
#include <QSqlQueryModel>

#include <functional>

class CustomerRegisterForm;
class Prompts;
struct AppState;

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

    // state, prompts and form are borrowed; window parents the dialogs and this object.
    CustomerReports(AppState &state, Prompts &prompts, CustomerRegisterForm &form, QWidget *window);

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

private:
    void printOptionChosen(int option);
    void pickListEnd(bool first);
    void printList(const CustomerListPrint::Selection &selection);
    void refreshPrintButton();
    QString listTemplate() const;
    bool runReport(const QString &templatePath, ReportJob::Destination destination);
    void showFailure(const QString &error);

    AppState &m_state;
    Prompts &m_prompts;
    CustomerRegisterForm &m_form;
    QWidget *m_window;
    RegisterListPicker m_pick;
    ReportRunner m_runReport;
    QSqlQueryModel m_billRows;
    QSqlQueryModel m_lineRows;
    CustomerPurchases::Depth m_historyKind = CustomerPurchases::Depth::Summary;
    ReportJob::Destination m_listDestination = ReportJob::Destination::Preview;
    bool m_byName = false;
    QString m_firstCustomer;
    QString m_lastCustomer;
};
