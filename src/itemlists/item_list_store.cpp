/*
 * Reads and writes the entries of one coded list in ItemFile. rows() reads a list in ItemCode2
 * order, and nextCode() proposes the number after the last one. save() writes the edited rows in
 * one shop transaction. For branches it also rebuilds ProductPlace's class 1; for branch databases
 * it passes the rows through the work database's AccountType and writes them back trimmed.
 * remove() deletes one entry.
 */
#include "itemlists/item_list_store.h"

#include "core/failure_log.h"
#include "data/database.h"
#include "data/in_transaction.h"
#include "itemlists/item_categories.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace {

// rowFrom, valuesOf and insert's eight placeholders all follow this order, index 0 to 7.
const QString RowFields = u"ItemCode1, ItemCode2, ItemName, ShortName, Rate1, VatRate, EmpId, English"_s;

ItemRow rowFrom(const QSqlQuery &query)
{
    ItemRow row;
    row.category = query.value(0).toInt();
    row.code = query.value(1).toLongLong();
    row.name = query.value(2).toString();
    row.shortName = query.value(3).toString();
    row.rate1 = Money::fromVariant(query.value(4));
    row.vatRate = Money::fromVariant(query.value(5));
    row.empId = query.value(6).toLongLong();
    row.english = query.value(7).toString();
    return row;
}

QVariantList valuesOf(const ItemRow &row)
{
    return {row.category,           row.code,     row.name,  row.shortName, row.rate1.toSqlValue(),
            row.vatRate.toSqlValue(), row.empId, row.english};
}

bool insert(Database &db, const QString &table, const ItemRow &row)
{
    return db.exec(u"INSERT INTO %1 (%2) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"_s.arg(table, RowFields), valuesOf(row));
}

// The list's category replaces whatever row.category holds. Rows without a stored code are
// inserted, and stored rows are updated only when marked changed. The update finds a row by its
// stored code, so ItemCode2 itself can be renumbered.
bool writeRow(Database &shop, int category, const EditedItemRow &edited)
{
    ItemRow row = edited.row;
    row.category = category;
    if (!edited.storedCode)
        return insert(shop, u"ItemFile"_s, row);
    if (!edited.changed)
        return true;
    return shop.exec(u"UPDATE ItemFile SET ItemCode2 = ?, ItemName = ?, ShortName = ?, Rate1 = ?, VatRate = ?, "
                     "EmpId = ?, English = ? WHERE ItemCode1 = ? AND ItemCode2 = ?"_s,
                     {row.code, row.name, row.shortName, row.rate1.toSqlValue(), row.vatRate.toSqlValue(), row.empId,
                      row.english, category, *edited.storedCode});
}

std::optional<QList<ItemRow>> readRows(Database &db, const QString &table, int category)
{
    // The table name is placed into the SQL text itself; only the category is bound.
    auto query = db.query(u"SELECT %1 FROM %2 WHERE ItemCode1 = ? ORDER BY ItemCode2"_s.arg(RowFields, table),
                          {category});
    if (!query)
        return std::nullopt;
    QList<ItemRow> rows;
    while (query->next())
        rows.append(rowFrom(*query));
    return rows;
}

// The branches become the stock places of class 1 that product search lists.
bool rewriteStockPlaces(Database &shop, const QList<ItemRow> &branches)
{
    // A shop without ProductPlace has nothing to rebuild, which counts as success.
    if (!shop.hasTable(u"ProductPlace"_s))
        return true;
    // Places with no class are moved to class 1 first, so the delete removes them along with the
    // old class 1 rows.
    if (!shop.exec(u"UPDATE ProductPlace SET Cat = 1 WHERE Cat IS NULL OR Cat = 0"_s)
        || !shop.exec(u"DELETE FROM ProductPlace WHERE Cat = 1"_s))
        return false;
    for (const ItemRow &branch : branches) {
        // Once class 1 is cleared, any place still holding this number belongs to another class.
        // That branch is logged and skipped instead of failing the save.
        const auto taken = shop.scalar(u"SELECT COUNT(*) FROM ProductPlace WHERE Control = ?"_s, {branch.code});
        if (!taken)
            return false;
        if (taken->toInt() > 0) {
            FailureLog::record(u"Writing branch %1 as a stock place"_s.arg(branch.code),
                               u"a stock place of another class holds that number"_s);
            continue;
        }
        if (!shop.exec(u"INSERT INTO ProductPlace (Control, PlaceName, Cat) VALUES (?, ?, 1)"_s,
                       {branch.code, branch.name}))
            return false;
    }
    return true;
}

// The branch databases go through the work database's AccountType and come back with their
// English values trimmed. A failure of the work database says why in *error.
bool rewriteBranchDatabases(Database &shop, Database *work, const QList<ItemRow> &rows, QString *error)
{
    // With no work database or no AccountType, the branch databases stay as save() wrote them.
    if (!work || !work->hasTable(u"AccountType"_s))
        return true;
    // This copy commits in its own work-database transaction, apart from the shop transaction
    // around save().
    const bool copied = inTransaction(*work, error, [&] {
        bool written = work->exec(u"DELETE FROM AccountType"_s);
        for (const ItemRow &row : rows)
            written = written && insert(*work, u"AccountType"_s, row);
        return written;
    });
    if (!copied)
        return false;
    const auto copies = readRows(*work, u"AccountType"_s, ItemCategories::BranchDatabases);
    if (!copies) {
        *error = work->lastError();
        return false;
    }
    bool written = shop.exec(u"DELETE FROM ItemFile WHERE ItemCode1 = ?"_s, {ItemCategories::BranchDatabases});
    // The list is rebuilt from the copies; the && chain stops inserting after the first failure.
    for (ItemRow row : *copies) {
        row.category = ItemCategories::BranchDatabases;
        row.english = row.english.trimmed();
        written = written && insert(shop, u"ItemFile"_s, row);
    }
    return written;
}

} // namespace

namespace ItemListStore {

std::optional<QList<ItemRow>> rows(Database &shop, int category, QString *error)
{
    auto result = readRows(shop, u"ItemFile"_s, category);
    if (!result)
        *error = shop.lastError();
    return result;
}

qint64 nextCode(const QList<ItemRow> &rows)
{
    // For example, codes 1, 2, 5 give 6. This relies on rows being in ItemCode2 order, as rows()
    // returns them; an empty list gives 1.
    return rows.isEmpty() ? 1 : rows.last().code + 1;
}

bool save(Database &shop, Database *work, int category, const QList<EditedItemRow> &rows, QString *error)
{
    return inTransaction(shop, error, [&] {
        for (const EditedItemRow &row : rows) {
            if (!writeRow(shop, category, row))
                return false;
        }
        // Only branches and branch databases have follow-on tables to rewrite.
        if (category != ItemCategories::Branches && category != ItemCategories::BranchDatabases)
            return true;
        // Re-read after writing, so the follow-on tables get every stored row, including rows that
        // were not edited.
        const auto stored = readRows(shop, u"ItemFile"_s, category);
        if (!stored)
            return false;
        if (category == ItemCategories::Branches)
            return rewriteStockPlaces(shop, *stored);
        return rewriteBranchDatabases(shop, work, *stored, error);
    });
}

bool remove(Database &shop, int category, qint64 code, QString *error)
{
    return inTransaction(shop, error, [&] {
        return shop.exec(u"DELETE FROM ItemFile WHERE ItemCode1 = ? AND ItemCode2 = ?"_s, {category, code});
    });
}

} // namespace ItemListStore
