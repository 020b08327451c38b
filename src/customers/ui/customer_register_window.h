#pragma once

#include "customers/customer_register_state.h"
#include "customers/ui/customer_reports.h"
#include "customers/ui/register_list_picker.h"
#include "widgets/command_actions.h"

#include <QMainWindow>
#include <QSqlQueryModel>
#include <QVariantList>

#include <memory>

class CustomerCreditCommands;
class CustomerRegisterForm;
class Database;
class Prompts;
struct AppState;

// frmCustomers: the customer and member register ("ทะเบียนลูกค้า-สมาชิก"). Keeps the shop's
// customers, finds and filters them, changes an id, runs the credit commands and, opened by a
// bill's window in pick mode, hands back the customer added here (AppState::currentCustomerId).
class CustomerRegisterWindow : public QMainWindow
{
    Q_OBJECT

public:
    using Command = CustomerRegisterCommand;
    // Shows a pick list over the rows of sql and hands back what was picked (empty when cancelled).
    using ListPicker =
        std::function<PickedValues(const QString &sql, const QVariantList &values, const TableSearchRequest &request)>;

    // Runs a template over the work database to the preview or the printer.
    using ReportRunner = std::function<bool(const QString &templatePath, Database &workDb,
                                            ReportJob::Destination destination, const QString &printerName,
                                            QString *error)>;

    static inline const QString Caption = QStringLiteral("ทะเบียนลูกค้า-สมาชิก");

    // state and prompts must outlive the window; state.shopDb must be open.
    CustomerRegisterWindow(AppState &state, Prompts &prompts, QWidget *parent = nullptr);
    ~CustomerRegisterWindow() override;

    // Tests pick from the lists without the table search window and catch the reports.
    void setListPicker(RegisterListPicker picker);
    void setReportRunner(CustomerReports::ReportRunner runner) { m_reports->setReportRunner(std::move(runner)); }

    // The opening steps: the table's missing fields, the walk-in customer, every customer by id,
    // the last row (in pick mode the row of the bill's customer). False with a message shown
    // when the customers cannot be read.
    bool start();

    CustomerRegisterForm &form() const { return *m_form; }
    QAction *action(Command command) const { return m_actions.action(command); }
    const CustomerRegisterState &registerState() const { return m_registerState; }
    QString currentCustomerId() const;
    int currentRow() const { return m_row; }
    int rowCount() const { return m_rows.rowCount(); }
    // Moves to the customer among the rows in view; false when they do not hold it.
    bool moveTo(const QString &customerId);
    void moveToRow(int row);
    void run(Command command);

Q_SIGNALS:
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildCommands();
    QAction *addCommand(QMenu *menu, Command command, const QString &caption, const QKeySequence &shortcut = {});
    void buildToolBar();
    void connectForm();
    void refreshCommands();

    // rows
    bool bind(CustomerRegisterState::RowSet rows, CustomerRegisterState::Order order, const QString &filter = {});
    bool rebindKeeping(const QString &customerId);
    void showRow();
    QString rowValue(const QString &field) const;

    // record commands
    void addNew();
    void startEditing();
    void save();
    bool writeRow();
    void deleteRow();
    void search();
    void findByName();
    void findByPhone();
    void showAll();
    void sortBy(CustomerRegisterState::Order order);
    void filterByGroup();
    void filterByDistrict();
    void chooseProvince();
    void chooseDistrict();
    void changeId();

    // boxes
    bool boxKey(int index, QKeyEvent *event);
    void focusBox(int index);
    void leaveBox(int index);

    // date frame, credit commands and reports
    void askDates(int dateCommand);
    void datesConfirmed();
    void resetCredit();
    void hideHistory();

    PickedValues pick(const QString &sql, const QVariantList &values, const TableSearchRequest &request);
    void showFailure(const QString &error);

    AppState &m_state;
    Prompts &m_prompts;
    Database &m_shop;
    CustomerRegisterForm *m_form = nullptr;
    std::unique_ptr<CustomerCreditCommands> m_credit;
    CustomerReports *m_reports = nullptr;
    CommandActions<Command> m_actions;
    CustomerRegisterState m_registerState;
    QSqlQueryModel m_rows;
    QString m_filter;
    int m_row = -1;
    int m_pendingDateCommand = 0;
    // The credit line box was changed while editing: saving sets the remaining credit anew.
    bool m_creditLineChanged = false;
    RegisterListPicker m_pick;
};
