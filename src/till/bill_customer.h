#pragma once

#include "core/sales_checks.h"
#include "till/customer_record.h"

#include <QDate>
#include <QString>

#include <optional>

class BillSession;
class Database;

// The customer of the bill on screen: attaching one, and loading the customer of a shown bill.
namespace BillCustomer {

// How the customer was chosen: the member-code panel, or a customer list (which also
// sets the due date from the customer's payment term).
enum class ChosenFrom { Panel, List };

// The refusal "ห้ามเปลี่ยนลูกค้า / สมาชิก" while the bill has lines; nullopt when it has none.
std::optional<Refusal> changeRefusal(int lineCount);

// Attaches the customer to the bill: code, name, price level and credit; the bill takes
// the customer's discount rate, and from a list the due date of the payment term; the
// totals are computed again.
bool attach(BillSession &session, const CustomerRecord &customer, ChosenFrom from, QString *error);

// The customer of the bill just shown, with its credit and price level given to the session;
// the bill keeps its own discount rate. nullopt with *error empty for a code not in the register.
std::optional<CustomerRecord> loadForShownBill(Database &shopDb, BillSession &session, QString *error);

} // namespace BillCustomer
