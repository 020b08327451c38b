#pragma once

#include "data/database.h"
#include "data/table_def.h"
#include "printing/field_ref.h"
#include "printing/report_template.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

// The rows a template reads from the work database, all read before anything is drawn:
// the detail table's rows in order, and the first row of every other table it names
// (the print header, the one Company row).
class ReportData
{
public:
    // Checks every table and field the template names against db, without regard to letter
    // case, then reads them. nullopt with a message naming the template and the field when
    // one is missing or a query fails.
    static std::optional<ReportData> load(Database &db, const ReportTemplate &report, QString *error);

    int rowCount() const;
    // A field of the detail table reads detail row `row` (null outside 0..rowCount()-1);
    // a field of any other table reads that table's first row (null when it is empty).
    QVariant value(const FieldRef &field, int row) const;
    FieldType type(const FieldRef &field) const;

private:
    struct Table
    {
        QHash<QString, int> columns;    // lower-case field name -> column
        QList<FieldType> types;
        QList<QVariantList> rows;
    };

    static QString key(const QString &name) { return name.toLower(); }
    const Table *tableOf(const FieldRef &field, int *column) const;

    QHash<QString, Table> m_tables;     // by lower-case table name
    QString m_detailTable;
};
