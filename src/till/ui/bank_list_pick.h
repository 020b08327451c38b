#pragma once

#include "sale/payment_way.h"

#include <QString>

#include <functional>

class Database;
class Prompts;
class QWidget;
struct SearchSetup;

// Picks a bank from the bank list of the card or the transfer dialog; the chosen code as
// text, empty when none.
using BankListPicker = std::function<QString(PaymentWay way)>;

// The shop's bank lists in the table search window.
namespace BankListPick {

BankListPicker inTableSearch(QWidget *parent, const SearchSetup &search, Prompts &prompts, Database &shopDb);

} // namespace BankListPick
