#pragma once

#include "bill_header.h"

#include <QString>

#include <optional>

class BillLines;
class Database;

// Bills in the shop database: reading a bill onto the screen and saving it back.
namespace BillStore {

// The header of bill billNumber; nullopt with *error empty when there is no such bill,
// nullopt with the engine's text in *error when it could not be read.
std::optional<BillHeader> loadHeader(Database &shopDb, qint64 billNumber, QString *error);

// Replaces the lines on screen by the saved lines of the bill, numbered 1, 2, 3 ... in
// their saved order, with names, units and categories from the product register.
// On failure the screen's lines are left as they were and *error says why.
bool loadBillLines(Database &shopDb, BillLines &lines, qint64 billNumber, QString *error);

// Saves the bill on screen (header.refferenceId; nothing for bill 0): drops lines without
// a code, recomputes the totals into header, and in one transaction gives back the stock
// of the lines saved before, takes the stock of the new lines, replaces the saved lines
// and writes the header. On failure nothing in the shop database changes and *error says why.
bool saveBill(Database &shopDb, BillLines &lines, BillHeader &header, QString *error);

} // namespace BillStore
