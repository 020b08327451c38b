#pragma once

#include "till/bill_search.h"

#include <functional>

class Database;
class Prompts;
class QWidget;
struct SearchSetup;

// Picks a bill from a bill list; the chosen bill number, 0 when none. caption is the list
// window's whole caption.
using BillListPicker = std::function<qint64(const BillListQuery &query, const QString &caption)>;

// The bill lists of the sales screen (toolbar Search, command 1.10) in the table search window.
namespace BillListPick {

BillListPicker inTableSearch(QWidget *parent, const SearchSetup &search, Prompts &prompts, Database &shopDb);

} // namespace BillListPick
