#include "sales_report_table.h"

using namespace Qt::StringLiterals;

namespace {

const QString TotalCaption = u"รวมทั้งสิ้น"_s;

QVariant money(Money value)
{
    return QVariant::fromValue(value);
}

void fillBills(const SalesReportResult &result, SalesReportTable &table)
{
    table.columns = {{u"No."_s, CellType::Integer},        {u"Bill No."_s, CellType::Integer},
                     {u"On Date"_s, CellType::Date},       {u"Due Date"_s, CellType::Date},
                     {u"CustomerId"_s, CellType::Text},    {u"ลูกค้า"_s, CellType::Text},
                     {u"รวมเงินสุทธิ"_s, CellType::Amount}, {u"ยอดชำระ"_s, CellType::Amount},
                     {u"ค้างชำระ"_s, CellType::Amount},     {u"Time"_s, CellType::Text},
                     {u"Pay by"_s, CellType::Integer}};
    for (const SalesBillRow &bill : result.bills) {
        table.rows << QVariantList{bill.serialNo > 0 ? QVariant(qint64(bill.serialNo)) : QVariant(),
                                   bill.billNo,
                                   bill.issueDate.isValid() ? QVariant(bill.issueDate) : QVariant(),
                                   bill.dueDate.isValid() ? QVariant(bill.dueDate) : QVariant(),
                                   bill.customerId, bill.customerName, money(bill.netAmount),
                                   money(bill.payAmount), money(bill.balance), bill.atTime, qint64(bill.payby)};
    }
    table.totals = {TotalCaption, QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                    money(result.netTotal), money(result.payTotal), money(result.balanceTotal), QVariant(),
                    QVariant()};
}

void fillProducts(const SalesReportResult &result, SalesReportTable &table)
{
    table.columns = {{u"No."_s, CellType::Integer},      {u"รหัสสินค้า"_s, CellType::Text},
                     {u"2.รายการ"_s, CellType::Text},     {u"หน่วยนับ"_s, CellType::Text},
                     {u"4.จำนวน"_s, CellType::Quantity},  {u"5.หน่วยละ"_s, CellType::Price},
                     {u"6.จำนวนเงิน"_s, CellType::Amount}};
    for (const SalesProductRow &product : result.products) {
        table.rows << QVariantList{qint64(product.serialNo), product.productCode, product.productName, product.units,
                                   product.quantity, money(product.unitPrice), money(product.totalAmount)};
    }
    table.totals = {TotalCaption, QVariant(), QVariant(), QVariant(), result.quantityTotal, QVariant(),
                    money(result.amountTotal)};
}

} // namespace

SalesReportTable SalesReportTable::of(const SalesReportResult &result)
{
    SalesReportTable table;
    table.title = result.caption;
    table.comment = result.comment;
    if (result.kind == SalesReportKind::Products)
        fillProducts(result, table);
    else
        fillBills(result, table);
    return table;
}
