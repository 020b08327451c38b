#pragma once

#include "products/product_field.h"

#include <QVariant>

#include <array>

// One product's values as a list file and the register hold them, one per field:
// text as QString, money and quantities as Money's scaled units (qlonglong), whole
// numbers and the VAT kind as int; an unset value is invalid.
struct ProductRecord
{
    std::array<QVariant, ProductFieldCount> values;

    QVariant value(ProductField field) const { return values[size_t(field)]; }
    void set(ProductField field, const QVariant &value) { values[size_t(field)] = value; }
    QString code() const { return value(ProductField::Code).toString(); }
};
