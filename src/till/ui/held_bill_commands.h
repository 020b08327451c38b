#pragma once

#include <QDate>

#include <functional>

struct AppState;
class BillSession;
class Prompts;
class QWidget;
struct SalesContext;

// Picks a held bill from the recall list; the chosen bill number, 0 when none.
using HeldBillPicker = std::function<qint64()>;

// The hold and recall commands of the sales screen (2.5, F11 and 2.6, F12).
namespace HeldBillCommands {

// Command 2.5: saves the bill on screen and marks it held. False with the failure shown.
bool hold(BillSession &session, const SalesContext &context, QDate today, Prompts &prompts);
// Command 2.6: saves a changed bill, lets the cashier pick one of his or her held bills and
// shows it as an open bill. The recalled bill number; 0 when none was picked or it failed.
qint64 recall(BillSession &session, SalesContext &context, Prompts &prompts, const HeldBillPicker &picker);
// The recall list "รายการบิลที่หยุดพักชั่วคราว" of the logged-in employee in the table search window.
HeldBillPicker pickerInTableSearch(QWidget *parent, AppState &state, Prompts &prompts, SalesContext &context);

} // namespace HeldBillCommands
