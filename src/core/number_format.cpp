/*
 * Formats a number by a pattern. parsePattern reads the prefix, suffix, grouping and the whole and
 * decimal place counts. The value becomes digit texts: a double through 15 significant digits, a
 * Money through its four-decimal text. render then rounds those texts half away from zero and
 * assembles the result, so no binary fraction decides a half.
 */
#include "core/number_format.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// What a pattern asks for; the number takes the place of the placeholders.
struct Pattern
{
    QString prefix;
    QString suffix;
    bool grouping = false;
    int minimumWholeDigits = 0;
    int requiredDecimals = 0;
    int optionalDecimals = 0;
};

// An exact unsigned decimal with its sign, as digit texts.
struct Decimal
{
    bool negative = false;
    QString whole;
    QString fraction;
};

bool isPlaceholder(QChar c)
{
    return c == u'#' || c == u'0' || c == u',' || c == u'.';
}

Pattern parsePattern(const QString &text)
{
    Pattern pattern;
    // The prefix is the text before the first placeholder and the suffix the text after the last
    // one, so "#,##0.00 Baht" has the suffix " Baht".
    qsizetype first = 0;
    while (first < text.size() && !isPlaceholder(text.at(first)))
        ++first;
    qsizetype end = text.size();
    while (end > first && !isPlaceholder(text.at(end - 1)))
        --end;
    pattern.prefix = text.left(first);
    pattern.suffix = text.mid(end);

    bool inFraction = false;
    // Example: "#,##0.0#" gives grouping, one minimum whole digit, one required decimal and one
    // optional decimal. In "0.#0", the final "0" turns the pending "#" into a required place,
    // which makes two required decimals.
    for (qsizetype i = first; i < end; ++i) {
        const QChar c = text.at(i);
        if (c == u'.') {
            inFraction = true;
        } else if (!inFraction) {
            pattern.grouping = pattern.grouping || c == u',';
            pattern.minimumWholeDigits += c == u'0' ? 1 : 0;
        } else if (c == u'0') {
            // Every place up to the last "0" is always shown.
            pattern.requiredDecimals += pattern.optionalDecimals + 1;
            pattern.optionalDecimals = 0;
        } else if (c == u'#') {
            ++pattern.optionalDecimals;
        }
    }
    return pattern;
}

// Reads "-1234.5678" (digits with at most one point).
Decimal decimalFromPlainText(const QString &text)
{
    Decimal decimal;
    QString digits = text;
    if (digits.startsWith(u'-')) {
        decimal.negative = true;
        digits.remove(0, 1);
    }
    const qsizetype point = digits.indexOf(u'.');
    decimal.whole = point < 0 ? digits : digits.left(point);
    decimal.fraction = point < 0 ? QString() : digits.mid(point + 1);
    return decimal;
}

// The double's shortest decimal form within 15 significant digits, written out without exponent.
Decimal decimalFromDouble(double value)
{
    const QString scientific = QString::number(std::abs(value), 'e', 14); // "d.dddddddddddddde+xx"
    const qsizetype exponentAt = scientific.indexOf(u'e');
    const QString mantissa = scientific.left(exponentAt).remove(u'.');
    const int exponent = scientific.mid(exponentAt + 1).toInt();

    Decimal decimal;
    decimal.negative = value < 0;
    // Example: 0.05 gives mantissa "500000000000000" and exponent -2, so whole is "0" and fraction
    // is "0500000000000000". 2.675, which is stored just below that value, still prints as
    // "2.67500000000000" and so rounds to 2.68.
    const int wholeDigits = exponent + 1;
    if (wholeDigits <= 0) {
        decimal.whole = u"0"_s;
        decimal.fraction = QString(-wholeDigits, u'0') + mantissa;
    } else if (wholeDigits >= mantissa.size()) {
        decimal.whole = mantissa + QString(wholeDigits - mantissa.size(), u'0');
    } else {
        decimal.whole = mantissa.left(wholeDigits);
        decimal.fraction = mantissa.mid(wholeDigits);
    }
    return decimal;
}

