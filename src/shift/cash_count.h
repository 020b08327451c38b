#pragma once

#include "core/money.h"

#include <QMap>

#include <optional>

// The drawer as the cashier counted it at closing: pieces of each Thai note and coin, or
// one total typed instead.
class CashCount
{
public:
    // Counted by pieces; a value that is not a Thai note or coin, or a negative count, is refused.
    bool setPieces(qint64 satang, qint64 pieces);
    // One total instead of pieces; a negative total is refused.
    bool setTotal(Money total);

    // Nothing entered yet: over or short is not shown before the count.
    bool isEntered() const { return m_typedTotal.has_value() || !m_pieces.isEmpty(); }
    bool isTyped() const { return m_typedTotal.has_value(); }
    Money total() const;
    // Pieces by value in satang; empty for a typed total.
    const QMap<qint64, qint64> &pieces() const { return m_pieces; }

private:
    QMap<qint64, qint64> m_pieces;
    std::optional<Money> m_typedTotal;
};
