#pragma once

#include "till/customer_lists.h"

#include <QString>

#include <functional>

class Database;
class Prompts;
class QWidget;
struct SearchSetup;

// Picks a customer from a customer list; the chosen code, empty when nothing was chosen.
using CustomerPicker = std::function<QString(const CustomerListQuery &query)>;

// The customer list of the sales screen in the table search window (search mode 2).
namespace CustomerListPick {

// A picker over the shop's customers; windowCaption is the calling window's caption.
CustomerPicker inTableSearch(QWidget *parent, const SearchSetup &search, Prompts &prompts, Database &shopDb,
                             const QString &windowCaption);

} // namespace CustomerListPick
