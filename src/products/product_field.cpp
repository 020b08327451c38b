/*
 * Defines the single ordered table of importable product columns. For each column it records the
 * Products field, the export header, a Thai header, other accepted header names, how the text is
 * read and a text length limit. all() builds the table once. info() and the enum ranges used by
 * isPrice index it by ProductField value, so the list order is what ties the enum to the table.
 * byHeader looks up a file header in the same table.
 */
#include "products/product_field.h"

#include "data/shop_schema.h"

using namespace Qt::StringLiterals;

namespace {

// A text column's length comes from the schema's Products definition; it falls back to 255 when
// the table or column is not found or the size is not positive.
int textSize(const QString &column)
{
    const TableDef *products = ShopSchema::table(u"Products"_s);
    const FieldDef *field = products ? products->field(column) : nullptr;
    return field && field->size > 0 ? field->size : 255;
}

ProductFieldInfo text(ProductField field, const QString &column, const QString &thai, const QStringList &others)
{
    return {field, column, thai, others, FieldKind::Text, textSize(column)};
}

// Level 1 is the column UnitPrice and the others are UnitPriceN. For example, level 3 gives
// UnitPrice3, accepting Price3 and "Price #3". Level 1 also accepts "Price" and its Thai
// selling-price name.
ProductFieldInfo price(ProductField field, int level)
{
    const QString column = level == 1 ? u"UnitPrice"_s : u"UnitPrice%1"_s.arg(level);
    QStringList others = {u"Price%1"_s.arg(level), u"Price #%1"_s.arg(level)};
    if (level == 1)
        others << u"Price"_s << u"ราคาขาย"_s;
    return {field, column, u"ราคา #%1"_s.arg(level), others, FieldKind::Money, 0};
}

ProductFieldInfo threshold(ProductField field, int level)
{
    return {field, u"QuanP%1"_s.arg(level), u"จำนวนขั้นต่ำราคา #%1"_s.arg(level),
            {u"Quantity Price%1"_s.arg(level)}, FieldKind::Integer, 0};
}

// The entries must stay in ProductField enum order: info() reads at(int(field)), isPrice tests a
// contiguous range, and export writes columns in this order.
QList<ProductFieldInfo> makeFields()
{
    using F = ProductField;
    return {
        text(F::Code, u"ProductCode"_s, u"รหัสสินค้า"_s, {u"Code"_s, u"Product Code"_s, u"SKU"_s}),
        text(F::Code2, u"Code2"_s, u"รหัสที่สอง"_s, {u"Second Code"_s, u"Barcode"_s, u"บาร์โค้ด"_s}),
        text(F::Name, u"ProductName"_s, u"ชื่อสินค้า"_s, {u"Name"_s, u"Product Name"_s, u"Description"_s}),
        text(F::Units, u"Units"_s, u"หน่วย"_s, {u"Unit"_s, u"หน่วยนับ"_s}),
        {F::Cost, u"UnitCost"_s, u"ราคาทุน"_s, {u"Cost"_s, u"ทุน"_s}, FieldKind::Money, 0},
        price(F::Price1, 1), price(F::Price2, 2), price(F::Price3, 3), price(F::Price4, 4),
        price(F::Price5, 5), price(F::Price6, 6), price(F::Price7, 7), price(F::Price8, 8),
        threshold(F::QuantityP2, 2), threshold(F::QuantityP3, 3), threshold(F::QuantityP4, 4),
        {F::VatStatus, u"VatStatus"_s, u"ภาษี"_s, {u"VAT"_s, u"ชนิดภาษี"_s}, FieldKind::Vat, 0},
        {F::Category, u"CategoryId"_s, u"ประเภท"_s, {u"Category"_s, u"CAT"_s}, FieldKind::Integer, 0},
        {F::Place, u"Control"_s, u"คลัง"_s, {u"Place"_s, u"Stock Place"_s}, FieldKind::Integer, 0},
        text(F::Supplier, u"SupplierCode"_s, u"ผู้ผลิต"_s, {u"Supplier"_s, u"ผู้จำหน่าย"_s}),
        {F::MinQuantity, u"MinQuantity"_s, u"จุดสั่งซื้อ"_s, {u"Reorder Point"_s, u"Minimum"_s}, FieldKind::Number, 0},
        text(F::Model, u"Model"_s, u"รุ่น"_s, {u"Model Text"_s}),
        text(F::MainCode, u"ISBN"_s, u"รหัสสินค้าหลัก"_s, {u"Main Code"_s}),
        text(F::ImageFile, u"ImageFile"_s, u"รูปภาพ"_s, {u"Picture"_s, u"Image"_s}),
        {F::Stock, u"StockQuantity"_s, u"คงเหลือ"_s, {u"Stock"_s, u"Balance"_s}, FieldKind::Number, 0},
    };
}

QString headerKey(const QString &header)
{
    return header.trimmed().toLower();
}

} // namespace

namespace ProductFields {

const QList<ProductFieldInfo> &all()
{
    // The table is built on the first call and shared afterwards.
    static const QList<ProductFieldInfo> fields = makeFields();
    return fields;
}

const ProductFieldInfo &info(ProductField field)
{
    return all().at(int(field));
}

std::optional<ProductField> byHeader(const QString &header)
{
    // Both sides are trimmed and lower-cased, so " sku " matches Code's "SKU". Fields are tried in
    // list order and the first match wins.
    const QString key = headerKey(header);
    for (const ProductFieldInfo &field : all()) {
        if (key == headerKey(field.column) || key == headerKey(field.thaiHeader))
            return field.field;
        for (const QString &other : field.otherHeaders) {
            if (key == headerKey(other))
                return field.field;
        }
    }
    return std::nullopt;
}

bool isPrice(ProductField field)
{
    // This depends on Cost and Price1 to Price8 being consecutive in the enum.
    return field >= ProductField::Cost && field <= ProductField::Price8;
}

bool isSetOnlyWhenAdded(ProductField field)
{
    return field == ProductField::Stock;
}

} // namespace ProductFields
