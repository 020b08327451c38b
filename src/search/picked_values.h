#pragma once

#include <QString>

class SearchList;

// The search modes a caller opens a pick window in.
enum SearchMode {
    DistrictSearch = 1,
    CustomerSearch = 2,
    BillNumberSearch = 3,
    ProvinceSearch = 7,
    CodeSearch = 8, // banks, or products
    EmployeeSearch = 9,
    EmployeeRegisterSearch = 19,
};

// What a pick window hands back; all empty (or 0) when nothing was picked.
struct PickedValues
{
    QString text;         // mode 1: DistrictCode; mode 8: the row's first field
    QString customerId;   // mode 2
    qint32 number = 0;    // mode 3: the row's first field (a bill number)
    qint32 id = 0;        // mode 9: EmployeeId
    QString provinceCode; // mode 7

    bool isEmpty() const;
    // The values a pick of `row` hands back in `mode`; mode 19 and unknown modes hand back nothing.
    static PickedValues fromRow(int mode, const SearchList &rows, int row);
};
