#pragma once

#include <QMetaType>
#include <QString>
#include <QStringView>
#include <QVariant>

#include <compare>
#include <limits>
#include <optional>

// An amount of baht held exactly as a count of ten-thousandths; every rounding
// step rounds halves away from zero, as the shop's documents do.
// Arithmetic never wraps: a result outside ±922,337,203,685,477.5807 is the overflowed
// amount, which every later step carries on (like a NaN), so a caller computes as usual
// and asks overflowed() once where the result is kept.
class Money
{
public:
    static constexpr int Decimals = 4;
    static constexpr qint64 Scale = 10000;

    constexpr Money() = default;

    // The amount that did not fit; shown as OverflowText.
    static constexpr Money overflow() { return Money(OverflowUnits); }
    static inline const QString OverflowText = QStringLiteral("########");

    static constexpr Money fromScaled(qint64 units) { return Money(units); }
    static Money fromBaht(qint64 baht);
    // Rounds to four decimals; reads the value through its shortest decimal form,
    // so 2.675 stays 2.675 and not 2.67499999. Not finite or too large: overflow().
    static Money fromDouble(double value);
    // Accepts "1234", "-1,234.5", " 0.25 "; nullopt for anything else.
    static std::optional<Money> fromString(QStringView text);
    // A value read from a database: a number, a numeric text or null (zero).
    static Money fromVariant(const QVariant &value);

    constexpr qint64 scaled() const { return m_units; }
    double toDouble() const;
    constexpr bool overflowed() const { return m_units == OverflowUnits; }
    // Plain digits with the given decimals (0..4), no grouping: "-1234.50"; OverflowText
    // when overflowed.
    QString toString(int decimals = 2) const;
    // The value to bind to a statement: text, so that no binary rounding enters.
    QVariant toSqlValue() const { return toString(Decimals); }

    Money rounded(int decimals) const;
    // this × factor rounded once to the given decimals (0..4). The factor counts as the
    // decimal it was written as (its shortest text; a single-precision value's own),
    // so 17.391 × 6730.15 is 117,044.03865 exactly before it is rounded.
    Money times(double factor, int decimals = Decimals) const;
    // this × numerator / denominator, rounded once to the given decimals (0..4), the two
    // read as decimals as times() reads its factor; zero when denominator is 0.
    Money scaledBy(double numerator, double denominator, int decimals = Decimals) const;

    constexpr bool isZero() const { return m_units == 0; }
    constexpr bool isNegative() const { return m_units < 0 && !overflowed(); }
    Money abs() const { return isNegative() ? -*this : *this; }

    Money operator-() const { return overflowed() ? *this : Money(-m_units); }
    Money operator+(Money other) const;
    Money operator-(Money other) const { return *this + -other; }
    Money &operator+=(Money other) { return *this = *this + other; }
    Money &operator-=(Money other) { return *this = *this - other; }
    constexpr auto operator<=>(const Money &) const = default;

private:
    // Never the result of arithmetic: every amount that fits lies within ±(2^63 − 1).
    static constexpr qint64 OverflowUnits = std::numeric_limits<qint64>::min();

    constexpr explicit Money(qint64 units) : m_units(units) {}

    qint64 m_units = 0;
};

Q_DECLARE_METATYPE(Money)
