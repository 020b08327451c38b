#pragma once

#include "promptpay/promptpay_receiver.h"

#include <QString>

#include <optional>

class Money;
struct BillHeader;

// The PromptPay code that asks for the bill on screen: made afresh from the bill's net amount
// each time it is shown, so a code shown for one amount never stands for another.
struct PromptPayCharge
{
    QString payload;
    qint64 satang = 0;
    QString receiverText; // the receiving id as shown beside the code

    // A net amount a code can ask for: at least one satang.
    static bool offeredFor(const Money &netAmount);
    // The code for `bill`, or nullopt with the reason in Thai in *error: the shop has no
    // PromptPay id, or the net amount is 0.00 or less.
    static std::optional<PromptPayCharge> forBill(const std::optional<PromptPayReceiver> &receiver,
                                                  const BillHeader &bill, QString *error);
};
