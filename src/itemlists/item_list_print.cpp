/*
 * Fills the work database's ItemFile for the list printout in one transaction. Every row gets the
 * same headName. Once one write fails, the && chain skips the rest, and the false result fails the
 * transaction.
 */
#include "itemlists/item_list_print.h"

#include "data/database.h"
#include "data/in_transaction.h"

using namespace Qt::StringLiterals;

namespace ItemListPrint {

bool fill(Database &work, const QString &headName, const QList<ItemRow> &rows, QString *error)
{
    return inTransaction(work, error, [&] {
        // Deletes the whole table, not just one list, so only the list being printed remains.
        bool written = work.exec(u"DELETE FROM ItemFile"_s);
        for (const ItemRow &row : rows) {
            written = written
                && work.exec(u"INSERT INTO ItemFile (ItemCode1, ItemCode2, ItemName, ShortName, HeadName, SchoolIdn) "
                             "VALUES (?, ?, ?, ?, ?, '')"_s,
                             {row.category, row.code, row.name, row.shortName, headName});
        }
        return written;
    });
}

} // namespace ItemListPrint
