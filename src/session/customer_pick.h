#pragma once

#include <QString>

#include <functional>
#include <optional>

class QWidget;

// A bill's window opening the customer register to add a customer for its bill.
namespace CustomerPick {

// Opens the customer register modally over parent at the bill's customer and returns once it
// is closed: the customer added there, nullopt when none was. Set by the start-up.
using Opener = std::function<std::optional<QString>(QWidget *parent, const QString &billCustomerId)>;

} // namespace CustomerPick
