/*
 * Turns a SalesReportTable into a CSV text file or an xlsx workbook. Both writers walk the same
 * table in the same order: the captions, each row from row(), the totals row, then the labelled
 * figures. The CSV path turns every cell into text through csvText and csvField. The workbook path
 * hands typed values to libxlsxwriter through writeCell, using formats made once per sheet by
 * formatsOf. Each writer builds its file beside the target and swaps it in only once it is
 * complete: QSaveFile for CSV, and a ".part" file renamed over the target for xlsx.
 */
#include "reports/sales_report_export.h"

#include "core/thai_dates.h"

#include <QDate>
#include <QFile>
#include <QSaveFile>
#include <QStringList>

#include <xlsxwriter.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int PriceDecimals = 4;
const QString ThaiDateFormat = u"[$-107041E]dd/mm/yyyy"_s;   // calendar 07: Buddhist era

QString plainNumber(double value)
{
    return QString::number(value, 'g', 15);
}

// A null cell becomes an empty field. Amount gets two decimals and Price four through
// Money::toString, Quantity becomes a plain number, and Date becomes the Thai date text. Integer
// and Text fall through to QVariant::toString.
QString csvText(const QVariant &cell, CellType type)
{
    if (cell.isNull())
        return {};
    switch (type) {
    case CellType::Amount: return cell.value<Money>().toString(2);
    case CellType::Price: return cell.value<Money>().toString(PriceDecimals);
    case CellType::Quantity: return plainNumber(cell.toDouble());
    case CellType::Date: return ThaiDates::thaiDateText(cell.toDate());
    case CellType::Integer:
    case CellType::Text: break;
    }
    return cell.toString();
}

// Quotes a field only when it holds a comma, a double quote, CR or LF, and doubles each inner
// quote: a"b,c becomes "a""b,c".
QString csvField(const QString &text)
{
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    return u'"' + QString(text).replace(u"\""_s, u"\"\""_s) + u'"';
}

// asText skips type formatting, which the header needs; otherwise a caption under an Amount or
// Date column would be converted as Money or QDate. Cell i is read with columns.at(i), so cells
// must not outnumber the columns.
QString csvLine(const QVariantList &cells, const QList<SalesReportColumn> &columns, bool asText)
{
    QStringList fields;
    for (qsizetype i = 0; i < cells.size(); ++i)
        fields << csvField(asText ? cells.at(i).toString() : csvText(cells.at(i), columns.at(i).type));
    return fields.join(u',') + u"\r\n"_s;
}

// Deleter for std::unique_ptr, so an early return still closes the workbook; workbook_close writes
// the file and frees the workbook.
struct WorkbookCloser
{
    void operator()(lxw_workbook *workbook) const { workbook_close(workbook); }
};

// The cell formats of one workbook, made once.
struct Formats
{
    lxw_format *bold;
    lxw_format *amount;
    lxw_format *price;
    lxw_format *quantity;
    lxw_format *date;
    lxw_format *boldAmount;
    lxw_format *boldQuantity;
};

lxw_format *numberFormat(lxw_workbook *workbook, const char *pattern, bool bold = false)
{
    lxw_format *format = workbook_add_format(workbook);
    format_set_num_format(format, pattern);
    if (bold)
        format_set_bold(format);
    return format;
}

Formats formatsOf(lxw_workbook *workbook)
{
    Formats formats{};
    formats.bold = workbook_add_format(workbook);
    format_set_bold(formats.bold);
    formats.amount = numberFormat(workbook, "#,##0.00");
    formats.price = numberFormat(workbook, "#,##0.0000");
    formats.quantity = numberFormat(workbook, "#,##0.##");
    formats.date = numberFormat(workbook, ThaiDateFormat.toUtf8().constData());
    formats.boldAmount = numberFormat(workbook, "#,##0.00", true);
    formats.boldQuantity = numberFormat(workbook, "#,##0.##", true);
    return formats;
}

// Returns libxlsxwriter's status, and a null cell is skipped, so that cell stays blank. total
// picks bold formats for text, amounts and quantities, while prices keep their plain format. An
// Integer cell holding a QString is written as text; other Integer values go through toLongLong as
// numbers. Dates are written at midnight.
lxw_error writeCell(lxw_worksheet *sheet, lxw_row_t row, lxw_col_t column, const QVariant &cell, CellType type,
                    const Formats &formats, bool total)
{
    if (cell.isNull())
        return LXW_NO_ERROR;
    switch (type) {
    case CellType::Amount:
        return worksheet_write_number(sheet, row, column, cell.value<Money>().toDouble(),
                                      total ? formats.boldAmount : formats.amount);
    case CellType::Price:
        return worksheet_write_number(sheet, row, column, cell.value<Money>().toDouble(), formats.price);
    case CellType::Quantity:
        return worksheet_write_number(sheet, row, column, cell.toDouble(),
                                      total ? formats.boldQuantity : formats.quantity);
    case CellType::Integer:
        if (cell.typeId() != QMetaType::QString)
            return worksheet_write_number(sheet, row, column, double(cell.toLongLong()), nullptr);
        break;
    case CellType::Date: {
        const QDate date = cell.toDate();
        lxw_datetime value{date.year(), date.month(), date.day(), 0, 0, 0};
        return worksheet_write_datetime(sheet, row, column, &value, formats.date);
    }
    case CellType::Text:
        break;
    }
    return worksheet_write_string(sheet, row, column, cell.toString().toUtf8().constData(),
                                  total ? formats.bold : nullptr);
}

