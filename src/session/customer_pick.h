#pragma once

#include <QString>

#include <functional>
#include <optional>

class QWidget;
struct AppState;

// A bill's window opening the customer register to add a customer for its bill.
namespace CustomerPick {

// Opens the customer register modally over parent and returns when it closes; set by the start-up.
using Opener = std::function<void(QWidget *parent)>;

// Marks the pick pending with the bill's customer current, opens the register and hands back
// the customer added there; nullopt when none was. The pick is no longer pending afterwards.
std::optional<QString> run(AppState &state, const QString &billCustomerId, const Opener &open, QWidget *parent);

} // namespace CustomerPick
