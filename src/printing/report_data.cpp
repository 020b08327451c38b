/*
 * Reads everything a report template needs from the work database before drawing starts. load
 * walks the template's field uses and matches each table and field name to the database's own
 * spelling without regard to case, through shapeOf. It collects each table's wanted columns in
 * first-use order and adds the detail table even when no field names it. It then runs one SELECT
 * per table: every row for the detail table, in the template's orderBy, and a single row for every
 * other table. value and type later find a field by lower-case names through tableOf.
 */
#include "printing/report_data.h"

#include <QDir>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace {

// Keeps the field name as the database spells it, for quoting into SQL, together with its type.
struct Column
{
    QString name;
    FieldType type = FieldType::Text;
};

// One table's fields as the work database spells them, by lower-case name.
struct TableShape
{
    QString name;
    QHash<QString, Column> fields;
};

FieldType typeOf(const FieldInfo &field)
{
    // A type name carrying a size in brackets is cut at "(" before the lookup; a name the lookup
    // does not know counts as Text.
    return fieldTypeFromJetName(field.typeName.section(u'(', 0, 0)).value_or(FieldType::Text);
}

std::optional<TableShape> shapeOf(Database &db, const QString &table, const QStringList &tableNames)
{
    // A linear, case-insensitive search; the match keeps the database's spelling, which is the one
    // quoted into later queries.
    const auto name = std::find_if(tableNames.cbegin(), tableNames.cend(), [&](const QString &candidate) {
        return candidate.compare(table, Qt::CaseInsensitive) == 0;
    });
    if (name == tableNames.cend())
        return std::nullopt;
    const auto fields = db.fields(*name);
    // When the field list cannot be read, the caller reports the table as not in the database.
    if (!fields)
        return std::nullopt;
    TableShape shape{*name, {}};
    for (const FieldInfo &field : *fields)
        shape.fields.insert(field.name.toLower(), Column{field.name, typeOf(field)});
    return shape;
}

} // namespace

std::optional<ReportData> ReportData::load(Database &db, const ReportTemplate &report, QString *error)
{
    const QString shownPath = QDir::toNativeSeparators(report.filePath);
    // Writes through error, so callers must pass a non-null pointer. The returned nullopt converts
    // to the function's optional result.
    const auto fail = [&](const QString &problem) {
        *error = u"Report template %1: %2."_s.arg(shownPath, problem);
        return std::nullopt;
    };

    // the tables and fields named, each once, in the order first named
    const QStringList tableNames = db.tableNames();
    // shapes and wanted are keyed by lower-case table name. wanted holds database-spelled column
    // names. tableOrder fixes the order in which the tables are queried.
    QHash<QString, TableShape> shapes;
    QHash<QString, QStringList> wanted;
    QStringList tableOrder;
    for (const auto &[field, origin] : report.fieldUses()) {
        const QString tableKey = key(field.table);
        if (!shapes.contains(tableKey)) {
            const auto shape = shapeOf(db, field.table, tableNames);
            if (!shape)
                return fail(u"%1: the table %2 is not in the work database"_s.arg(origin, field.table));
            shapes.insert(tableKey, *shape);
            tableOrder << tableKey;
        }
        // Fields are looked up by lower-case name, so "qty" and "Qty" find the same column.
        const auto column = shapes.value(tableKey).fields.constFind(field.field.toLower());
        if (column == shapes.value(tableKey).fields.cend())
            return fail(u"%1: the field %2 is not in the work database"_s.arg(origin, field.text()));
        // A field used several times is selected only once.
        if (!wanted[tableKey].contains(column->name))
            wanted[tableKey] << column->name;
    }

    ReportData data;
    data.m_detailTable = key(report.detailTable);
    // The detail table is read even when no field of it is used, because its rows drive the
    // layout.
    if (!report.detailTable.isEmpty() && !shapes.contains(data.m_detailTable)) {
        const auto shape = shapeOf(db, report.detailTable, tableNames);
        if (!shape)
            return fail(u"data: the table %1 is not in the work database"_s.arg(report.detailTable));
        shapes.insert(data.m_detailTable, *shape);
        tableOrder << data.m_detailTable;
    }

    const SqlDialect &dialect = db.dialect();
    for (const QString &tableKey : std::as_const(tableOrder)) {
        const TableShape &shape = shapes.value(tableKey);
        const bool detail = tableKey == data.m_detailTable;
        Table table;
        QStringList columns;
        for (const QString &name : wanted.value(tableKey)) {
            const Column &column = shape.fields.value(name.toLower());
            // Maps the lower-case name to the column's position in the SELECT list, which is also
            // its index in every row read below.
            table.columns.insert(name.toLower(), int(columns.size()));
            table.types << column.type;
            columns << dialect.quoteName(column.name);
        }
        QStringList order;
        // The sort order applies only to the detail query; other tables ignore it.
        for (const QString &field : report.orderBy)
            order << dialect.quoteName(shape.fields.value(field.toLower()).name);
        // With no wanted columns the query selects the constant 1, so rows are still counted. Each
        // row then holds no values.
        QString sql = u"SELECT %1 FROM %2"_s.arg(columns.isEmpty() ? u"1"_s : columns.join(u", "_s),
                                                  dialect.quoteName(shape.name));
        if (detail && !order.isEmpty())
            sql += u" ORDER BY "_s + order.join(u", "_s);
        // Every other table is read for its first row only.
        if (!detail)
            sql += u" LIMIT 1"_s;
        auto query = db.query(sql);
        if (!query)
            return fail(u"the table %1 cannot be read: %2"_s.arg(shape.name, db.lastError()));
        while (query->next()) {
            QVariantList row;
            row.reserve(columns.size());
            // Values are copied by position, matching the indexes stored in table.columns.
            for (int i = 0; i < columns.size(); ++i)
                row << query->value(i);
            table.rows << row;
        }
        data.m_tables.insert(tableKey, table);
    }
    return data;
}

int ReportData::rowCount() const
{
    const auto table = m_tables.constFind(m_detailTable);
    // With no detail table, the count is 0 and the report lays out no detail rows.
    return table == m_tables.cend() ? 0 : int(table->rows.size());
}

const ReportData::Table *ReportData::tableOf(const FieldRef &field, int *column) const
{
    // Returns null when the table or the field is unknown; column is written only on success.
    const auto table = m_tables.constFind(key(field.table));
    if (table == m_tables.cend())
        return nullptr;
    const auto found = table->columns.constFind(key(field.field));
    if (found == table->columns.cend())
        return nullptr;
    *column = *found;
    return &*table;
}

QVariant ReportData::value(const FieldRef &field, int row) const
{
    int column = 0;
    const Table *table = tableOf(field, &column);
    if (!table)
        return {};
    // Fields of other tables always read row 0, so value(Company.Name, 5) reads that table's first
    // row.
    const int index = key(field.table) == m_detailTable ? row : 0;
    if (index < 0 || index >= table->rows.size())
        return {};
    return table->rows.at(index).at(column);
}

FieldType ReportData::type(const FieldRef &field) const
{
    int column = 0;
    const Table *table = tableOf(field, &column);
    // An unknown field counts as Text.
    return table ? table->types.at(column) : FieldType::Text;
}
