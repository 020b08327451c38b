/*
 * Imports a parsed product list in two steps. plan is a dry run: it reads each row into a
 * ProductRecord and refuses bad, codeless or repeated rows. It then sorts the others into
 * additions, updates or unchanged by comparing them with the register's current values of the
 * fields the update would write. commit then writes an ImportPlan inside one Transaction, with
 * batched inserts for the additions and one prepared UPDATE per changed row. Both steps derive the
 * written fields from the mapping and the scope through updatedFields, so they agree on what an
 * update touches.
 */
#include "products/product_import.h"

#include "data/database.h"
#include "data/transaction.h"
#include "products/barcode_check.h"
#include "products/product_sql.h"
#include "products/product_values.h"

#include <QHash>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace {

// few rows per statement: SQLite binds values by position, slowly for thousands of them
constexpr int RowsPerInsert = 20;

QString missingCodeReason()
{
    return u"ไม่มีรหัสสินค้า (missing product code)"_s;
}

QString duplicateReason(int firstLine)
{
    return u"รหัสสินค้าซ้ำกับบรรทัด %1 (duplicate code, first on line %1)"_s.arg(firstLine);
}

QString checkDigitWarning(const QString &column)
{
    return u"เลขตรวจสอบบาร์โค้ดไม่ถูกต้อง (wrong barcode check digit): %1"_s.arg(column);
}

// A row whose every field is empty or only blanks, including a row with no fields, is skipped
// without a refusal.
bool isBlank(const CsvRow &row)
{
    for (const QString &field : row.fields) {
        if (!field.trimmed().isEmpty())
            return false;
    }
    return true;
}

// The fields an update writes: prices only, or every field the file fills but stock.
QList<ProductField> updatedFields(const QList<ProductField> &fields, UpdateScope scope)
{
    QList<ProductField> updated;
    for (ProductField field : fields) {
        if (ProductFields::isSetOnlyWhenAdded(field) || field == ProductField::Code)
            continue;
        if (scope == UpdateScope::AllColumns || ProductFields::isPrice(field))
            updated.append(field);
    }
    return updated;
}

// The register's current values of the file's fields, by product code.
std::optional<QHash<QString, ProductRecord>> existingProducts(Database &db, const QList<ProductField> &fields)
{
    // Every product is read, but only the requested fields, and the products are keyed by code.
    auto rows = db.query(u"SELECT %1 FROM Products"_s.arg(ProductSql::columnList(db, fields)));
    if (!rows)
        return std::nullopt;
    QHash<QString, ProductRecord> products;
    while (rows->next()) {
        ProductRecord record;
        for (int index = 0; index < fields.size(); ++index) {
            const ProductFieldInfo &info = ProductFields::info(fields.at(index));
            record.set(info.field, ProductValues::fromDatabase(info, rows->value(index)));
        }
        products.insert(record.code(), record);
    }
    return products;
}

void warnOnCheckDigits(const ProductRecord &record, int line, QList<ImportIssue> &warnings)
{
    // Both the product code and the second code are checked, and each wrong check digit adds its
    // own warning.
    for (ProductField field : {ProductField::Code, ProductField::Code2}) {
        if (BarcodeCheck::verdict(record.value(field).toString()) == BarcodeCheck::Verdict::WrongCheckDigit)
            warnings.append({line, record.code(), checkDigitWarning(ProductFields::info(field).column)});
    }
}

// Only the fields an update would write are compared. A row that differs only in stock or in a
// column outside the scope therefore counts as unchanged.
bool differs(const ProductRecord &file, const ProductRecord &stored, const QList<ProductField> &fields)
{
    for (ProductField field : fields) {
        if (file.value(field) != stored.value(field))
            return true;
    }
    return false;
}

// Reads one row into a record; false with the first reason it cannot be taken.
bool readRecord(const CsvRow &row, const ColumnMapping &mapping, ProductRecord &record, QString *reason)
{
    // A problem the CSV parser found takes precedence over any value check.
    if (!row.problem.isEmpty()) {
        *reason = row.problem;
        return false;
    }
    // an unquoted "1,234.50" splits one value over two columns
    if (row.fields.size() > mapping.columnCount()) {
        *reason = u"มีช่องมากกว่าหัวตาราง %1 ช่อง (%2 fields, more than the header's %1)"_s.arg(mapping.columnCount())
                      .arg(row.fields.size());
        return false;
    }
    // Columns mapped to no field are ignored. A short row's missing columns read as empty text
    // through value(). The first value fromText rejects stops the row, with fromText's reason left
    // in *reason.
    for (int column = 0; column < mapping.columnCount(); ++column) {
        const std::optional<ProductField> field = mapping.fieldOf(column);
        if (!field)
            continue;
        const std::optional<QVariant> value =
            ProductValues::fromText(ProductFields::info(*field), row.fields.value(column), reason);
        if (!value)
            return false;
        record.set(*field, *value);
    }
    return true;
}

QString linesText(const QList<ImportRow> &rows)
{
    if (rows.size() == 1)
        return u"บรรทัด %1 (line %1)"_s.arg(rows.first().line);
    return u"บรรทัด %1-%2 (lines %1 to %2)"_s.arg(rows.first().line).arg(rows.last().line);
}

