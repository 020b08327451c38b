#include "core/thai_tax_id.h"

namespace ThaiTaxId {

Validity check(const QString &text)
{
    QString digits;
    for (QChar c : text) {
        if (c.isDigit() && c.unicode() < 0x80)
            digits.append(c);
        else if (c != u' ' && c != u'-')
            return Validity::NotThirteenDigits;
    }
    if (digits.size() != 13)
        return Validity::NotThirteenDigits;
    // Weights 13 down to 2 over the first twelve digits; the check digit is (11 - sum mod 11) mod 10.
    int sum = 0;
    for (int i = 0; i < 12; ++i)
        sum += digits.at(i).digitValue() * (13 - i);
    const int expected = (11 - sum % 11) % 10;
    return digits.at(12).digitValue() == expected ? Validity::Valid : Validity::WrongCheckDigit;
}

} // namespace ThaiTaxId
