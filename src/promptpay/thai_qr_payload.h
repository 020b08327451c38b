#pragma once

#include "promptpay/promptpay_receiver.h"

#include <QString>

#include <optional>

class Money;

// What one Thai QR payment code asks for: who is paid, how much, and for bill payment the
// references the biller's bank reports back.
struct PaymentRequest
{
    PromptPayReceiver receiver;
    std::optional<qint64> satang; // nullopt: the payer types the amount
    QString reference1;           // bill payment only: the bill number, required
    QString reference2;           // bill payment only: optional
};

// The text of a Thai QR Payment code (EMVCo merchant-presented mode): tag 29 for a PromptPay
// id, tag 30 for bill payment, currency 764, country TH and the CRC-16 that closes it.
namespace ThaiQrPayload {

// The payload, or nullopt with the reason in *error: an amount of zero or less or too large,
// a bill payment without reference 1, a reference that is not 1 to 20 capital letters and digits.
std::optional<QString> build(const PaymentRequest &request, QString *error);

// The amount in whole satang, rounded half away from zero as the bill rounds.
qint64 satangOf(const Money &amount);
// An amount as typed (at most two decimals) in satang; nullopt when it is not such a number.
std::optional<qint64> satangFromText(const QString &text);

// A document number as a reference: its capital letters and digits, the rest dropped.
QString referenceFrom(const QString &documentNumber);

// The payload's last four characters are the CRC of everything before them.
bool checksumHolds(const QString &payload);

} // namespace ThaiQrPayload
