/*
 * Wraps a query model owned by the caller for searching a pick list. Lookups by field name go
 * through the model's record. A find by part of a name keeps its column and text, so findNext()
 * can continue it from any row.
 */
#include "search/search_list.h"

#include <QSqlRecord>

SearchList::SearchList(QSqlQueryModel &rows)
    : m_rows(rows)
{
}

void SearchList::fetchAll()
{
    while (m_rows.canFetchMore())
        m_rows.fetchMore();
}

int SearchList::rowCount() const
{
    return m_rows.rowCount();
}

int SearchList::fieldIndex(const QString &field) const
{
    return m_rows.record().indexOf(field);
}

QVariant SearchList::value(int row, int column) const
{
    return m_rows.data(m_rows.index(row, column));
}

QVariant SearchList::value(int row, const QString &field) const
{
    const int column = fieldIndex(field);
    // An unknown field gives a null QVariant rather than reading column -1.
    return column < 0 ? QVariant() : value(row, column);
}

std::optional<int> SearchList::firstStartingWith(const QString &field, const QString &prefix) const
{
    const int column = fieldIndex(field);
    if (column < 0)
        return std::nullopt;
    // A linear scan over the rows the model has fetched; fetchAll() first makes it cover the whole
    // query.
    for (int row = 0; row < rowCount(); ++row) {
        if (value(row, column).toString().startsWith(prefix, Qt::CaseInsensitive))
            return row;
    }
    return std::nullopt;
}

std::optional<int> SearchList::findFirst(int column, const QString &text)
{
    m_findColumn = column;
    m_findText = text;
    // Starting from -1 makes the search begin at row 0.
    return findNext(-1);
}

std::optional<int> SearchList::findNext(int row) const
{
    // Before any findFirst() the column is -1, so nothing is found.
    if (m_findColumn < 0)
        return std::nullopt;
    for (int next = row + 1; next < rowCount(); ++next) {
        if (value(next, m_findColumn).toString().contains(m_findText, Qt::CaseInsensitive))
            return next;
    }
    return std::nullopt;
}
