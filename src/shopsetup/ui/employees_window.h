#pragma once

#include "shopsetup/employee_record.h"
#include "shopsetup/employee_register.h"
#include "shopsetup/employees_rules.h"
#include "shopsetup/ui/employees_context.h"
#include "widgets/command_actions.h"

#include <QMainWindow>

class EmployeesForm;
class Prompts;

// frmEmployees: the employee register with personal data, photograph, password, access
// level and permission flags, for the administrators to keep.
class EmployeesWindow : public QMainWindow
{
    Q_OBJECT

public:
    EmployeesWindow(const EmployeesContext &context, Prompts &prompts, QWidget *parent = nullptr);
    ~EmployeesWindow() override;

    // Reads the register and stands on the logged-in employee; false with a message shown
    // when Employees cannot be read.
    bool load();
    QAction *action(EmployeesRules::Command command) const { return m_actions.action(command); }
    EmployeesForm &form() { return *m_form; }
    const QList<EmployeeRecord> &records() const { return m_records; }
    int position() const { return m_position; }
    void goTo(int position);

private:
    void buildActions();
    EmployeesRules::State currentState() const;
    // The rules of the window as it stands allow the command.
    bool allows(EmployeesRules::Command command) const;
    void refresh();
    void showCurrent();
    bool saveCurrent();
    bool reload(qint64 standOn);
    bool ownRow() const;
    void addNew();
    void save();
    void deleteCurrent();
    void search();
    void importPhoto();
    void setPassword();
    void levelChosen(int level);
    void reportFailure(const QString &error);

    EmployeesContext m_context;
    Prompts &m_prompts;
    EmployeeRegister m_register;
    EmployeesForm *m_form = nullptr;
    CommandActions<EmployeesRules::Command> m_actions;
    QList<EmployeeRecord> m_records;
    int m_position = -1;
    bool m_exclusiveExists = false;
};
