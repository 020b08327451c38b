/*
 * Holds the cashier's count as either a map of pieces or a single typed total. Each setter clears
 * the other form, so total() reads from only one of them.
 */
#include "shift/cash_count.h"

#include "shift/thai_cash.h"

bool CashCount::setPieces(qint64 satang, qint64 pieces)
{
    if (!ThaiCash::isDenomination(satang) || pieces < 0)
        return false;
    m_typedTotal.reset();
    // A zero count removes the entry, so a count set back to all zeros reads as not entered.
    if (pieces == 0)
        m_pieces.remove(satang);
    else
        m_pieces.insert(satang, pieces);
    return true;
}

bool CashCount::setTotal(Money total)
{
    if (total.isNegative() || total.overflowed())
        return false;
    m_pieces.clear();
    m_typedTotal = total;
    return true;
}

Money CashCount::total() const
{
    // A typed total wins; the map is empty whenever it is set.
    if (m_typedTotal)
        return *m_typedTotal;
    Money sum;
    for (auto it = m_pieces.cbegin(); it != m_pieces.cend(); ++it)
        sum += ThaiCash::amountOf(it.key(), it.value());
    return sum;
}
