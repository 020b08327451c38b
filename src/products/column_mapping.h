#pragma once

#include "products/product_field.h"

#include <QList>
#include <QStringList>

#include <optional>

// Which Products field each column of a product list file fills. Made from the header
// line; the user may correct it before importing.
class ColumnMapping
{
public:
    // Matches each header to a field (ProductFields::byHeader); a field named twice is
    // taken from its first column only.
    static ColumnMapping fromHeader(const QStringList &headers);

    QStringList headers() const { return m_headers; }
    int columnCount() const { return int(m_fields.size()); }
    std::optional<ProductField> fieldOf(int column) const;
    std::optional<int> columnOf(ProductField field) const;
    // Gives a column a field (or none); a column that had the field before loses it.
    void setField(int column, std::optional<ProductField> field);
    // The mapped fields in field order.
    QList<ProductField> mappedFields() const;
    // Headers of the columns that fill no field.
    QStringList unusedHeaders() const;

private:
    QStringList m_headers;
    QList<std::optional<ProductField>> m_fields;
};
