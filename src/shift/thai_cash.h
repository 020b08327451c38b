#pragma once

#include "core/money.h"

#include <QList>
#include <QString>

// The notes and coins of the Thai baht a drawer holds, in satang so that 25 satang is exact.
namespace ThaiCash {

struct Denomination
{
    qint64 satang = 0;
    QString label;     // as the count window and the reading show it
    bool note = false;
};

// From the largest note, 1,000 baht, to the smallest coin, 25 satang.
const QList<Denomination> &denominations();

// True for a value that is one of those notes or coins.
bool isDenomination(qint64 satang);

// The amount of `pieces` pieces worth `satang` each.
Money amountOf(qint64 satang, qint64 pieces);

} // namespace ThaiCash
