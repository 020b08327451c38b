/*
 * Builds the product list as CSV bytes or as an xlsx workbook from the Products table, in a form
 * the import reads back. exportedRows runs one query over every field in ProductFields order and
 * turns each kept row into text. csv and writeXlsx both start from those rows and head them with
 * headerLine, so the column order and the values' text match in both formats. Only the xlsx writer
 * shares the file-level step of writing beside the target and then moving the finished file into
 * place.
 */
#include "products/product_export.h"

#include "data/database.h"
#include "products/csv_rows.h"
#include "products/product_field.h"
#include "products/product_sql.h"
#include "products/product_values.h"

#include <QFile>
#include <QSaveFile>
#include <QSet>
#include <QSqlQuery>

#include <xlsxwriter.h>

using namespace Qt::StringLiterals;

namespace {

// The header cells are each field's column name, in ProductFields order, and byHeader in the
// import matches these names back to the same fields.
QStringList headerLine()
{
    QStringList names;
    for (const ProductFieldInfo &field : ProductFields::all())
        names << field.column;
    return names;
}

// Every exported product's values as text, in field order.
std::optional<QList<QStringList>> exportedRows(Database &db, const QStringList &codes, QString *error)
{
    // Every field is selected in field order, so value(index) lines up with fields.at(index) and
    // value(0) is the product code; rows come sorted by code.
    auto rows = db.query(u"SELECT %1 FROM Products ORDER BY ProductCode"_s.arg(
        ProductSql::columnList(db, ProductSql::allFields())));
    if (!rows) {
        *error = db.lastError();
        return std::nullopt;
    }
    // With an empty codes list the set is empty and every row is kept; otherwise rows whose code
    // is not in the set are skipped, and a listed code missing from the register simply yields no
    // row.
    const QSet<QString> wanted(codes.cbegin(), codes.cend());
    const QList<ProductFieldInfo> &fields = ProductFields::all();
    QList<QStringList> lines;
    while (rows->next()) {
        if (!wanted.isEmpty() && !wanted.contains(rows->value(0).toString()))
            continue;
        QStringList line;
        for (int index = 0; index < fields.size(); ++index) {
            const ProductFieldInfo &field = fields.at(index);
            // Each value goes through fromDatabase and then toText, the same conversions the
            // import reverses.
            line << ProductValues::toText(field, ProductValues::fromDatabase(field, rows->value(index)));
        }
        lines << line;
    }
    return lines;
}

// Writes one row of the sheet; false at the first cell the library refuses.
bool writeSheetRow(lxw_worksheet *sheet, int row, const QStringList &cells, bool header)
{
    const QList<ProductFieldInfo> &fields = ProductFields::all();
    for (int column = 0; column < cells.size(); ++column) {
        const bool isText = header || fields.at(column).kind == FieldKind::Text;
        const lxw_error result =
            isText ? worksheet_write_string(sheet, lxw_row_t(row), lxw_col_t(column),
                                            cells.at(column).toUtf8().constData(), nullptr)
                   : worksheet_write_number(sheet, lxw_row_t(row), lxw_col_t(column), cells.at(column).toDouble(),
                                            nullptr);
        if (result != LXW_NO_ERROR)
            return false;
    }
    return true;
}

} // namespace

namespace ProductExport {

std::optional<QByteArray> csv(Database &shopDb, const QStringList &codes, QString *error)
{
    const std::optional<QList<QStringList>> rows = exportedRows(shopDb, codes, error);
    if (!rows)
        return std::nullopt;
    const QList<ProductFieldInfo> &fields = ProductFields::all();
    QString text = CsvRows::formatLine(headerLine());
    // Each row is taken by value so that its cells can be rewritten into CSV cell form in place.
    for (QStringList row : *rows) {
        for (int column = 0; column < row.size(); ++column)
            row[column] = ProductValues::toCsvCell(fields.at(column), row.at(column));
        text += CsvRows::formatLine(row);
    }
    // The mark is prepended to the encoded bytes, after the text has been turned into UTF-8.
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

bool writeCsv(Database &shopDb, const QStringList &codes, const QString &path, QString *error)
{
    const std::optional<QByteArray> bytes = csv(shopDb, codes, error);
    if (!bytes)
        return false;
    QSaveFile file(path);
    // A short write counts as a failure. commit replaces the target only after every byte is
    // written.
    if (!file.open(QIODevice::WriteOnly) || file.write(*bytes) != bytes->size() || !file.commit()) {
        *error = u"%1: %2"_s.arg(path, file.errorString());
        return false;
    }
    return true;
}

bool writeXlsx(Database &shopDb, const QStringList &codes, const QString &path, QString *error)
{
    const std::optional<QList<QStringList>> rows = exportedRows(shopDb, codes, error);
    if (!rows)
        return false;
    // written beside the target and moved over it only when complete, as a save file does
    const QString partial = path + u".part"_s;
    lxw_workbook *workbook = workbook_new(QFile::encodeName(partial).constData());
    lxw_worksheet *sheet = workbook ? workbook_add_worksheet(workbook, "Products") : nullptr;
    // After the first refused cell, written stays false and the loop stops. Data rows start at
    // sheet row 1 because row 0 holds the header.
    bool written = sheet && writeSheetRow(sheet, 0, headerLine(), true);
    for (int row = 0; written && row < rows->size(); ++row)
        written = writeSheetRow(sheet, row + 1, rows->at(row), false);
    // The workbook is closed even after a failed cell so that the library finishes with the
    // partial file. A workbook that could not be created reports a creation error. The message
    // prefers the close error over the cell error.
    const lxw_error closed = workbook ? workbook_close(workbook) : LXW_ERROR_CREATING_XLSX_FILE;
    if (!written || closed != LXW_NO_ERROR) {
        *error = u"%1: %2"_s.arg(path, closed != LXW_NO_ERROR ? QString::fromUtf8(lxw_strerror(closed))
                                                                : u"a cell could not be written"_s);
        QFile::remove(partial);
        return false;
    }
    // An existing target is removed first because QFile::rename does not overwrite. On any failure
    // the partial file is deleted.
    if ((QFile::exists(path) && !QFile::remove(path)) || !QFile::rename(partial, path)) {
        *error = u"%1: the file could not be replaced"_s.arg(path);
        QFile::remove(partial);
        return false;
    }
    return true;
}

} // namespace ProductExport
