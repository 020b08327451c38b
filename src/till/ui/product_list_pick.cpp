#include "till/ui/product_list_pick.h"

#include "widgets/product_search.h"
#include "widgets/table_search.h"

using namespace Qt::StringLiterals;

namespace ProductListPick {

ProductPicker inSearchWindows(QWidget *parent, AppState &state, Prompts &prompts, Database &shopDb)
{
    return [parent, &state, &prompts, &shopDb](EntrySource source, const ProductListQuery &list) {
        const QString caption = u"รายชื่อสินค้า List of Products"_s;
        if (source == EntrySource::AllProductsList)
            return ProductSearch::pick(parent, state, prompts, shopDb, caption);
        ProductSearchWindow columns(state, prompts, shopDb, caption);
        const TableSearchRequest request{8, caption, columns.fullListColumns()};
        return TableSearch::pick(parent, state, prompts, shopDb, list.sql, list.values, request).text;
    };
}

} // namespace ProductListPick