// One prepared statement of RowsPerInsert rows is reused for full batches, and the remainder gets
// a statement built for its size. For example, 45 rows run as 20 and 20 through the prepared
// statement and then 5 in one statement. Only plan.fields are listed, so unmapped columns get the
// table's defaults.
bool insertRows(Database &db, const QList<ImportRow> &rows, const QList<ProductField> &fields, QString *error)
{
    const QString oneRow = u'(' + QStringList(fields.size(), u"?"_s).join(u", "_s) + u')';
    const QString head = u"INSERT INTO Products (%1) VALUES "_s.arg(ProductSql::columnList(db, fields));
    std::optional<QSqlQuery> fullBatch = db.prepare(head + QStringList(RowsPerInsert, oneRow).join(u", "_s));
    if (!fullBatch) {
        *error = db.lastError();
        return false;
    }
    for (qsizetype start = 0; start < rows.size(); start += RowsPerInsert) {
        const QList<ImportRow> batch = rows.mid(start, RowsPerInsert);
        QVariantList values;
        for (const ImportRow &row : batch)
            values += ProductSql::boundValues(row.record, fields);
        const bool written = batch.size() == RowsPerInsert
                                 ? db.execPrepared(*fullBatch, values)
                                 : db.exec(head + QStringList(batch.size(), oneRow).join(u", "_s), values);
        if (!written) {
            *error = linesText(batch) + u": "_s + db.lastError();
            return false;
        }
    }
    return true;
}

bool updateRows(Database &db, const QList<ImportRow> &rows, const QList<ProductField> &fields, QString *error)
{
    // No statement is prepared when there is nothing to update. That is always the case when the
    // scope leaves no compared fields, because then no row differs.
    if (rows.isEmpty())
        return true;
    std::optional<QSqlQuery> update =
        db.prepare(u"UPDATE Products SET %1 WHERE ProductCode = ?"_s.arg(ProductSql::columnList(db, fields, u" = ?"_s)));
    if (!update) {
        *error = db.lastError();
        return false;
    }
    for (const ImportRow &row : rows) {
        // The bound values follow the SET list, and the code is appended last for the WHERE
        // placeholder.
        if (!db.execPrepared(*update, ProductSql::boundValues(row.record, fields) << row.record.code())) {
            *error = linesText({row}) + u": "_s + db.lastError();
            return false;
        }
    }
    return true;
}

} // namespace

namespace ProductImport {

std::optional<ImportPlan> plan(Database &shopDb, const QList<CsvRow> &rows, const ColumnMapping &mapping,
                               UpdateScope scope, QString *error)
{
    // This check is what lets the refusal below dereference columnOf(Code) without testing it.
    if (!mapping.columnOf(ProductField::Code)) {
        *error = u"ไม่พบคอลัมน์รหัสสินค้า (no product code column)"_s;
        return std::nullopt;
    }
    ImportPlan plan;
    plan.fields = mapping.mappedFields();
    plan.scope = scope;
    const QList<ProductField> compared = updatedFields(plan.fields, scope);
    // Code is selected first so each record's key is filled, together with the fields that decide
    // whether a row changed.
    const std::optional<QHash<QString, ProductRecord>> existing =
        existingProducts(shopDb, QList<ProductField>{ProductField::Code} + compared);
    if (!existing) {
        *error = shopDb.lastError();
        return std::nullopt;
    }
    QHash<QString, int> firstLines;
    for (const CsvRow &row : rows) {
        if (isBlank(row))
            continue;
        ProductRecord record;
        QString reason;
        if (!readRecord(row, mapping, record, &reason)) {
            // A refused record may be incomplete, so the code shown comes straight from the file's
            // code column, trimmed.
            plan.refusals.append({row.line, row.fields.value(*mapping.columnOf(ProductField::Code)).trimmed(), reason});
            continue;
        }
        const QString code = record.code();
        if (code.isEmpty()) {
            plan.refusals.append({row.line, code, missingCodeReason()});
            continue;
        }
        // value() returns 0 for a code not seen yet, so the first occurrence keeps its line and
        // each later one is refused naming that line. Only rows that were read and have a code are
        // recorded.
        if (const int first = firstLines.value(code)) {
            plan.refusals.append({row.line, code, duplicateReason(first)});
            continue;
        }
        firstLines.insert(code, row.line);
        warnOnCheckDigits(record, row.line, plan.warnings);
        // A code missing from the register means an addition, a stored code with different
        // compared values means an update, and anything else is only counted.
        const auto stored = existing->constFind(code);
        if (stored == existing->cend())
            plan.additions.append({row.line, record});
        else if (differs(record, *stored, compared))
            plan.updates.append({row.line, record});
        else
            ++plan.unchanged;
    }
    return plan;
}

bool commit(Database &shopDb, const ImportPlan &plan, QString *error)
{
    if (!plan.canCommit()) {
        *error = u"มีรายการที่ไม่รับ %1 รายการ: ไม่ได้บันทึกข้อมูล (%1 rows refused: nothing written)"_s.arg(
            plan.refusals.size());
        return false;
    }
    Transaction transaction(shopDb);
    if (!transaction.isActive()) {
        *error = transaction.error();
        return false;
    }
    // Additions are written before updates, both inside the transaction. A failure returns before
    // commit, and the failing function has already named the lines in *error.
    if (!insertRows(shopDb, plan.additions, plan.fields, error)
        || !updateRows(shopDb, plan.updates, updatedFields(plan.fields, plan.scope), error))
        return false;
    if (!transaction.commit()) {
        *error = transaction.error();
        return false;
    }
    return true;
}

} // namespace ProductImport
