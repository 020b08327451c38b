/*
 * Turns rows of a bill-line result into BillLine values. The constructor looks up each field's
 * position once from the result's record, and read() then fills a BillLine from any row source
 * through a position-to-value callback. This lets one piece of code serve both a query positioned
 * on a row and a list of values already fetched.
 */
#include "sale/bill_line_columns.h"

#include <QSqlQuery>
#include <QSqlRecord>

using namespace Qt::StringLiterals;

namespace {

// The field names in the order of BillLineColumns::Field.
const std::array<QString, BillLineColumns::FieldCount> &fieldNames()
{
    // Must stay in the order of the Field enum, since the constructor pairs entry n with field n;
    // DisCount is the column name read into the Discount field.
    static const std::array<QString, BillLineColumns::FieldCount> names{
        u"RefferenceId"_s, u"SerialNo"_s,  u"ProductCode"_s, u"ProductName"_s, u"Units"_s,     u"Quantity"_s,
        u"UnitPrice"_s,    u"DisCount"_s,  u"DiscSum"_s,     u"TotalAmount"_s, u"VatCat"_s,    u"VatAmount"_s,
        u"Model"_s,        u"ProStatus"_s, u"CategoryId"_s,  u"Weight"_s};
    return names;
}

} // namespace

BillLineColumns::BillLineColumns(const QSqlRecord &columns)
{
    for (int field = 0; field < FieldCount; ++field)
        m_positions.at(field) = columns.indexOf(fieldNames().at(field));
}

BillLine BillLineColumns::lineOf(const QVariantList &row) const
{
    return read([&row](int position) { return row.value(position); });
}

BillLine BillLineColumns::lineOf(const QSqlQuery &row) const
{
    return read([&row](int position) { return row.value(position); });
}

template<class ValueAt>
BillLine BillLineColumns::read(const ValueAt &valueAt) const
{
    const auto value = [&](Field field) {
        const int position = m_positions.at(field);
        // A field absent from the result (indexOf gave -1) reads as an empty QVariant instead of
        // indexing the row, so the line keeps what that conversion gives.
        return position < 0 ? QVariant() : valueAt(position);
    };
    BillLine line;
    line.refferenceId = value(RefferenceId).toLongLong();
    line.serialNo = value(SerialNo).toInt();
    line.productCode = value(ProductCode).toString();
    line.productName = value(ProductName).toString();
    line.units = value(Units).toString();
    line.quantity = value(Quantity).toDouble();
    line.unitPrice = Money::fromVariant(value(UnitPrice));
    line.discount = Money::fromVariant(value(Discount));
    line.discSum = Money::fromVariant(value(DiscSum));
    line.totalAmount = Money::fromVariant(value(TotalAmount));
    line.vatCat = value(VatCat).toInt();
    line.vatAmount = Money::fromVariant(value(VatAmount));
    line.model = value(Model).toString();
    line.proStatus = value(ProStatus).toInt();
    line.categoryId = value(CategoryId).toInt();
    line.weight = value(Weight).toDouble();
    return line;
}
