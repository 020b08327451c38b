#pragma once

#include <QString>

// Text typed or scanned by a cashier, cleaned where it enters the program.
namespace InputText {

// The text without control characters (NUL, tabs, line breaks, escape and the like): a
// scanner or a paste can send them, and they cut statements and match every row of a search.
QString withoutControls(const QString &text);

} // namespace InputText
