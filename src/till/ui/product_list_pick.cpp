/*
 * Returns a product picker that chooses its window by where the entry came from. The all-products
 * entry opens the product search window. Any other list runs its own SQL and values in the table
 * search window, in mode 8, with the product search window's full-list columns. The picker returns
 * the chosen text.
 */
#include "till/ui/product_list_pick.h"

#include "session/search_setup.h"
#include "widgets/product_search.h"
#include "widgets/table_search.h"

using namespace Qt::StringLiterals;

namespace ProductListPick {

ProductPicker inSearchWindows(QWidget *parent, const SearchSetup &search, Prompts &prompts, Database &shopDb)
{
    // search is copied into the picker; prompts and shopDb are held by reference and must outlive
    // it.
    return [parent, search, &prompts, &shopDb](EntrySource source, const ProductListQuery &list) {
        const QString caption = u"รายชื่อสินค้า List of Products"_s;
        if (source == EntrySource::AllProductsList)
            return ProductSearch::pick(parent, search, prompts, shopDb, caption);
        // A product search window is built here only to borrow its full-list column layout for the
        // table search.
        ProductSearchWindow columns(search, prompts, shopDb, caption);
        const TableSearchRequest request{8, caption, columns.fullListColumns()};
        // The list's values are bound to its SQL, and the chosen row's text is returned.
        return TableSearch::pick(parent, search, prompts, shopDb, list.sql, list.values, request).text;
    };
}

} // namespace ProductListPick
