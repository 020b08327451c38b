#pragma once

#include "customers/customer_register_rules.h"
#include "customers/ui/customer_register_setup.h"
#include "customers/ui/customer_reports.h"
#include "customers/ui/register_list_picker.h"
#include "widgets/command_actions.h"

#include <QMainWindow>
#include <QSqlQueryModel>
#include <QVariantList>

#include <memory>
#include <optional>

class CustomerCreditCommands;
class CustomerRegisterForm;
class Database;
class Prompts;

// frmCustomers: the customer and member register ("ทะเบียนลูกค้า-สมาชิก"). Keeps the shop's
// customers, finds and filters them, changes an id, runs the credit commands and, opened by a
// bill's window in pick mode, hands back the customer added here.
class CustomerRegisterWindow : public QMainWindow
{
    Q_OBJECT

public:
    using Command = CustomerRegisterRules::Command;
    using State = CustomerRegisterRules::State;
    // Shows a pick list over the rows of sql and hands back what was picked (empty when cancelled).
    using ListPicker =
        std::function<PickedValues(const QString &sql, const QVariantList &values, const TableSearchRequest &request)>;

    // Runs a template over the work database to the preview or the printer.
    using ReportRunner = std::function<bool(const QString &templatePath, Database &workDb,
                                            ReportJob::Destination destination, const QString &printerName,
                                            QString *error)>;

    static inline const QString Caption = QStringLiteral("ทะเบียนลูกค้า-สมาชิก");

    // prompts must outlive the window. billCustomerId: opened by a bill's window to pick (pick
    // mode), the bill's customer shown first; nullopt when opened on its own.
    CustomerRegisterWindow(const CustomerRegisterSetup &setup, Prompts &prompts,
                           std::optional<QString> billCustomerId = std::nullopt, QWidget *parent = nullptr);
    ~CustomerRegisterWindow() override;

    // The pick lists of customers, provinces and districts; until one is set nothing is picked.
    void setListPicker(RegisterListPicker picker);
    void setReportRunner(CustomerReports::ReportRunner runner) { m_reports->setReportRunner(std::move(runner)); }

    // The opening steps: the table's missing fields, the walk-in customer, every customer by id,
    // the last row (in pick mode the row of the bill's customer). False with a message shown
    // when the customers cannot be read.
    bool start();

    CustomerRegisterForm &form() const { return *m_form; }
    QAction *action(Command command) const { return m_actions.action(command); }
    // What the enabling rules see now.
    State currentState() const;
    QString currentCustomerId() const;
    // The customer added last while the window was open, the pick's answer; nullopt when none was.
    std::optional<QString> addedCustomer() const { return m_added; }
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
    bool bind(State::RowSet rows, State::Order order, const QString &filter = {});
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
    void sortBy(State::Order order);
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

    CustomerRegisterSetup m_setup;
    Prompts &m_prompts;
    Database &m_shop;
    std::optional<QString> m_billCustomerId;
    std::optional<QString> m_added;
    CustomerRegisterForm *m_form = nullptr;
    std::unique_ptr<CustomerCreditCommands> m_credit;
    CustomerReports *m_reports = nullptr;
    CommandActions<Command> m_actions;
    bool m_editing = false;
    bool m_historyShown = false; // the purchase-history panel is open
    State::RowSet m_rowSet = State::RowSet::All;
    State::Order m_order = State::Order::ById;
    QSqlQueryModel m_rows;
    QString m_filter;
    int m_row = -1;
    int m_pendingDateCommand = 0;
    // The credit line box was changed while editing: saving sets the remaining credit anew.
    bool m_creditLineChanged = false;
    RegisterListPicker m_pick;
};
