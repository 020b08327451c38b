#pragma once

#include "core/money.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

class Database;

// A product query for the pick lists of item entry, with its bound values; a window
// may run it itself to feed a model.
struct ProductListQuery
{
    QString sql;
    QVariantList values;
};

// One row of a product pick list, in the list's column order.
struct ProductListRow
{
    QString code;
    QString name;
    Money price1;
    Money price2;
    Money price3;
    double stockQuantity = 0;
    QString units;
    int vatStatus = 0;
    QString model;
    int categoryId = 0;
};

// The product lists of the code box: every product, by code prefix and by name words.
// Matching ignores the letter case of Latin letters.
namespace ProductLists {

ProductListQuery allProducts();
ProductListQuery byCodePrefix(const QString &prefix);
// Products whose name contains every word, ordered by name; every product for no words.
ProductListQuery byNameWords(const QStringList &words);

// nullopt with db.lastError() on failure.
std::optional<QList<ProductListRow>> rows(Database &shopDb, const ProductListQuery &query);

} // namespace ProductLists
