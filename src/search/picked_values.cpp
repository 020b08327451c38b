/*
 * Reads what a pick hands back from the chosen row of a search list, filling only the one field
 * that the mode uses.
 */
#include "search/picked_values.h"

#include "search/search_list.h"

using namespace Qt::StringLiterals;

bool PickedValues::isEmpty() const
{
    // Empty when every field keeps its default, which is what fromRow returns for a row out of
    // range or a mode it does not handle.
    return text.isEmpty() && customerId.isEmpty() && number == 0 && id == 0 && provinceCode.isEmpty();
}

PickedValues PickedValues::fromRow(int mode, const SearchList &rows, int row)
{
    PickedValues picked;
    // A row outside 0..rowCount()-1, such as -1, gives the empty result.
    if (row < 0 || row >= rows.rowCount())
        return picked;
    switch (mode) {
    case DistrictSearch:
        picked.text = rows.value(row, u"DistrictCode"_s).toString();
        break;
    case CustomerSearch:
        picked.customerId = rows.value(row, u"CustomerId"_s).toString();
        break;
    case BillNumberSearch:
        // Bill number and code searches read the first column by position rather than by field
        // name.
        picked.number = rows.value(row, 0).toInt();
        break;
    case ProvinceSearch:
        picked.provinceCode = rows.value(row, u"ProvinceCode"_s).toString();
        break;
    case CodeSearch:
        picked.text = rows.value(row, 0).toString();
        break;
    case EmployeeSearch:
        picked.id = rows.value(row, u"EmployeeId"_s).toInt();
        break;
    default:
        break;
    }
    return picked;
}
