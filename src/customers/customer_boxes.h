#pragma once

#include "core/money.h"

#include <QString>

// The rules of the register's numeric boxes while a customer is edited.
namespace CustomerBoxes {

// A number box left with other text (group, zone, credit line, discount rate) holds "0".
QString numberOrZero(const QString &text);
// The remaining credit the window keeps: credit line less credit used, each read as numberOrZero.
Money remaining(const QString &creditLineText, const QString &usedText);

} // namespace CustomerBoxes
