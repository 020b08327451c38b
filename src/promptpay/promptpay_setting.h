#pragma once

#include "promptpay/promptpay_receiver.h"

#include <QString>

#include <optional>

class Database;

// The shop's PromptPay receiver, kept in two SystemConfig rows ("PromptPayKind", "PromptPayId")
// so that every till of the shop shows codes for the same account.
namespace PromptPaySetting {

// The receiver read into *receiver, nullopt when none is set or the stored text no longer reads
// as one; false with *error only when SystemConfig cannot be read.
bool load(Database &shop, std::optional<PromptPayReceiver> *receiver, QString *error);
// Writes the receiver, or clears it for nullopt, in one transaction; false with *error.
bool save(Database &shop, const std::optional<PromptPayReceiver> &receiver, QString *error);

} // namespace PromptPaySetting
