#pragma once

#include "core/money.h"

#include <QString>

// Number texts by the shop's format patterns: "##,##0.00", "####0.00", "0.00" and the like.
// A "," in the whole part groups thousands; each "0" is a digit always shown, each "#"
// a digit shown only when significant. Halves round away from zero, and a value that
// rounds to zero shows no minus sign. Characters around the placeholders are kept.
namespace NumberFormat {

// The value read through its shortest decimal form (15 significant digits), so
// 2.675 formats as 2.68; empty text for infinities and NaN.
QString withPattern(double value, const QString &pattern);
// Exact: no binary floating point on the way.
QString withPattern(Money value, const QString &pattern);

// "##,##0" for 0 decimals up to "##,##0.0000" for 4; any other count uses two decimals.
QString byDecimals(double value, int decimals);
QString byDecimals(Money value, int decimals);

} // namespace NumberFormat
