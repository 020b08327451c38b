#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The Products columns a product list file can carry, in the order of an exported file.
enum class ProductField {
    Code, Code2, Name, Units, Cost,
    Price1, Price2, Price3, Price4, Price5, Price6, Price7, Price8,
    QuantityP2, QuantityP3, QuantityP4,
    VatStatus, Category, Place, Supplier, MinQuantity, Model, MainCode, ImageFile, Stock,
};
constexpr int ProductFieldCount = int(ProductField::Stock) + 1;

// How a column's text is read.
enum class FieldKind {
    Text,     // trimmed text, at most the column's size
    Money,    // a price or cost: a number with up to four decimals, commas allowed
    Number,   // a quantity: a number, commas allowed
    Integer,  // a whole number
    Vat,      // the VAT kind: 0 none, 1 added on top, 2 included
};

// One importable column: its Products field, its header names and how it is read.
struct ProductFieldInfo
{
    ProductField field;
    QString column;        // the Products field, also the header an export writes
    QString thaiHeader;
    QStringList otherHeaders;
    FieldKind kind;
    int maxLength = 0;     // characters of a text column
};

namespace ProductFields {

const QList<ProductFieldInfo> &all();
const ProductFieldInfo &info(ProductField field);

// The field a header names, matched on its column name, Thai header or other names
// without regard to letter case or surrounding blanks.
std::optional<ProductField> byHeader(const QString &header);

// Cost and the eight selling prices: what an update of prices only may change.
bool isPrice(ProductField field);
// Stock changes only by sales and receipts: it is taken for new products and never updated.
bool isSetOnlyWhenAdded(ProductField field);

} // namespace ProductFields
