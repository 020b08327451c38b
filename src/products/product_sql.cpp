/*
 * Produces the column lists and bound values that the product load, store, import and export
 * statements share. A statement calls columnList and boundValues with the same field list, so
 * placeholders and values line up by position.
 */
#include "products/product_sql.h"

#include "data/database.h"
#include "products/product_values.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace ProductSql {

QList<ProductField> allFields()
{
    QList<ProductField> fields;
    for (const ProductFieldInfo &info : ProductFields::all())
        fields << info.field;
    return fields;
}

QString columnList(Database &db, const QList<ProductField> &fields, const QString &suffix)
{
    QStringList names;
    for (ProductField field : fields)
        names << db.dialect().quoteName(ProductFields::info(field).column) + suffix;
    return names.join(u", "_s);
}

// Values come out in the order of fields, matching columnList for the same list.
QVariantList boundValues(const ProductRecord &record, const QList<ProductField> &fields)
{
    QVariantList values;
    for (ProductField field : fields)
        values << ProductValues::toDatabase(ProductFields::info(field), record.value(field));
    return values;
}

} // namespace ProductSql
