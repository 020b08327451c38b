#pragma once

#include <QSqlQueryModel>
#include <QString>
#include <QVariant>

#include <optional>

// Finding rows in a pick list: a jump by the start of a code and a find by part of a name
// that can be continued. Field names match without regard to letter case.
class SearchList
{
public:
    explicit SearchList(QSqlQueryModel &rows);

    // Reads every row of the query, so that the whole list can be searched and counted.
    void fetchAll();
    int rowCount() const;
    // -1 when the rows have no such field.
    int fieldIndex(const QString &field) const;
    QVariant value(int row, int column) const;
    QVariant value(int row, const QString &field) const;

    // The first row whose field starts with `prefix`, ignoring letter case; nullopt when
    // none does or the rows lack the field (fieldIndex() tells the two apart).
    std::optional<int> firstStartingWith(const QString &field, const QString &prefix) const;

    // Starts a find: the first row whose column contains `text`, ignoring letter case.
    std::optional<int> findFirst(int column, const QString &text);
    // The next row after `row` that meets the last find's condition.
    std::optional<int> findNext(int row) const;
    bool hasCondition() const { return m_findColumn >= 0; }

private:
    QSqlQueryModel &m_rows;
    int m_findColumn = -1;
    QString m_findText;
};
