#pragma once

#include <QString>

class Database;

// The password the credit commands ask for before they change bills and credit: the
// logged-in employee's own, checked against the stored hash.
namespace CreditPassword {

enum class Match { Empty, Wrong, Right };

Match check(Database &shopDb, qint64 employeeId, const QString &typed);
// The message of a refused check; empty for Right.
QString refusalText(Match check);

} // namespace CreditPassword
