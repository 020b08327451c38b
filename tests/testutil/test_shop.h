#pragma once

#include "data/database.h"

#include <QString>

// An employee row for a test shop; `password` is stored as given (a hash or clear text).
struct TestEmployee
{
    qint64 id = 0;
    QString name;
    QString password;
    int right = 2;
    bool posRight1 = false;
    bool posRight2 = false;
    bool posRight3 = false;
};

// Shop databases for tests of windows and sessions.
namespace TestShop {

// The administrator every test shop starts with: employee 1, password "admin1", right 1, all flags.
constexpr qint64 AdminId = 1;
inline const QString AdminPassword = QStringLiteral("admin1");

// Creates the shop tables and seeds in `db`; false with the reason in *error.
bool create(Database &db, QString *error);
bool addEmployee(Database &db, const TestEmployee &employee);

} // namespace TestShop
