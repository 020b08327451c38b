#pragma once

#include "core/money.h"

#include <QString>

#include <optional>

class Prompts;

// Asks for an amount in baht and satang, again until it is one or the cashier cancels;
// nullopt when cancelled.
std::optional<Money> askBahtAmount(Prompts &prompts, const QString &title);
