#pragma once

#include <QString>

class SearchList;

// How each search mode searches and what it shows about the current row.
namespace SearchModes {

// The field a typed code prefix is looked up in; empty when the mode does not search while typing.
QString prefixField(int mode);
// The text of the name box for `row`; `typing` gives the variant shown after a typed jump.
QString nameText(int mode, const SearchList &rows, int row, bool typing);
// The key a click on `row` copies into the code box.
QString clickedKey(int mode, const SearchList &rows, int row);
// The column-width settings key of column 0..6 ("cCol0".. for customers, "gCol0".. otherwise).
QString widthKey(int mode, int column);

} // namespace SearchModes
