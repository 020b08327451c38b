#pragma once

#include "session/logged_in_employee.h"
#include "session/opened_shop.h"
#include "shell/login_window_rules.h"
#include "shell/ui/login_context.h"
#include "shell/ui/shop_choice.h"
#include "widgets/command_actions.h"

#include <QDialog>

class Prompts;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class ThaiDateEdit;

// frmLogin2017: opens the shop database, sets the working date, identifies the employee by
// the staff list or by number, and checks the password. Accepted when logged in; the caller
// then takes the shop, the employee and the working date.
class LoginWindow : public QDialog
{
    Q_OBJECT

public:
    LoginWindow(const LoginContext &context, Prompts &prompts, QWidget *parent = nullptr);
    ~LoginWindow() override;

    // Opens the shop kept in the settings, or `connection` when it is given.
    void load(const QString &connection = {});
    // Opens a shop; on success it becomes the window's shop and fills the staff list.
    // Failure shows the open-failure message and keeps the shop opened before.
    bool openShop(const QString &connection);
    // Carries out what the user chose with CmdServer: keeps it in the settings and opens it,
    // creating a new shop file first when asked.
    bool applyShopChoice(const ShopChoice &choice);

    bool isStaffListMode() const { return m_staffListMode; }
    void setStaffListMode(bool staffList);
    LoginWindowRules::State currentState() const;

    // The shop opened last; its database is null until one opened.
    const OpenedShop &shop() const { return m_shop; }
    // Hands the shop over to the run, once logged in.
    OpenedShop takeShop() { return std::move(m_shop); }
    // Who logged in; empty until then.
    const LoggedInEmployee &employee() const { return m_employee; }
    QDate workingDate() const;

    // The text of the open-failure message.
    static QString openFailedText(const QString &error, const QString &connection);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildWindow();
    QWidget *buildStaffPanel();
    QWidget *buildNumberPanel();
    void refreshCommands();
    bool allows(LoginWindowRules::Command command) const;
    QLineEdit *passwordBox() const;
    void showTime();
    void fillStaffList();
    void staffChosen(int index);
    void showPhotograph(qint64 employeeId);
    void lookUpEmployeeNumber();
    void chooseShop();
    void logIn();
    void showShopCaption();
    void setNotReady();

    LoginContext m_context;
    Prompts &m_prompts;
    CommandActions<LoginWindowRules::Command> m_actions;
    OpenedShop m_shop;
    LoggedInEmployee m_employee;
    QWidget *m_staffPanel = nullptr;
    QComboBox *m_staff = nullptr;
    QLineEdit *m_staffPassword = nullptr;
    QFrame *m_numberPanel = nullptr;
    QLineEdit *m_user = nullptr;
    QLineEdit *m_password = nullptr;
    QLabel *m_userName = nullptr;
    QPushButton *m_ok = nullptr;
    ThaiDateEdit *m_date = nullptr;
    QLabel *m_time = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_branchTitle = nullptr;
    QLabel *m_databasePath = nullptr;
    QLabel *m_photograph = nullptr;
    QLabel *m_branch = nullptr;
    QTimer *m_clock = nullptr;
    qint64 m_employeeId = 0;
    QString m_employeeName;
    bool m_staffListMode = false;
};
