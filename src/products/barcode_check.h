#pragma once

#include <QStringView>

#include <optional>

// The GS1 check digit of EAN-13, EAN-8 and UPC-A codes. Shops also use codes of their own,
// so a wrong digit is only ever a warning.
namespace BarcodeCheck {

enum class Verdict { NotABarcode, Valid, WrongCheckDigit };

// The check digit that the data digits (the code without its last digit) call for;
// nullopt when the text holds anything but digits or is empty.
std::optional<int> checkDigit(QStringView dataDigits);

// A code of 8 (EAN-8), 12 (UPC-A) or 13 (EAN-13) digits is a barcode and its last digit is
// checked; any other code is not a barcode.
Verdict verdict(QStringView code);

} // namespace BarcodeCheck
