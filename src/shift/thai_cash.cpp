/*
 * Keeps the fixed table of Thai baht notes and coins in satang, largest first with the notes
 * flagged, and turns a number of pieces of one value into Money. The table is built once, on first
 * use, and handed out by reference.
 */
#include "shift/thai_cash.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ThaiCash {

const QList<Denomination> &denominations()
{
    static const QList<Denomination> values = {
        {100000, u"1,000 บาท"_s, true}, {50000, u"500 บาท"_s, true}, {10000, u"100 บาท"_s, true},
        {5000, u"50 บาท"_s, true},      {2000, u"20 บาท"_s, true},   {1000, u"10 บาท"_s, false},
        {500, u"5 บาท"_s, false},       {200, u"2 บาท"_s, false},    {100, u"1 บาท"_s, false},
        {50, u"50 สตางค์"_s, false},     {25, u"25 สตางค์"_s, false},
    };
    return values;
}

bool isDenomination(qint64 satang)
{
    const QList<Denomination> &values = denominations();
    return std::any_of(values.begin(), values.end(), [satang](const Denomination &d) { return d.satang == satang; });
}

// For 4 pieces of 25 satang: 25 × 4 = 100 satang, and times Scale/100 that gives Scale scaled
// units, one baht.
Money amountOf(qint64 satang, qint64 pieces)
{
    // one satang is a hundred of Money's ten-thousandths
    return Money::fromScaled(satang * pieces * (Money::Scale / 100));
}

} // namespace ThaiCash
