#pragma once

#include <QString>

#include <optional>

// The account a PromptPay code pays into: a PromptPay id (a mobile number, a national or tax
// id, an e-wallet id) or the biller id of a bank's bill-payment service.
struct PromptPayReceiver
{
    enum class Kind {
        Mobile,     // digits: ten, starting with 0
        NationalId, // thirteen, a person's id card or a company's tax id
        EWallet,    // fifteen
        Biller,     // fifteen: the tax id and a two-digit suffix; the bill number goes as reference 1
    };

    Kind kind = Kind::Mobile;
    QString digits;

    bool operator==(const PromptPayReceiver &) const = default;
};

namespace PromptPayReceivers {

// Reads a PromptPay id as typed: blanks and dashes between the digits, and a mobile number
// written as +66 and nine digits, are allowed; a thirteen-digit id must pass its check digit.
// nullopt with the reason in Thai (and English) in *error.
std::optional<PromptPayReceiver> readId(const QString &typed, QString *error);
// Reads a bill-payment biller id: fifteen digits.
std::optional<PromptPayReceiver> readBillerId(const QString &typed, QString *error);

// The id as a person writes it: 081-234-5678, 1-2345-67890-12-1, the others as digits.
QString displayText(const PromptPayReceiver &receiver);

} // namespace PromptPayReceivers
