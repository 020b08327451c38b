/*
 * Brings an older shop database up to the columns the shop schema defines, one listed column at a
 * time. addMissing takes each column's definition from ShopSchema and skips the column when the
 * schema lacks it or the table already has it. Otherwise it adds the column, and a failure goes to
 * FailureLog instead of stopping the run. The two entry points differ only in their column lists
 * and in the data fixes that follow.
 */
#include "shopsetup/shop_upgrades.h"

#include "core/failure_log.h"
#include "data/database.h"
#include "data/shop_schema.h"

using namespace Qt::StringLiterals;

namespace {

struct Column
{
    QString table;
    QString field;
};

std::optional<FieldDef> schemaField(const Column &column)
{
    // A table missing from the schema gives an empty loop and nullopt, so its column is skipped
    // rather than added with a guessed type.
    const TableDef *table = ShopSchema::table(column.table);
    for (const FieldDef &field : table ? table->fields : QList<FieldDef>()) {
        // Names compare regardless of case, so "picpath" matches PicPath.
        if (field.name.compare(column.field, Qt::CaseInsensitive) == 0)
            return field;
    }
    return std::nullopt;
}

QStringList addMissing(Database &shop, const QList<Column> &columns)
{
    QStringList added;
    for (const Column &column : columns) {
        const std::optional<FieldDef> field = schemaField(column);
        // Checking hasField first keeps columns that were already present out of the returned
        // list, so the list names only the columns added in this run.
        if (!field || shop.hasField(column.table, column.field))
            continue;
        if (shop.addColumnIfMissing(column.table, *field))
            added << column.table + u'.' + column.field;
        else
            FailureLog::record(u"Adding %1.%2"_s.arg(column.table, column.field), shop.lastError());
    }
    return added;
}

void dropIfPresent(Database &shop, const QString &table, const QString &field)
{
    // A failed drop is only logged and never stops the rest of the upgrade.
    if (shop.hasField(table, field))
        shop.execOrLog(u"ALTER TABLE %1 DROP COLUMN %2"_s.arg(table, field), {},
                       u"Dropping %1.%2"_s.arg(table, field));
}

} // namespace

namespace ShopUpgrades {

QStringList upgradeForStoreDetails(Database &shop)
{
    dropIfPresent(shop, u"Company"_s, u"SerialNo"_s);
    dropIfPresent(shop, u"Company"_s, u"SalePrice"_s);
    const QStringList added = addMissing(
        shop, {{u"Company"_s, u"Branch"_s},       {u"Company"_s, u"Header"_s},     {u"Company"_s, u"Position"_s},
               {u"Company"_s, u"Owner"_s},        {u"Company"_s, u"DataBase"_s},   {u"Company"_s, u"MyDatabase"_s},
               {u"Company"_s, u"PicPath"_s},      {u"SaleOrder"_s, u"Branch"_s},   {u"Products"_s, u"OnDate"_s},
               {u"Products"_s, u"Officer"_s},     {u"Products"_s, u"Colour"_s},    {u"Products"_s, u"QuanP2"_s},
               {u"Products"_s, u"QuanP3"_s},      {u"Products"_s, u"QuanP4"_s}});
    // This runs after addMissing, so a QuanP column added just now exists; if adding it failed,
    // this update also fails and is only logged.
    for (const QString &field : {u"QuanP2"_s, u"QuanP3"_s, u"QuanP4"_s})
        shop.execOrLog(u"UPDATE Products SET %1 = 0 WHERE %1 IS NULL"_s.arg(field), {},
                       u"Setting empty Products.%1 to 0"_s.arg(field));
    // Company rows without a branch get branch 1.
    shop.execOrLog(u"UPDATE Company SET Branch = 1 WHERE Branch IS NULL"_s, {}, u"Setting an empty branch to 1"_s);
    return added;
}

QStringList upgradeForSystemSetup(Database &shop)
{
    return addMissing(shop, {{u"ItemFile"_s, u"EmpId"_s},
                             {u"DocNumber"_s, u"DivChar"_s},
                             {u"SystemConfig"_s, u"ThaiName"_s},
                             {u"SystemConfig"_s, u"EngName"_s}});
}

} // namespace ShopUpgrades
