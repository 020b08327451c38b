/*
 * Keeps product stock counters in step with saved bills. apply nets each product's taken lines
 * against its given-back lines and looks up which of those products are packing levels of a main
 * product. It then builds one relative UPDATE per product, plus one for each main product, sorts
 * them by target code and runs them through the shop's statement cache, stopping at the first
 * failure.
 */
#include "till/stock_moves.h"

#include "data/database.h"
#include "sale/statement_cache.h"

#include <QMap>
#include <QSqlQuery>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Net quantity and weight of one product; a positive value means more was sold than given back.
struct NetMove
{
    double quantity = 0;
    double weight = 0;
};

// One statement to run; target is the product code of the row it changes, used only for ordering.
struct Update
{
    QString target;
    QString sql;
    QVariantList values;
};

// Sold minus given back, per product, in code order.
QMap<QString, NetMove> netMoves(const QList<StockLine> &givenBack, const QList<StockLine> &taken)
{
    // Example: A saved with 3 and now 5 nets 2; B saved with 2 and now gone nets -2; C unchanged
    // at 4 nets zero and is dropped, so it gets no update.
    QMap<QString, NetMove> moves;
    for (const StockLine &line : taken) {
        moves[line.productCode].quantity += line.quantity;
        moves[line.productCode].weight += line.weight;
    }
    for (const StockLine &line : givenBack) {
        moves[line.productCode].quantity -= line.quantity;
        moves[line.productCode].weight -= line.weight;
    }
    moves.removeIf([](const auto &move) { return move.value().quantity == 0 && move.value().weight == 0; });
    return moves;
}

Update productUpdate(const QString &code, const NetMove &move)
{
    return {code, StockMoves::productUpdateSql(), StockMoves::productUpdateValues(code, move.quantity, move.weight)};
}

// The packing-level products among the codes: code → (level, main product code).
std::optional<QMap<QString, std::pair<int, QString>>> packingLevels(StatementCache &statements,
                                                                    const QStringList &codes)
{
    // a fixed number of codes per look-up, the last one repeated, so one kept statement serves every bill
    constexpr qsizetype CodesPerLookup = 10;
    // Built once with ten placeholders, so the same text is handed to the cache for every batch.
    static const QString sql = u"SELECT ProductCode, Control, ISBN FROM Products WHERE Control IN (2, 3, 9) "
                               "AND ProductCode IN (%1)"_s.arg(QStringList(CodesPerLookup, u"?"_s).join(u", "_s));
    QMap<QString, std::pair<int, QString>> levels;
    // Example: 23 codes give three look-ups; the last binds codes 20 to 22 with code 22 repeated
    // seven times. Repeats only match the same row again, and insert keeps one entry per code.
    // With no codes the loop never runs.
    for (qsizetype first = 0; first < codes.size(); first += CodesPerLookup) {
        QVariantList values;
        for (qsizetype i = first; i < first + CodesPerLookup; ++i)
            values << codes.at(std::min(i, codes.size() - 1));
        const auto rows = statements.rows(sql, values);
        if (!rows)
            return std::nullopt;
        // The ISBN column is read as the main product code.
        for (const QVariantList &row : *rows)
            levels.insert(row.at(0).toString(), {row.at(1).toInt(), row.at(2).toString()});
    }
    return levels;
}

// Only quantity moves the main product: the SL counter of that level rises and its PP counter
// falls, on a row with Control 1.
Update mainProductUpdate(int level, const QString &mainCode, double quantity)
{
    // level is one of 2, 3 and 9, so only those column names enter the text
    return {mainCode,
            u"UPDATE Products SET SL%1 = COALESCE(SL%1, 0) + ?, PP%1 = COALESCE(PP%1, 0) - ? "
            "WHERE Control = 1 AND ProductCode = ?"_s.arg(level),
            {quantity, quantity, mainCode}};
}

} // namespace

namespace StockMoves {

const QString &productUpdateSql()
{
    // Values are bound in this order: quantity for stock and sold quantity, weight for stock and
    // sold weight, then quantity for PackPrice and each SL/PP level. The CASE arms move only the
    // counter of the row's own Control level, and COALESCE treats a NULL counter as zero. A
    // negative net reverses every move.
    static const QString sql =
        u"UPDATE Products SET StockQuantity = COALESCE(StockQuantity, 0) - ?, "
        "SaledQuantity = COALESCE(SaledQuantity, 0) + ?, StockWeight = COALESCE(StockWeight, 0) - ?, "
        "SoldWeight = COALESCE(SoldWeight, 0) + ?, PackPrice = COALESCE(PackPrice, 0) - ?, "
        "SL1 = CASE WHEN Control = 1 THEN COALESCE(SL1, 0) + ? ELSE SL1 END, "
        "PP1 = CASE WHEN Control = 1 THEN COALESCE(PP1, 0) - ? ELSE PP1 END, "
        "SL2 = CASE WHEN Control = 2 THEN COALESCE(SL2, 0) + ? ELSE SL2 END, "
        "SL3 = CASE WHEN Control = 3 THEN COALESCE(SL3, 0) + ? ELSE SL3 END, "
        "SL9 = CASE WHEN Control = 9 THEN COALESCE(SL9, 0) + ? ELSE SL9 END "
        "WHERE ProductCode = ?"_s;
    return sql;
}

QVariantList productUpdateValues(const QString &productCode, double quantity, double weight)
{
    const double q = quantity;
    // Eleven values, one per placeholder, ending with the product code for the WHERE clause.
    return {q, q, weight, weight, q, q, q, q, q, q, productCode};
}

bool apply(StatementCache &shopStatements, const QList<StockLine> &givenBack, const QList<StockLine> &taken)
{
    const QMap<QString, NetMove> moves = netMoves(givenBack, taken);
    const auto levels = packingLevels(shopStatements, moves.keys());
    if (!levels)
        return false;

    QList<Update> updates;
    for (auto move = moves.cbegin(); move != moves.cend(); ++move) {
        updates.append(productUpdate(move.key(), move.value()));
        const auto level = levels->constFind(move.key());
        // Skipped when the product is not a packing level or its main code is empty.
        if (level != levels->cend() && !level->second.isEmpty())
            updates.append(mainProductUpdate(level->first, level->second, move.value().quantity));
    }
    // every till changes products in the same order, so two saves never wait on each other in a circle
    std::stable_sort(updates.begin(), updates.end(),
                     [](const Update &a, const Update &b) { return a.target < b.target; });
    // Stops at the first failed statement; undoing the earlier ones is left to the enclosing
    // transaction.
    for (const Update &update : std::as_const(updates)) {
        if (!shopStatements.exec(update.sql, update.values))
            return false;
    }
    return true;
}

} // namespace StockMoves