// Adds one to a text of decimal digits.
QString incremented(QString digits)
{
    qsizetype i = digits.size() - 1;
    while (i >= 0 && digits.at(i) == u'9') {
        digits[i] = u'0';
        --i;
    }
    // A carry past the first digit adds a leading one, so "99" becomes "100".
    if (i < 0)
        return u'1' + digits;
    digits[i] = QChar(digits.at(i).unicode() + 1);
    return digits;
}

Decimal roundedHalfAwayFromZero(Decimal decimal, int decimals)
{
    if (decimal.fraction.size() <= decimals) {
        decimal.fraction = decimal.fraction.leftJustified(decimals, u'0');
        return decimal;
    }
    const bool roundUp = decimal.fraction.at(decimals) >= u'5';
    QString digits = decimal.whole + decimal.fraction.left(decimals);
    if (roundUp)
        digits = incremented(digits);
    // A carry may lengthen the whole part: 9.995 to 2 decimals joins "999", increments it to
    // "1000" and splits it into "10" and "00". The sign is left alone, which makes the rounding
    // half away from zero.
    decimal.whole = digits.left(digits.size() - decimals);
    decimal.fraction = digits.right(decimals);
    return decimal;
}

QString groupedThousands(const QString &digits)
{
    QString grouped;
    const qsizetype count = digits.size();
    for (qsizetype i = 0; i < count; ++i) {
        // A comma goes before each digit that has a multiple of three digits from it to the end,
        // so "1234567" becomes "1,234,567".
        if (i > 0 && (count - i) % 3 == 0)
            grouped += u',';
        grouped += digits.at(i);
    }
    return grouped;
}

QString render(const Decimal &value, const Pattern &pattern)
{
    const Decimal rounded = roundedHalfAwayFromZero(value, pattern.requiredDecimals + pattern.optionalDecimals);

    QString whole = rounded.whole;
    // Leading zeros are stripped and padded back only up to minimumWholeDigits, so a pattern with
    // no "0" before the point shows 0.5 as ".5".
    while (whole.startsWith(u'0'))
        whole.remove(0, 1);
    whole = whole.rightJustified(pattern.minimumWholeDigits, u'0');
    if (pattern.grouping)
        whole = groupedThousands(whole);

    QString fraction = rounded.fraction;
    while (fraction.size() > pattern.requiredDecimals && fraction.endsWith(u'0'))
        fraction.chop(1);

    const QString allDigits = rounded.whole + rounded.fraction;
    // Zero is judged on the rounded digits, so -0.001 at two decimals prints "0.00" without a
    // minus sign.
    const bool isZero = std::all_of(allDigits.cbegin(), allDigits.cend(), [](QChar c) { return c == u'0'; });
    QString text = fraction.isEmpty() ? whole : whole + u'.' + fraction;
    if (rounded.negative && !isZero)
        text.prepend(u'-');
    return pattern.prefix + text + pattern.suffix;
}

QString patternForDecimals(int decimals)
{
    // Decimals outside 0..4 fall back to 2, and 3 gives "##,##0.000".
    if (decimals < 0 || decimals > 4)
        decimals = 2;
    return decimals == 0 ? u"##,##0"_s : u"##,##0."_s + QString(decimals, u'0');
}

} // namespace

namespace NumberFormat {

QString withPattern(double value, const QString &pattern)
{
    // An infinity or a not-a-number gives an empty string.
    if (!std::isfinite(value))
        return {};
    return render(decimalFromDouble(value), parsePattern(pattern));
}

QString withPattern(Money value, const QString &pattern)
{
    return render(decimalFromPlainText(value.toString(Money::Decimals)), parsePattern(pattern));
}

QString byDecimals(double value, int decimals)
{
    return withPattern(value, patternForDecimals(decimals));
}

QString byDecimals(Money value, int decimals)
{
    return withPattern(value, patternForDecimals(decimals));
}

} // namespace NumberFormat
