/*
 * Turns a built output-tax report into the grid and export table. It makes one row per line,
 * numbered from 1, and adds a title and comment from the heading, a totals row and the VAT-return
 * boxes as figures. The cell order in columns(), rowOf() and the totals row must follow the Column
 * enum, or values land under the wrong headings.
 */
#include "salestax/sales_tax_table.h"

using namespace Qt::StringLiterals;

namespace {

// Amounts stay Money inside the QVariant, so the Amount columns get the Money type rather than a
// plain number.
QVariant money(Money amount)
{
    return QVariant::fromValue(amount);
}

QList<SalesReportColumn> columns()
{
    return {{u"ลำดับที่"_s, CellType::Integer},
            {u"วันเดือนปี"_s, CellType::Date},
            {u"เลขที่ใบกำกับภาษี"_s, CellType::Text},
            {u"ชื่อผู้ซื้อ"_s, CellType::Text},
            {u"เลขประจำตัวผู้เสียภาษีของผู้ซื้อ"_s, CellType::Text},
            {u"สถานประกอบการของผู้ซื้อ"_s, CellType::Text},
            {u"มูลค่าสินค้าหรือบริการ"_s, CellType::Amount},
            {u"จำนวนเงินภาษีมูลค่าเพิ่ม"_s, CellType::Amount},
            {u"มูลค่าที่เสียภาษีอัตราร้อยละ 0"_s, CellType::Amount},
            {u"มูลค่าที่ได้รับยกเว้น"_s, CellType::Amount},
            {u"หมายเหตุ"_s, CellType::Text}};
}

// The cells follow the order of columns(); serial is the line's 1-based position in the report.
QVariantList rowOf(const SalesTaxLine &line, qint64 serial)
{
    return {serial, line.date, line.documentText, line.buyerName, line.buyerTaxId, line.buyerBranch,
            money(line.amounts.value), money(line.amounts.vat), money(line.amounts.zeroRated),
            money(line.amounts.exempt), line.notes()};
}

} // namespace

namespace SalesTaxTable {

SalesReportTable of(const SalesTaxReport &report)
{
    QList<QVariantList> rows;
    rows.reserve(report.lines.size());
    for (const SalesTaxLine &line : report.lines)
        rows << rowOf(line, rows.size() + 1);
    SalesReportTable table = SalesReportTable::ofRows(columns(), rows);
    const SalesTaxHeading &heading = report.heading;
    table.title = u"%1 เดือน %2"_s.arg(heading.title, heading.monthText);
    // The comment names the shop, its tax id, and the establishment's name followed by its
    // head-office or branch text in brackets.
    table.comment = u"%1  เลขประจำตัวผู้เสียภาษี %2  สถานประกอบการ %3 (%4)"_s.arg(
        heading.shopName, heading.taxId, heading.establishmentName, heading.establishmentText);
    const TaxSplit totals = report.totals();
    // The eleven cells match the columns: the label sits under the serial, the four amount totals
    // sit under their own columns, and the rest stay null.
    table.totals = {u"รวม"_s, QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), money(totals.value),
                    money(totals.vat), money(totals.zeroRated), money(totals.exempt), QVariant()};
    table.figures = report.pp30().boxes();
    return table;
}

} // namespace SalesTaxTable
