#pragma once

#include "sale/bill_line.h"

#include <QVariantList>

#include <array>

class QSqlQuery;
class QSqlRecord;

// Where the fields of a bill line (a SaleOrderDetails row) stand in a result, found by name
// in any case (PostgreSQL hands the names back in lower case) once per result, then read by
// position for each row. A field the result lacks keeps its default.
class BillLineColumns
{
public:
    explicit BillLineColumns(const QSqlRecord &columns);

    BillLine lineOf(const QVariantList &row) const;
    BillLine lineOf(const QSqlQuery &row) const;

    enum Field {
        RefferenceId,
        SerialNo,
        ProductCode,
        ProductName,
        Units,
        Quantity,
        UnitPrice,
        Discount,
        DiscSum,
        TotalAmount,
        VatCat,
        VatAmount,
        Model,
        ProStatus,
        CategoryId,
        Weight,
        FieldCount
    };

private:
    template<class ValueAt>
    BillLine read(const ValueAt &valueAt) const;

    std::array<int, FieldCount> m_positions{};
};
