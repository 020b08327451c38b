#pragma once

#include "till/entry_outcome.h"

#include <QString>

#include <functional>

class Database;
class Prompts;
class QWidget;
struct SearchSetup;

// Picks a product for the code box from list, one of its product lists, or from the whole
// register (EntrySource::AllProductsList); the chosen code, empty when none.
using ProductPicker = std::function<QString(EntrySource source, const ProductListQuery &list)>;

// The code box's product lists in the product search and table search windows.
namespace ProductListPick {

ProductPicker inSearchWindows(QWidget *parent, const SearchSetup &search, Prompts &prompts, Database &shopDb);

} // namespace ProductListPick
