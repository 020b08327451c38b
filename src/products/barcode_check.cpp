/*
 * Works out the GS1 check digit by weighting the data digits from the right, and judges a code by
 * its length and by whether its last digit matches that check digit.
 */
#include "products/barcode_check.h"

namespace BarcodeCheck {

std::optional<int> checkDigit(QStringView dataDigits)
{
    if (dataDigits.isEmpty())
        return std::nullopt;
    int sum = 0;
    int weight = 3; // the digit next to the check digit weighs 3, then 1 and 3 in turn
    for (qsizetype index = dataDigits.size() - 1; index >= 0; --index) {
        const QChar digit = dataDigits.at(index);
        if (digit < u'0' || digit > u'9')
            return std::nullopt;
        sum += (digit.unicode() - u'0') * weight;
        weight = 4 - weight;
    }
    // The outer % 10 turns a sum that already ends in 0 into a check digit of 0 instead of 10. For
    // example, data "123" weighs 3·3 + 2·1 + 1·3 = 14, so the check digit is (10 − 4) % 10 = 6.
    return (10 - sum % 10) % 10;
}

Verdict verdict(QStringView code)
{
    const qsizetype length = code.size();
    if (length != 8 && length != 12 && length != 13)
        return Verdict::NotABarcode;
    const QChar last = code.back();
    const std::optional<int> expected = checkDigit(code.first(length - 1));
    // The last character is tested on its own, because checkDigit saw only the data digits before
    // it.
    if (!expected || last < u'0' || last > u'9')
        return Verdict::NotABarcode;
    return last.unicode() - u'0' == *expected ? Verdict::Valid : Verdict::WrongCheckDigit;
}

} // namespace BarcodeCheck
