#pragma once

#include "customers/credit_password.h"

#include <QString>
#include <QStringList>

class CustomerRegisterForm;
class Prompts;
struct CustomerRegisterSetup;

// The register's credit commands: settling or recomputing credit over the date frame's range,
// resetting the credit of the customers in view, and the special processing. Each asks for a
// password and a confirmation first and shows its progress on the form.
class CustomerCreditCommands
{
public:
    enum class Run { SettleAll, SettleOne, RecomputeAll, RecomputeOne };

    // Everything is borrowed and must outlive the commands.
    CustomerCreditCommands(const CustomerRegisterSetup &setup, Prompts &prompts, CustomerRegisterForm &form);

    // The customer and name are the current row's (the one-person runs work on them). True when
    // the run went, done or failed (shown): the window reads its rows again.
    bool run(Run run, const QString &customerId, const QString &name);
    // Administrators only; true when the credit of the customers was reset.
    bool reset(const QStringList &customersInView);
    // True when the groups and zones were filled in.
    bool specialProcessing();

private:
    QString datesText() const;
    bool accepted(CreditPassword::Match check);
    void showProgress(int percent, const QString &text);
    void finish(const QString &error);

    const CustomerRegisterSetup &m_setup;
    Prompts &m_prompts;
    CustomerRegisterForm &m_form;
};
