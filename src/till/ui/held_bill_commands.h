#pragma once

#include "till/ui/held_bill_pick.h"

#include <QDate>

class BillSession;
class Prompts;
struct SalesContext;

// The hold and recall commands of the sales screen (2.5, F11 and 2.6, F12).
namespace HeldBillCommands {

// Command 2.5: saves the bill on screen and marks it held. False with the failure shown.
bool hold(BillSession &session, const SalesContext &context, QDate today, Prompts &prompts);
// Command 2.6: saves a changed bill, lets the cashier pick one of his or her held bills and
// shows it as an open bill. The recalled bill number; 0 when none was picked or it failed.
qint64 recall(BillSession &session, SalesContext &context, Prompts &prompts, const HeldBillPicker &picker);

} // namespace HeldBillCommands
