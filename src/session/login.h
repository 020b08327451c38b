#pragma once

#include "session/access_codes.h"
#include "session/logged_in_employee.h"

#include <QDate>
#include <QString>

class Database;

// What the login check decided.
struct LoginOutcome
{
    enum Kind { LoggedIn, UnknownEmployee, WrongPassword, Failed };

    Kind kind = Failed;
    LoggedInEmployee employee; // filled when logged in
    QString error;             // the engine's text when the check could not run
};

// The password check of the login window.
namespace Login {

// Title and text of the message for a refused login; empty for LoggedIn.
QString refusalTitle(const LoginOutcome &outcome, const QString &chosenName);
QString refusalText(const LoginOutcome &outcome);

// Logs in the chosen employee. A maintenance code logs in at the exclusive level as
// employee 1 under the chosen name, without looking at Employees; shop may then be null.
// `password` is the trimmed typed text.
LoginOutcome logIn(Database *shop, const AccessCodes &codes, qint64 employeeId, const QString &chosenName,
                   const QString &password, QDate today);

} // namespace Login
