#pragma once

#include <QMetaType>
#include <QString>
#include <QStringView>
#include <QVariant>

#include <compare>
#include <optional>

// An amount of baht held exactly as a count of ten-thousandths; every rounding
// step rounds halves away from zero, as the shop's documents do.
class Money
{
public:
    static constexpr int Decimals = 4;
    static constexpr qint64 Scale = 10000;

    constexpr Money() = default;

    static constexpr Money fromScaled(qint64 units) { return Money(units); }
    static constexpr Money fromBaht(qint64 baht) { return Money(baht * Scale); }
    // Rounds to four decimals; reads the value through its shortest decimal form,
    // so 2.675 stays 2.675 and not 2.67499999.
    static Money fromDouble(double value);
    // Accepts "1234", "-1,234.5", " 0.25 "; nullopt for anything else.
    static std::optional<Money> fromString(QStringView text);
    // A value read from a database: a number, a numeric text or null (zero).
    static Money fromVariant(const QVariant &value);

    constexpr qint64 scaled() const { return m_units; }
    double toDouble() const { return double(m_units) / Scale; }
    // Plain digits with the given decimals (0..4), no grouping: "-1234.50".
    QString toString(int decimals = 2) const;
    // The value to bind to a statement: text, so that no binary rounding enters.
    QVariant toSqlValue() const { return toString(Decimals); }

    Money rounded(int decimals) const;
    Money times(double factor) const;
    // this × numerator / denominator, rounded once; zero when denominator is 0.
    Money scaledBy(double numerator, double denominator) const;

    constexpr bool isZero() const { return m_units == 0; }
    constexpr bool isNegative() const { return m_units < 0; }
    constexpr Money abs() const { return Money(m_units < 0 ? -m_units : m_units); }

    constexpr Money operator-() const { return Money(-m_units); }
    constexpr Money operator+(Money other) const { return Money(m_units + other.m_units); }
    constexpr Money operator-(Money other) const { return Money(m_units - other.m_units); }
    constexpr Money &operator+=(Money other) { m_units += other.m_units; return *this; }
    constexpr Money &operator-=(Money other) { m_units -= other.m_units; return *this; }
    constexpr auto operator<=>(const Money &) const = default;

private:
    constexpr explicit Money(qint64 units) : m_units(units) {}

    qint64 m_units = 0;
};

Q_DECLARE_METATYPE(Money)
