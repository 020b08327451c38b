/*
 * Builds the SQL and bound values for the product register's list from the typed search text.
 * There are three cases: blank text lists everything, a leading slash or backslash searches name
 * words, and anything else matches the start of either code or any part of the name.
 */
#include "products/product_register_list.h"

#include "data/like_pattern.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

ProductRegisterList ProductRegisterList::forSearch(const QString &text)
{
    const QString select = u"SELECT ProductCode, ProductName, UnitPrice, UnitPrice2, UnitPrice3, StockQuantity, "
                           "Units, VatStatus, Code2 FROM Products"_s;
    const QString typed = text.trimmed();
    if (typed.isEmpty())
        return {select + u" ORDER BY ProductCode"_s, {}};
    if (typed.startsWith(u'/') || typed.startsWith(u'\\')) {
        // Text after the slash is split on whitespace; "/" alone gives no words, an empty
        // condition and therefore no WHERE, listing all products sorted by name.
        const QStringList words = typed.mid(1).split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts);
        const LikePattern::AllWords condition = LikePattern::containingAll(u"ProductName"_s, words);
        const QString where = condition.sql.isEmpty() ? QString() : u" WHERE "_s + condition.sql;
        return {select + where + u" ORDER BY ProductName, ProductCode"_s, condition.values};
    }
    // The three placeholders are bound in order: code prefix, second-code prefix and name
    // substring. For example, "AB" lists codes or second codes starting with AB and names
    // containing it.
    const QString where = u" WHERE "_s + LikePattern::condition(u"ProductCode"_s) + u" OR "_s
                          + LikePattern::condition(u"Code2"_s) + u" OR "_s
                          + LikePattern::condition(u"ProductName"_s);
    return {select + where + u" ORDER BY ProductCode"_s,
            {LikePattern::startingWith(typed), LikePattern::startingWith(typed), LikePattern::containing(typed)}};
}
