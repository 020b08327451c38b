/*
 * Turns the register's numeric box texts into numbers. Any text Money::fromString rejects counts
 * as zero, both for the text kept in the box and for the remaining credit.
 */
#include "customers/customer_boxes.h"

using namespace Qt::StringLiterals;

namespace CustomerBoxes {

QString numberOrZero(const QString &text)
{
    const QString trimmed = text.trimmed();
    return Money::fromString(trimmed) ? trimmed : u"0"_s;
}

Money remaining(const QString &creditLineText, const QString &usedText)
{
    // With "1000" and "abc" the result is 1000 - 0 = 1000.
    return Money::fromString(creditLineText).value_or(Money()) - Money::fromString(usedText).value_or(Money());
}

} // namespace CustomerBoxes
