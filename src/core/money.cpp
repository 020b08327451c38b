/*
 * Does Money's arithmetic in 128-bit integers so that no intermediate product wraps, and rounds
 * halves away from zero once per operation. Every result passes through fitted(), which turns
 * anything outside the 64-bit range into the overflowed amount. Doubles become exact decimals
 * through DecimalReading before use, so multiplication and division work on digit counts and
 * powers of ten.
 */
#include "core/money.h"

#include "core/decimal_reading.h"

#include <algorithm>
#include <cmath>

namespace {

using Wide = __int128;

// 10^38 is the largest power of ten a signed 128-bit integer holds; 10^39 exceeds its maximum of
// about 1.7 × 10^38.
constexpr int WidestPowerOfTen = 38;

qint64 powerOfTen(int exponent)
{
    qint64 result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= 10;
    return result;
}

Wide widePowerOfTen(int exponent)
{
    Wide result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= 10;
    return result;
}

// numerator / denominator rounded to a whole number, halves away from zero.
Wide divideRounded(Wide numerator, Wide denominator)
{
    const bool negative = (numerator < 0) != (denominator < 0);
    const Wide top = numerator < 0 ? -numerator : numerator;
    const Wide bottom = denominator < 0 ? -denominator : denominator;
    Wide quotient = top / bottom;
    // Rounding works on the magnitudes, so -25 / 10 gives -3 just as 25 / 10 gives 3. The
    // denominator must not be zero.
    if ((top % bottom) * 2 >= bottom)
        ++quotient;
    return negative ? -quotient : quotient;
}

// value × 10^exponent rounded to a whole number; nullopt when it does not fit.
std::optional<Wide> shiftedRounded(Wide value, int exponent)
{
    if (exponent < 0) {
        // at 10^39 even the largest product is below a half
        return -exponent > WidestPowerOfTen ? Wide(0) : divideRounded(value, widePowerOfTen(-exponent));
    }
    if (value == 0)
        return Wide(0);
    Wide shifted = 0;
    // A positive shift multiplies exactly, and leaving the 128-bit range gives nullopt instead of
    // a wrapped value.
    if (exponent > WidestPowerOfTen || __builtin_mul_overflow(value, widePowerOfTen(exponent), &shifted))
        return std::nullopt;
    return shifted;
}

// A count of ten-thousandths as an amount; overflow when it does not fit.
Money fitted(std::optional<Wide> units)
{
    const Wide largest = std::numeric_limits<qint64>::max();
    // The lower bound is -(2^63 − 1) rather than the qint64 minimum, because that minimum marks
    // the overflowed amount.
    if (!units || *units > largest || *units < -largest)
        return Money::overflow();
    return Money::fromScaled(static_cast<qint64>(*units));
}

// units × factor in steps of 10^(4 − decimals) units, rounded once.
Money multiplied(qint64 units, const DecimalReading &factor, int decimals)
{
    // Example: 6730.15 baht (67,301,500 units) times 17.391 (digits 17391, exponent -3) to 2
    // decimals. stepExponent is 2, so the product 1,170,440,386,500 is shifted by 10^-5 to
    // 11,704,403.865. That rounds to 11,704,404 steps, which multiplied back by 100 gives
    // 117,044.04 baht.
    const int stepExponent = Money::Decimals - std::clamp(decimals, 0, Money::Decimals);
    const auto steps = shiftedRounded(Wide(units) * factor.digits, factor.exponent - stepExponent);
    return fitted(steps ? shiftedRounded(*steps, stepExponent) : std::nullopt);
}

} // namespace

Money Money::fromBaht(qint64 baht)
{
    return fitted(Wide(baht) * Scale);
}

double Money::toDouble() const
{
    return overflowed() ? std::numeric_limits<double>::quiet_NaN() : double(m_units) / Scale;
}

Money Money::operator+(Money other) const
{
    if (overflowed() || other.overflowed())
        return overflow();
    return fitted(Wide(m_units) + other.m_units);
}

Money Money::fromDouble(double value)
{
    // A value of at most four decimals, as amounts read from a database are, comes back
    // unchanged from its count of units: no text is needed to read it.
    constexpr double QuickRange = 1e11;
    // Below 10^11 baht the unit count stays under 10^15, where a double holds every whole number
    // exactly. The equality test therefore decides whether the value had at most four decimals.
    if (std::abs(value) < QuickRange) {
        const qint64 units = std::llround(value * Scale);
        if (double(units) / Scale == value)
            return Money(units);
    }
    const auto decimal = DecimalReading::of(value);
    if (!decimal)
        return overflow();
    // Fifteen significant digits give the usual decimal: 0.12345 reads as "0.12345", which
    // fromString rounds to 1235 units. Exponent text such as "1e-05" fails fromString, so that
    // value goes through multiplied as one baht times the decimal.
    const auto parsed = fromString(QString::number(value, 'g', 15));
    return parsed ? *parsed : multiplied(Scale, *decimal, Decimals);
}

