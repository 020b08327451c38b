#pragma once

#include "core/money.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

class BillSession;
class Database;
struct SalesContext;

// A bill put aside by a cashier: its row in the held-bill list (ItemFile list 888).
struct HeldBill
{
    qint64 billNumber = 0;    // ItemCode2
    QString heldOn;           // ShortName: the day of holding, "dd/mm/yyyy" (Christian year)
    QString atTime;           // ItemName: the bill's time
    Money netAmount;          // Rate1
    qint64 employeeId = 0;    // EmpId: who held it
};

// Holding and recalling bills. A bill has at most one held-bill row; each cashier
// recalls only the bills he or she held.
namespace HeldBills {

// The code list of ItemFile that holds the held bills.
constexpr int ItemList = 888;

// Command 2.5: saves the bill on screen and marks it held by the logged-in employee
// (holding it again renews the row). Nothing happens without a bill number.
bool hold(BillSession &session, const SalesContext &context, QDate today, QString *error);
// The statement of an employee's recall list in bill-number order: ItemCode2 (the bill number),
// ShortName, ItemName, Rate1 and EmpId of HeldBill. Binds ItemList, then the employee.
QString recallListStatement();
// Writes the held-bill row, replacing the bill's earlier one.
bool writeRow(Database &shopDb, const HeldBill &bill, QString *error);
// The employee's held bills in bill-number order; nullopt with db.lastError() on failure.
std::optional<QList<HeldBill>> recallList(Database &shopDb, qint64 employeeId);
// Command 2.6 with a chosen bill: shows it on screen and removes its held-bill row.
bool recall(BillSession &session, Database &shopDb, qint64 billNumber, QString *error);

} // namespace HeldBills
