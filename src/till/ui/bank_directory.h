#pragma once

#include "sale/payment_way.h"
#include "till/banks.h"

#include <QString>

#include <optional>

// Where the card and transfer dialogs find banks: a look-up by code and the bank list.
// The dialogs stay free of the database; the sales screen hands in the shop's list.
class BankDirectory
{
public:
    virtual ~BankDirectory() = default;

    // The bank of the typed code; nullopt when there is none (a failure is shown by the directory).
    virtual std::optional<Bank> find(const QString &codeText) = 0;
    // The bank list for the card or the transfer dialog; nullopt when nothing was chosen.
    virtual std::optional<Bank> choose(PaymentWay way) = 0;
};
