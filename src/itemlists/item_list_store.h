#pragma once

#include "itemlists/item_row.h"

#include <QList>
#include <QString>

#include <optional>

class Database;

// Reading and writing the entries of one coded list. Every write is one transaction on the
// shop database with bound values; a failure changes nothing and says why in *error.
namespace ItemListStore {

// The list's entries by number; nullopt on failure.
std::optional<QList<ItemRow>> rows(Database &shop, int category, QString *error);

// The number for an entry added after rows: the last entry's number + 1 (1 for an empty list).
qint64 nextCode(const QList<ItemRow> &rows);

// Writes the added and changed rows of one list. Saving the branches (list 9) also rewrites
// the stock places of ProductPlace; saving the branch databases (list 88) rewrites the list
// through the work database's AccountType with the English values trimmed. A missing
// ProductPlace or AccountType table leaves that step out.
bool save(Database &shop, Database *work, int category, const QList<EditedItemRow> &rows, QString *error);

// Deletes one entry.
bool remove(Database &shop, int category, qint64 code, QString *error);

} // namespace ItemListStore
