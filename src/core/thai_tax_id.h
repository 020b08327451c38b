#pragma once

#include <QString>

// Thailand's 13-digit tax identification number (a person's id card number or a company's
// registration number), whose last digit checks the first twelve.
namespace ThaiTaxId {

enum class Validity {
    Valid,
    NotThirteenDigits,  // blanks and dashes aside
    WrongCheckDigit,
};

// Checks text as typed: blanks and dashes between the digits are allowed.
Validity check(const QString &text);

} // namespace ThaiTaxId
