/*
 * Finds the decimal a double stands for by having std::to_chars write its shortest scientific text
 * and reading that text back into a digit count and a power of ten. of() chooses between the float
 * text and the double text, and fromScientific reads the result. toPlainText writes the pair out
 * as plain decimal text.
 */
#include "core/decimal_reading.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace {

// Reads "d.ddde±xx", the scientific form std::to_chars writes.
DecimalReading fromScientific(std::string_view text)
{
    DecimalReading reading;
    bool negative = false;
    bool inFraction = false;
    int fractionDigits = 0;
    std::size_t i = 0;
    for (; i < text.size() && text[i] != 'e'; ++i) {
        const char c = text[i];
        if (c == '-') {
            negative = true;
        } else if (c == '.') {
            inFraction = true;
        } else {
            reading.digits = reading.digits * 10 + (c - '0');
            fractionDigits += inFraction ? 1 : 0;
        }
    }
    int exponent = 0;
    if (i + 1 < text.size())
        std::from_chars(text.data() + i + 1 + (text[i + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);
    // Each digit after the point lowers the power by one: "1.7391e+01" gives digits 17391,
    // fractionDigits 4 and exponent 1, so the value is 17391 × 10^-3.
    reading.exponent = exponent - fractionDigits;
    if (negative)
        reading.digits = -reading.digits;
    return reading;
}

} // namespace

std::optional<DecimalReading> DecimalReading::of(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    std::array<char, 64> text{};
    const auto single = static_cast<float>(value);
    // A value takes the float's shortest text only when a float holds it exactly and it has a
    // fraction. For example, 17.391f widened to double gets "1.7391e+01" rather than the double's
    // long text.
    const bool singleFraction = static_cast<double>(single) == value && std::trunc(value) != value;
    char *const first = text.data();
    char *const last = first + text.size();
    const auto written = singleFraction ? std::to_chars(first, last, single, std::chars_format::scientific)
                                        : std::to_chars(first, last, value, std::chars_format::scientific);
    return fromScientific(std::string_view(first, written.ptr));
}

QString DecimalReading::toPlainText() const
{
    QString text = QString::number(digits < 0 ? -digits : digits);
    if (exponent >= 0) {
        text += QString(exponent, u'0');
    } else {
        const int decimals = -exponent;
        // Zeros are padded on the left so a whole digit stays before the point: digits 5 with
        // exponent -1 becomes "05", then "0.5".
        if (text.size() <= decimals)
            text = QString(decimals - text.size() + 1, u'0') + text;
        text.insert(text.size() - decimals, u'.');
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    return digits < 0 ? u'-' + text : text;
}
