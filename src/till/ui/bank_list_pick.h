#pragma once

#include "sale/payment_way.h"

#include <QString>

#include <functional>

struct AppState;
class Database;
class Prompts;
class QWidget;

// Picks a bank from the bank list of the card or the transfer dialog; the chosen code as
// text, empty when none.
using BankListPicker = std::function<QString(PaymentWay way)>;

// The shop's bank lists in the table search window.
namespace BankListPick {

BankListPicker inTableSearch(QWidget *parent, AppState &state, Prompts &prompts, Database &shopDb);

} // namespace BankListPick
