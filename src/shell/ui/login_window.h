#pragma once

#include "shell/ui/shop_choice.h"

#include <QDialog>

class Prompts;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class ThaiDateEdit;
struct AppState;

// frmLogin2017: opens the shop database, sets the working date, identifies the employee by
// the staff list or by number, and checks the password. Accepted when logged in.
class LoginWindow : public QDialog
{
    Q_OBJECT

public:
    LoginWindow(AppState &state, Prompts &prompts, QWidget *parent = nullptr);
    ~LoginWindow() override;

    // Opens the shop kept in the settings, or `connection` when it is given.
    void load(const QString &connection = {});
    // Opens a shop; on success it becomes the state's shop and fills the staff list.
    // Failure shows the open-failure message and keeps the shop opened before.
    bool openShop(const QString &connection);
    // Carries out what the user chose with CmdServer: keeps it in the settings and opens it,
    // creating a new shop file first when asked.
    bool applyShopChoice(const ShopChoice &choice);

    bool isStaffListMode() const;
    void setStaffListMode(bool staffList);

    // The text of the open-failure message.
    static QString openFailedText(const QString &error, const QString &connection);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildWindow();
    QWidget *buildStaffPanel();
    QWidget *buildNumberPanel();
    void showTime();
    void fillStaffList();
    void staffChosen(int index);
    void showPhotograph(qint64 employeeId);
    void passwordTyped(const QString &text, int longerThan);
    void lookUpEmployeeNumber();
    void chooseShop();
    void logIn();
    void showShopCaption();
    void setNotReady();

    AppState &m_state;
    Prompts &m_prompts;
    QComboBox *m_staff = nullptr;
    QLineEdit *m_staffPassword = nullptr;
    QFrame *m_numberPanel = nullptr;
    QLineEdit *m_user = nullptr;
    QLineEdit *m_password = nullptr;
    QLabel *m_userName = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_server = nullptr;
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
    QString m_typedPassword;
    int m_passwordThreshold = 2;
};
