/*
 * Adapts a SalesReportResult, or rows already made, to one column layout shared by the grid and
 * the exports. of() sets the bill or product columns and totals and keeps a copy of the result's
 * rows. cell() then builds each value on request from whichever row list is filled, and row()
 * gathers a whole record in column order. of() and ofRows() each fill at most one of the three
 * lists, so rowCount() adds their sizes.
 */
#include "reports/sales_report_table.h"

#include "sale/payment_way.h"

using namespace Qt::StringLiterals;

namespace {

const QString TotalCaption = u"รวมทั้งสิ้น"_s;

QVariant money(Money value)
{
    return QVariant::fromValue(value);
}

// Column indices follow the captions set in fillBills. A serial number of 0 and invalid dates give
// null cells, which the exports leave blank, and the payment kind is shown as its text.
QVariant billCell(const SalesBillRow &bill, int column)
{
    switch (column) {
    case 0: return bill.serialNo > 0 ? QVariant(qint64(bill.serialNo)) : QVariant();
    case 1: return bill.billNo;
    case 2: return bill.issueDate.isValid() ? QVariant(bill.issueDate) : QVariant();
    case 3: return bill.dueDate.isValid() ? QVariant(bill.dueDate) : QVariant();
    case 4: return bill.customerId;
    case 5: return bill.customerName;
    case 6: return money(bill.netAmount);
    case 7: return money(bill.payAmount);
    case 8: return money(bill.balance);
    case 9: return bill.atTime;
    case 10: return paymentWayText(bill.payby);
    default: return {};
    }
}

// Indices follow fillProducts; the serial number is given even when it is 0.
QVariant productCell(const SalesProductRow &product, int column)
{
    switch (column) {
    case 0: return qint64(product.serialNo);
    case 1: return product.productCode;
    case 2: return product.productName;
    case 3: return product.units;
    case 4: return product.quantity;
    case 5: return money(product.unitPrice);
    case 6: return money(product.totalAmount);
    default: return {};
    }
}

void fillBills(const SalesReportResult &result, SalesReportTable &table)
{
    table.columns = {{u"ลำดับ"_s, CellType::Integer},      {u"เลขที่บิล"_s, CellType::Integer},
                     {u"ลงวันที่"_s, CellType::Date},        {u"ครบกำหนด"_s, CellType::Date},
                     {u"รหัสลูกค้า"_s, CellType::Text},      {u"ลูกค้า"_s, CellType::Text},
                     {u"รวมเงินสุทธิ"_s, CellType::Amount}, {u"ยอดชำระ"_s, CellType::Amount},
                     {u"ค้างชำระ"_s, CellType::Amount},     {u"เวลา"_s, CellType::Text},
                     {u"ชำระโดย"_s, CellType::Text}};
    // Eleven entries, one per column: the caption under the serial column and the three money sums
    // under their own columns.
    table.totals = {TotalCaption, QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                    money(result.netTotal), money(result.payTotal), money(result.balanceTotal), QVariant(),
                    QVariant()};
}

void fillProducts(const SalesReportResult &result, SalesReportTable &table)
{
    table.columns = {{u"ลำดับ"_s, CellType::Integer},    {u"รหัสสินค้า"_s, CellType::Text},
                     {u"2.รายการ"_s, CellType::Text},     {u"หน่วยนับ"_s, CellType::Text},
                     {u"4.จำนวน"_s, CellType::Quantity},  {u"5.หน่วยละ"_s, CellType::Price},
                     {u"6.จำนวนเงิน"_s, CellType::Amount}};
    // Seven entries. The quantity total is a plain double, as the Quantity column expects, and the
    // price column stays empty.
    table.totals = {TotalCaption, QVariant(), QVariant(), QVariant(), result.quantityTotal, QVariant(),
                    money(result.amountTotal)};
}

} // namespace

SalesReportTable SalesReportTable::of(const SalesReportResult &result)
{
    SalesReportTable table;
    table.title = result.caption;
    table.comment = result.comment;
    if (result.kind == SalesReportKind::Products) {
        fillProducts(result, table);
        table.m_products = result.products;
    } else {
        fillBills(result, table);
        table.m_bills = result.bills;
    }
    return table;
}

SalesReportTable SalesReportTable::ofRows(QList<SalesReportColumn> columns, QList<QVariantList> rows)
{
    SalesReportTable table;
    table.columns = std::move(columns);
    table.m_rows = std::move(rows);
    return table;
}

qsizetype SalesReportTable::rowCount() const
{
    return m_bills.size() + m_products.size() + m_rows.size();
}

QVariant SalesReportTable::cell(qsizetype row, int column) const
{
    // Bills are checked first, then products, then ready-made rows. A short ready-made row gives a
    // null QVariant for its missing columns through QList::value.
    if (!m_bills.isEmpty())
        return billCell(m_bills.at(row), column);
    if (!m_products.isEmpty())
        return productCell(m_products.at(row), column);
    return m_rows.at(row).value(column);
}

QVariantList SalesReportTable::row(qsizetype index) const
{
    QVariantList cells;
    cells.reserve(columns.size());
    for (int column = 0; column < columns.size(); ++column)
        cells << cell(index, column);
    return cells;
}