// Layout: the title in bold at row 0, the comment at row 1, row 2 empty, the captions at row 3,
// data from row 4, and the totals last, followed by an empty row and the figures. Each loop stops
// at the first failing write, and that status is returned. Example: two data rows give rowCount 3,
// data at rows 4 and 5, totals at 6, the blank row at 7 and the first figure at 8.
lxw_error writeTable(lxw_workbook *workbook, const SalesReportTable &table)
{
    lxw_worksheet *sheet = workbook_add_worksheet(workbook, nullptr);
    if (!sheet)
        return LXW_ERROR_MEMORY_MALLOC_FAILED;
    const Formats formats = formatsOf(workbook);
    lxw_error status = worksheet_write_string(sheet, 0, 0, table.title.toUtf8().constData(), formats.bold);
    if (status == LXW_NO_ERROR)
        status = worksheet_write_string(sheet, 1, 0, table.comment.toUtf8().constData(), nullptr);
    constexpr lxw_row_t HeaderRow = 3;
    for (qsizetype c = 0; status == LXW_NO_ERROR && c < table.columns.size(); ++c) {
        status = worksheet_write_string(sheet, HeaderRow, lxw_col_t(c), table.columns.at(c).caption.toUtf8().constData(),
                                        formats.bold);
        worksheet_set_column(sheet, lxw_col_t(c), lxw_col_t(c), table.columns.at(c).type == CellType::Text ? 24 : 13,
                             nullptr);
    }
    const qsizetype rowCount = table.rowCount() + 1;   // the rows, then the totals
    for (qsizetype r = 0; status == LXW_NO_ERROR && r < rowCount; ++r) {
        // The extra last pass writes table.totals, and its first cell, the caption, is written as
        // Text whatever that column's type.
        const bool total = r == rowCount - 1;
        const QVariantList row = total ? table.totals : table.row(r);
        for (qsizetype c = 0; status == LXW_NO_ERROR && c < row.size(); ++c) {
            status = writeCell(sheet, lxw_row_t(HeaderRow + 1 + r), lxw_col_t(c), row.at(c),
                               total && c == 0 ? CellType::Text : table.columns.at(c).type, formats, total);
        }
    }
    // a blank row, then one row per figure: its label and its amount
    const lxw_row_t firstFigure = lxw_row_t(HeaderRow + 1 + rowCount + 1);
    for (qsizetype f = 0; status == LXW_NO_ERROR && f < table.figures.size(); ++f) {
        const auto &[label, amount] = table.figures.at(f);
        status = worksheet_write_string(sheet, firstFigure + lxw_row_t(f), 0, label.toUtf8().constData(), nullptr);
        if (status == LXW_NO_ERROR)
            status = worksheet_write_number(sheet, firstFigure + lxw_row_t(f), 1, amount.toDouble(), formats.amount);
    }
    return status;
}

} // namespace

namespace SalesReportExport {

// QSaveFile writes to a temporary file, and path changes only on commit.
bool writeCsv(const SalesReportTable &table, const QString &path, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = u"Cannot write %1: %2"_s.arg(path, file.errorString());
        return false;
    }
    QVariantList captions;
    for (const SalesReportColumn &column : table.columns)
        captions << column.caption;
    QString text = csvLine(captions, table.columns, true);
    for (qsizetype r = 0; r < table.rowCount(); ++r)
        text += csvLine(table.row(r), table.columns, false);
    // The totals row's first cell is made a string. An empty totals list still adds a line, a bare
    // CRLF.
    QVariantList totals = table.totals;
    if (!totals.isEmpty())
        totals[0] = totals.at(0).toString();
    text += csvLine(totals, table.columns, false);
    if (!table.figures.isEmpty())
        text += u"\r\n"_s;
    for (const auto &[label, amount] : table.figures)
        text += csvField(label) + u',' + amount.toString(2) + u"\r\n"_s;
    // QSaveFile remembers a failed write and then fails commit, so the results of these writes are
    // seen there.
    file.write("\xEF\xBB\xBF");
    file.write(text.toUtf8());
    if (!file.commit()) {
        *error = u"Cannot write %1: %2"_s.arg(path, file.errorString());
        return false;
    }
    return true;
}

bool writeXlsx(const SalesReportTable &table, const QString &path, QString *error)
{
    // Example: sales.xlsx is built as sales.xlsx.part and moved over path only after it closes
    // with no error.
    const QString partPath = path + u".part"_s;
    lxw_error status = LXW_NO_ERROR;
    {
        std::unique_ptr<lxw_workbook, WorkbookCloser> workbook(workbook_new(partPath.toUtf8().constData()));
        if (!workbook) {
            *error = u"Cannot make the workbook %1."_s.arg(path);
            return false;
        }
        status = writeTable(workbook.get(), table);
        if (status == LXW_NO_ERROR)
            status = workbook_close(workbook.release());
    }
    if (status != LXW_NO_ERROR) {
        QFile::remove(partPath);
        *error = u"Cannot write %1: %2"_s.arg(path, QString::fromUtf8(lxw_strerror(status)));
        return false;
    }
    // QFile::rename does not overwrite an existing file, so the old file is removed first. If
    // either step fails, the .part file is deleted.
    if ((QFile::exists(path) && !QFile::remove(path)) || !QFile::rename(partPath, path)) {
        QFile::remove(partPath);
        *error = u"Cannot replace %1."_s.arg(path);
        return false;
    }
    return true;
}

} // namespace SalesReportExport
