/*
 * Reads one bill's lines back from the work database's SalesReportDetails, in SerialNo order, and
 * turns them into a report table with seven typed columns. Amounts go through Money, and empty
 * amounts stay empty cells. A failed query or a read error stops the read and gives back the error
 * text.
 */
#include "reports/bill_detail_lines.h"

#include "data/database.h"

#include <QSqlError>

using namespace Qt::StringLiterals;

namespace {

// An empty amount stays an empty cell.
QVariant amount(const QVariant &value)
{
    return value.isNull() ? QVariant() : QVariant::fromValue(Money::fromVariant(value));
}

} // namespace

namespace BillDetailLines {

QString caption(qint64 billNo, const QString &customerName)
{
    // For example, bill 1024 gives "บิลเลขที่ :  [1024]  " followed by the customer's name.
    return u"บิลเลขที่ :  ["_s + QString::number(billNo) + u"]  "_s + customerName;
}

std::optional<SalesReportTable> of(Database &work, qint64 billNo, QString *error)
{
    auto query = work.query(u"SELECT ProductCode, Quantity, ProductName, Units, UnitPrice, Discount, TotalAmount "
                            "FROM SalesReportDetails WHERE RefferenceId = ? ORDER BY SerialNo"_s,
                            {billNo});
    if (!query) {
        *error = work.lastError();
        return std::nullopt;
    }
    const QList<SalesReportColumn> columns{{u"รหัสสินค้า"_s, CellType::Text},   {u"จำนวน"_s, CellType::Quantity},
                     {u"ชื่อสินค้า"_s, CellType::Text},    {u"หน่วยนับ"_s, CellType::Text},
                     {u"หน่วยละ"_s, CellType::Amount},   {u"ส่วนลด%"_s, CellType::Amount},
                     {u"จำนวนเงิน"_s, CellType::Amount}};
    QList<QVariantList> rows;
    while (query->next()) {
        rows << QVariantList{query->value(0).toString(),
                                   query->value(1).toDouble(),
                                   query->value(2).toString(),
                                   query->value(3).toString(),
                                   amount(query->value(4)),
                                   amount(query->value(5)),
                                   amount(query->value(6))};
    }
    // next() also returns false on a read error, so lastError is checked after the loop to tell an
    // error from the end of the rows.
    if (query->lastError().isValid()) {
        *error = query->lastError().text();
        return std::nullopt;
    }
    return SalesReportTable::ofRows(columns, rows);
}

} // namespace BillDetailLines
