#pragma once

#include <QHash>
#include <QString>

class Database;

// Saving the customer the register's boxes edit, with bound values. The credit used and
// remaining are counters the tills change while the window is open: they are never written
// back from the boxes; a changed credit line sets the remaining credit from the used credit
// the row holds at that moment.
namespace CustomerRow {

// The texts of the boxes by Customers field name; a number field's text is read as a number
// (anything else as 0). AmtDebit and AmtBalance are ignored; AmtCredit only when creditLineChanged.
bool save(Database &shopDb, const QString &customerId, const QHash<QString, QString> &texts, bool creditLineChanged,
          QString *error);

} // namespace CustomerRow
