#pragma once

#include "session/supervisor_approval.h"

#include <QDialog>

#include <optional>

class Database;
class QLabel;
class QLineEdit;

// frmAllowMe: the approver types an employee number and password. Hands them back; the
// caller decides.
class SupervisorDialog : public QDialog
{
    Q_OBJECT

public:
    // `shop` is read to show the approver's name.
    explicit SupervisorDialog(Database &shop, QWidget *parent = nullptr);

    // The approver found for the typed number; nullopt when none was found.
    std::optional<Approver> approver() const { return m_approver; }
    QString password() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void lookUpApprover();

    Database &m_shop;
    QLineEdit *m_user = nullptr;
    QLineEdit *m_password = nullptr;
    QLabel *m_name = nullptr;
    std::optional<Approver> m_approver;
};