std::optional<Money> Money::fromString(QStringView text)
{
    QString digits = text.trimmed().toString();
    // Commas are removed wherever they stand, not only between groups of three.
    digits.remove(u',');
    if (digits.isEmpty())
        return std::nullopt;

    bool negative = false;
    if (digits.front() == u'-' || digits.front() == u'+') {
        negative = digits.front() == u'-';
        digits.remove(0, 1);
    }
    const qsizetype point = digits.indexOf(u'.');
    const QString whole = point < 0 ? digits : digits.left(point);
    QString fraction = point < 0 ? QString() : digits.mid(point + 1);
    if (whole.isEmpty() && fraction.isEmpty())
        return std::nullopt;
    for (const QString &part : {whole, fraction}) {
        for (QChar c : part) {
            // Only ASCII digits pass here, and a second point lands in fraction and fails here
            // too.
            if (!c.isDigit() || c.unicode() > 127)
                return std::nullopt;
        }
    }
    // more whole digits than the largest amount has
    if (whole.size() > 15)
        return std::nullopt;

    // Digits past the fourth decimal only decide the rounding.
    bool roundUp = false;
    if (fraction.size() > Decimals) {
        roundUp = fraction.at(Decimals) >= u'5';
        fraction.truncate(Decimals);
    }
    fraction = fraction.leftJustified(Decimals, u'0');
    // Rounding is applied to the magnitude before the sign, so "-0.12345" gives -1235 units.
    // Fifteen whole digits can still exceed the 64-bit range, and fitted catches that.
    const Wide units = Wide(whole.isEmpty() ? 0 : whole.toLongLong()) * Scale + fraction.toLongLong() + (roundUp ? 1 : 0);
    const Money amount = fitted(negative ? -units : units);
    if (amount.overflowed())
        return std::nullopt;
    return amount;
}

Money Money::fromVariant(const QVariant &value)
{
    if (value.isNull() || !value.isValid())
        return {};
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return fromDouble(value.toDouble());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::UChar:
        // A whole-number type counts as baht, not as units.
        return fromBaht(value.toLongLong());
    default:
        if (value.typeId() == qMetaTypeId<Money>())
            return value.value<Money>();
        return fromString(value.toString()).value_or(Money());
    }
}

QString Money::toString(int decimals) const
{
    if (overflowed())
        return OverflowText;
    decimals = std::clamp(decimals, 0, Decimals);
    const qint64 units = rounded(decimals).m_units;
    const qint64 magnitude = units < 0 ? -units : units;
    QString text = QString::number(magnitude / Scale);
    if (decimals > 0) {
        // Example: 1234.5 at 2 decimals is 12,345,000 units; 5000 / 100 gives 50, so the text is
        // "1234.50". An amount of 0.05 gives 5, padded to "05".
        const qint64 fraction = (magnitude % Scale) / powerOfTen(Decimals - decimals);
        text += u'.' + QString::number(fraction).rightJustified(decimals, u'0');
    }
    return units < 0 ? u'-' + text : text;
}

Money Money::rounded(int decimals) const
{
    decimals = std::clamp(decimals, 0, Decimals);
    const qint64 step = powerOfTen(Decimals - decimals);
    if (step == 1 || overflowed())
        return *this;
    // Example: 26,750 units (2.675) to 2 decimals has step 100. 267.5 rounds to 268, which gives
    // 26,800 units, or 2.68.
    return fitted(divideRounded(m_units, step) * step);
}

Money Money::times(double factor, int decimals) const
{
    const auto decimal = DecimalReading::of(factor);
    if (!decimal || overflowed())
        return overflow();
    return multiplied(m_units, *decimal, decimals);
}

Money Money::scaledBy(double numerator, double denominator, int decimals) const
{
    if (denominator == 0)
        return {};
    const auto top = DecimalReading::of(numerator);
    const auto bottom = DecimalReading::of(denominator);
    if (overflowed() || !top || !bottom)
        return overflow();
    // counted in steps of 10^(4 − decimals) units: this × top.digits × 10^exponent / bottom.digits, divided once
    const int stepExponent = Decimals - std::clamp(decimals, 0, Decimals);
    const Wide product = Wide(m_units) * top->digits;
    // Example: 100 baht × 1 / 3 to 2 decimals gives exponent 0 − 0 − 2 = -2. The divisor becomes 3
    // × 100 = 300, and 1,000,000 / 300 rounds to 3333 steps, which is 33.33 baht.
    const int exponent = top->exponent - bottom->exponent - stepExponent;
    std::optional<Wide> steps;
    if (exponent >= 0) {
        const auto shifted = shiftedRounded(product, exponent);
        steps = shifted ? std::optional(divideRounded(*shifted, bottom->digits)) : std::nullopt;
    } else {
        // a divisor past the widest number leaves less than a half
        const auto divisor = shiftedRounded(bottom->digits, -exponent);
        steps = divisor ? divideRounded(product, *divisor) : Wide(0);
    }
    return fitted(steps ? shiftedRounded(*steps, stepExponent) : std::nullopt);
}
