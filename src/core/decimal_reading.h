#pragma once

#include <QString>

#include <optional>

// The decimal a binary number stands for: the shortest text that reads back as the same
// number. A fraction that a single-precision number holds exactly is read as that
// single-precision number's text, so a quantity kept as 17.391f reads as 17.391.
struct DecimalReading
{
    qint64 digits = 0;  // signed, at most 17 digits
    int exponent = 0;   // the value is digits × 10^exponent

    // nullopt for an infinity or not-a-number.
    static std::optional<DecimalReading> of(double value);
    // Plain decimal text without grouping or exponent: "12345678", "2.505", "-0.5".
    QString toPlainText() const;
};
