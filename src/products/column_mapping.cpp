/*
 * Keeps one optional field per file column, parallel to the headers, with each field in at most
 * one column: fromHeader drops repeats and setField moves a field rather than copying it.
 * mappedFields and unusedHeaders read this list for the import and for the user.
 */
#include "products/column_mapping.h"

#include <algorithm>

ColumnMapping ColumnMapping::fromHeader(const QStringList &headers)
{
    ColumnMapping mapping;
    mapping.m_headers = headers;
    for (const QString &header : headers) {
        std::optional<ProductField> field = ProductFields::byHeader(header);
        // columnOf sees only the columns appended so far, so the earlier column keeps the field
        // and this column gets none.
        if (field && mapping.columnOf(*field))
            field.reset();
        mapping.m_fields.append(field);
    }
    return mapping;
}

std::optional<ProductField> ColumnMapping::fieldOf(int column) const
{
    // QList::value returns an empty optional for a column outside the list.
    return m_fields.value(column);
}

std::optional<int> ColumnMapping::columnOf(ProductField field) const
{
    const auto found = std::find(m_fields.cbegin(), m_fields.cend(), std::optional<ProductField>(field));
    if (found == m_fields.cend())
        return std::nullopt;
    return int(found - m_fields.cbegin());
}

void ColumnMapping::setField(int column, std::optional<ProductField> field)
{
    // A column out of range is ignored without any sign to the caller.
    if (column < 0 || column >= columnCount())
        return;
    if (field) {
        // Clearing the old column first keeps columnOf's single answer true; if the old column is
        // this one, the assignment below sets it again.
        if (const std::optional<int> previous = columnOf(*field))
            m_fields[*previous].reset();
    }
    m_fields[column] = field;
}

QList<ProductField> ColumnMapping::mappedFields() const
{
    QList<ProductField> fields;
    for (const std::optional<ProductField> &field : m_fields) {
        if (field)
            fields.append(*field);
    }
    // Sorted by ProductField's own order, not by column.
    std::sort(fields.begin(), fields.end());
    return fields;
}

QStringList ColumnMapping::unusedHeaders() const
{
    QStringList unused;
    for (int column = 0; column < columnCount(); ++column) {
        if (!m_fields.at(column))
            unused.append(m_headers.at(column));
    }
    return unused;
}
