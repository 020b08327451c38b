#pragma once

#include <QString>

// A field of the work database as a template names it: "Table.Field", matched
// without regard to letter case.
struct FieldRef
{
    QString table;
    QString field;

    // Reads "Table.Field"; an empty reference when the text has another shape.
    static FieldRef parse(const QString &text);

    bool isValid() const { return !table.isEmpty() && !field.isEmpty(); }
    QString text() const { return table + u'.' + field; }
    bool sameTable(const QString &otherTable) const
    {
        return table.compare(otherTable, Qt::CaseInsensitive) == 0;
    }
    bool operator==(const FieldRef &other) const
    {
        return sameTable(other.table) && field.compare(other.field, Qt::CaseInsensitive) == 0;
    }
};
