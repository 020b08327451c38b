#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

class Database;

// The rows the product search window lists, as statements with their bound values, and its
// category list.
namespace ProductSearchQueries {

struct Query
{
    QString sql;
    QVariantList values;
};

struct Category
{
    int id = 0;
    QString name;
};

// The category list's entry for every category.
constexpr int AllCategories = 0;

// Every product by code, in the columns of the full list.
Query fullList();
// The products of one category by code (every product for AllCategories), in the columns of a
// category list.
Query byCategory(int categoryId);
// The products whose names hold every word of text, by name and code; nullopt when text has no word.
// Words beyond the fourth stay part of the fourth.
std::optional<Query> byNameWords(const QString &text);

// The categories by id; nullopt with shop.lastError() when they cannot be read.
std::optional<QList<Category>> categories(Database &shop);

} // namespace ProductSearchQueries
