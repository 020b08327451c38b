/*
 * Builds the register grid's columns for each list. standardColumns() gives six columns in a fixed
 * order. forCategory() then renames captions, shows or moves columns, or marks cells with edit
 * buttons. The position constants index that six-column order and must follow it.
 */
#include "itemlists/item_list_columns.h"

#include "itemlists/item_categories.h"

using namespace Qt::StringLiterals;

namespace {

namespace Cat = ItemCategories;

constexpr int ShortNameColumn = 3;
constexpr int VatColumn = 4;
constexpr int EnglishColumn = 5;
const QString RateFormat = u"##,##0.00"_s;

QList<ItemColumn> standardColumns()
{
    // Category and VAT rate start hidden; the VAT rate is right-aligned and uses RateFormat.
    return {
        {ItemField::Category, u"ItemCode1"_s, true, {}, false, false},
        {ItemField::Code, u"รหัสรายการ"_s, false, {}, false, false},
        {ItemField::Name, u"ชื่อรายการ  Name"_s, false, {}, false, false},
        {ItemField::ShortName, u"ชื่อย่อ / หมายเหตุ"_s, false, {}, false, false},
        {ItemField::VatRate, u"อัตรา VAT"_s, true, RateFormat, true, false},
        {ItemField::English, u"Name in English"_s, false, {}, false, false},
    };
}

// Positions count from the Category column at 0.
void setButtons(QList<ItemColumn> &columns, std::initializer_list<int> positions)
{
    for (int position : positions)
        columns[position].cellButton = true;
}

} // namespace

namespace ItemListColumns {

QList<ItemColumn> forCategory(int category)
{
    QList<ItemColumn> columns = standardColumns();
    switch (category) {
    case Cat::Banks:
        columns[2].caption = u"Bank's Name"_s;
        columns[ShortNameColumn].caption = u"Bank's Branch"_s;
        columns[EnglishColumn].caption = u"Account No."_s;
        break;
    case Cat::StockLevels:
        setButtons(columns, {1, 2});
        break;
    case Cat::PriceSteps: {
        // the rate takes the short name's place; the short name moves behind the VAT rate
        const ItemColumn shortName = columns[ShortNameColumn];
        // The order becomes Category, Code, Name, Rate1, VatRate, ShortName, English: seven
        // columns, with English now at position 6.
        columns[ShortNameColumn] = {ItemField::Rate1, u"อัตรา (%)"_s, false, RateFormat, true, false};
        columns[VatColumn].hidden = false;
        columns.insert(EnglishColumn, shortName);
        break;
    }
    case Cat::Sounds:
        columns[ShortNameColumn].caption = u"ชื่อไฟล์เสียง *.Wav"_s;
        // The name and file-name cells get buttons.
        setButtons(columns, {2, ShortNameColumn});
        break;
    case Cat::BranchDatabases:
        columns[1].caption = u"รหัสสาขา"_s;
        columns[2].caption = u"His Database on SERVER"_s;
        columns[ShortNameColumn].caption = u"Branch's Name"_s;
        columns[EnglishColumn].caption = u"His Database on His Computer"_s;
        // Buttons are offered on the name, branch-name and English cells.
        setButtons(columns, {2, ShortNameColumn, EnglishColumn});
        break;
    default:
        break;
    }
    return columns;
}

} // namespace ItemListColumns
