/*
 * Gives each search mode's field names and display texts for the pick window. These are the field
 * a typed prefix searches, the name-box text for a row, the key a click copies and the stored
 * column-width key. Modes are the SearchMode values, and unhandled ones fall back to the row's
 * first or second column.
 */
#include "search/search_modes.h"

#include "search/picked_values.h"
#include "search/search_list.h"

using namespace Qt::StringLiterals;

namespace {

// Only columns 0..6 have a stored width; any other column gets an empty key.
constexpr int StoredWidthColumns = 7;

QString field(const SearchList &rows, int row, const QString &name)
{
    return rows.value(row, name).toString();
}

QString districtText(const SearchList &rows, int row, bool typing)
{
    const QString district = field(rows, row, u"DistrictName"_s);
    const QString province = field(rows, row, u"ProvinceName"_s);
    // Outside typing, several spaces separate the district from the province word, while the
    // typing variants use one.
    if (!typing)
        return u"อำเภอ"_s + district + u"     จังหวัด"_s + province;
    // District codes starting with "72" get a different leading word and no province word.
    if (field(rows, row, u"DistrictCode"_s).startsWith(u"72"_s))
        return u"เขต"_s + district + u' ' + province;
    return u"อำเภอ"_s + district + u" จังหวัด"_s + province;
}

} // namespace

namespace SearchModes {

QString prefixField(int mode)
{
    switch (mode) {
    case DistrictSearch:
        return u"DistrictCode"_s;
    case CustomerSearch:
        return u"CustomerId"_s;
    case BillNumberSearch:
        return u"RefferenceId"_s;
    case ProvinceSearch:
        return u"ProvinceCode"_s;
    case CodeSearch:
        return u"ProductCode"_s;
    default:
        return {};
    }
}

QString nameText(int mode, const SearchList &rows, int row, bool typing)
{
    // A row out of range gives an empty name without reading the model.
    if (row < 0 || row >= rows.rowCount())
        return {};
    switch (mode) {
    case DistrictSearch:
        return districtText(rows, row, typing);
    case CustomerSearch:
        return field(rows, row, u"CustomerName"_s);
    case BillNumberSearch:
        // Bill search shows CustomerName after a typed jump, and otherwise the row's second
        // column.
        return typing ? field(rows, row, u"CustomerName"_s) : rows.value(row, 1).toString();
    case ProvinceSearch:
        return u"จังหวัด"_s + field(rows, row, u"ProvinceName"_s);
    case CodeSearch:
        return field(rows, row, u"ProductName"_s);
    case EmployeeSearch:
        return field(rows, row, u"EmployeeName"_s);
    default:
        return rows.value(row, 1).toString();
    }
}

QString clickedKey(int mode, const SearchList &rows, int row)
{
    switch (mode) {
    case DistrictSearch:
        return field(rows, row, u"DistrictCode"_s);
    case CustomerSearch:
        return field(rows, row, u"CustomerId"_s);
    case ProvinceSearch:
        return field(rows, row, u"ProvinceCode"_s);
    case EmployeeSearch:
        return field(rows, row, u"EmployeeId"_s);
    default:
        // Bill numbers and codes copy the first column, as every mode not listed does.
        return rows.value(row, 0).toString();
    }
}

QString widthKey(int mode, int column)
{
    if (column < 0 || column >= StoredWidthColumns)
        return {};
    // Customer search keeps its own widths: column 2 gives "cCol2" there and "gCol2" in every
    // other mode.
    return (mode == CustomerSearch ? u"cCol%1"_s : u"gCol%1"_s).arg(column);
}

} // namespace SearchModes
