#include "money.h"

#include <cmath>

namespace {

qint64 powerOfTen(int exponent)
{
    qint64 result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= 10;
    return result;
}

// Rounds a count of ten-thousandths computed in floating point; the nudge keeps
// a product such as 0.5 that came out as 0.49999999 on the side it belongs to.
qint64 roundUnits(long double units)
{
    const long double nudge = std::copysign(1e-7L, units);
    return std::llroundl(units + nudge);
}

} // namespace

Money Money::fromDouble(double value)
{
    if (!std::isfinite(value))
        return {};
    const auto parsed = fromString(QString::number(value, 'g', 15));
    return parsed ? *parsed : Money(roundUnits(static_cast<long double>(value) * Scale));
}

std::optional<Money> Money::fromString(QStringView text)
{
    QString digits = text.trimmed().toString();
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
            if (!c.isDigit() || c.unicode() > 127)
                return std::nullopt;
        }
    }
    if (whole.size() > 14)
        return std::nullopt;

    // Digits past the fourth decimal only decide the rounding.
    bool roundUp = false;
    if (fraction.size() > Decimals) {
        roundUp = fraction.at(Decimals) >= u'5';
        fraction.truncate(Decimals);
    }
    fraction = fraction.leftJustified(Decimals, u'0');
    qint64 units = (whole.isEmpty() ? 0 : whole.toLongLong()) * Scale + fraction.toLongLong();
    if (roundUp)
        ++units;
    return Money(negative ? -units : units);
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
        return fromBaht(value.toLongLong());
    default:
        if (value.typeId() == qMetaTypeId<Money>())
            return value.value<Money>();
        return fromString(value.toString()).value_or(Money());
    }
}

QString Money::toString(int decimals) const
{
    decimals = std::clamp(decimals, 0, Decimals);
    const qint64 units = rounded(decimals).m_units;
    const qint64 magnitude = units < 0 ? -units : units;
    QString text = QString::number(magnitude / Scale);
    if (decimals > 0) {
        const qint64 fraction = (magnitude % Scale) / powerOfTen(Decimals - decimals);
        text += u'.' + QString::number(fraction).rightJustified(decimals, u'0');
    }
    return units < 0 ? u'-' + text : text;
}

Money Money::rounded(int decimals) const
{
    decimals = std::clamp(decimals, 0, Decimals);
    const qint64 step = powerOfTen(Decimals - decimals);
    if (step == 1)
        return *this;
    const qint64 magnitude = m_units < 0 ? -m_units : m_units;
    const qint64 roundedMagnitude = (magnitude + step / 2) / step * step;
    return Money(m_units < 0 ? -roundedMagnitude : roundedMagnitude);
}

Money Money::times(double factor) const
{
    return Money(roundUnits(static_cast<long double>(m_units) * factor));
}

Money Money::scaledBy(double numerator, double denominator) const
{
    if (denominator == 0)
        return {};
    const long double product = static_cast<long double>(m_units) * numerator / denominator;
    return Money(roundUnits(product));
}
