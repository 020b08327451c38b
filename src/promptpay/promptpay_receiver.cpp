/*
 * Turns text typed for a PromptPay receiver into a checked PromptPayReceiver, and formats one back
 * for display. digitsOf first drops blanks and dashes from the input. readId also maps a +66
 * mobile to its local form, picks the kind from the digit count and sends thirteen-digit ids to
 * the check-digit test. readBillerId accepts exactly fifteen digits. Each failure returns nullopt
 * and writes a message through error, so error must not be null.
 */
#include "promptpay/promptpay_receiver.h"

#include "core/thai_tax_id.h"

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype MobileDigits = 10;
constexpr qsizetype IdDigits = 13;
constexpr qsizetype EWalletDigits = 15;
constexpr qsizetype BillerDigits = 15;

const QString NotDigits = u"รหัสพร้อมเพย์ต้องเป็นตัวเลขเท่านั้น (a PromptPay id holds digits only)"_s;

// The ASCII digits of text with blanks and dashes dropped; nullopt when anything else is in it.
std::optional<QString> digitsOf(QStringView text)
{
    QString digits;
    for (const QChar c : text) {
        // isDigit alone would also accept Thai and other Unicode digits, so the code-point test
        // keeps ASCII 0-9 only. Empty text yields an empty string, not nullopt.
        if (c.isDigit() && c.unicode() < 0x80)
            digits.append(c);
        else if (c != u' ' && c != u'-')
            return std::nullopt;
    }
    return digits;
}

// +66 and nine digits, the international form of a Thai mobile number, becomes 0 and the nine.
std::optional<QString> localMobile(const QString &typed)
{
    const QString trimmed = typed.trimmed();
    if (!trimmed.startsWith(u'+'))
        return digitsOf(trimmed);
    // Example: "+66 81-234-5678" gives the eleven digits 66812345678, which become 0812345678.
    const std::optional<QString> digits = digitsOf(QStringView(trimmed).mid(1));
    if (!digits || !digits->startsWith(u"66"_s) || digits->size() != 11)
        return std::nullopt;
    return u'0' + digits->mid(2);
}

std::optional<PromptPayReceiver> nationalId(const QString &digits, QString *error)
{
    switch (ThaiTaxId::check(digits)) {
    case ThaiTaxId::Validity::Valid:
        return PromptPayReceiver{PromptPayReceiver::Kind::NationalId, digits};
    case ThaiTaxId::Validity::NotThirteenDigits:
        // NotThirteenDigits breaks out to the digits-only message below.
        break;
    case ThaiTaxId::Validity::WrongCheckDigit:
        *error = u"เลขประจำตัวประชาชน/ผู้เสียภาษีไม่ถูกต้อง: หลักตรวจสอบไม่ตรง (the check digit does not hold)"_s;
        return std::nullopt;
    }
    *error = NotDigits;
    return std::nullopt;
}

} // namespace

namespace PromptPayReceivers {

std::optional<PromptPayReceiver> readId(const QString &typed, QString *error)
{
    if (typed.trimmed().isEmpty()) {
        *error = u"กรุณาใส่รหัสพร้อมเพย์ (no PromptPay id given)"_s;
        return std::nullopt;
    }
    const std::optional<QString> digits = localMobile(typed);
    if (!digits) {
        *error = NotDigits;
        return std::nullopt;
    }
    // Ten digits that do not start with 0 match no kind and get the length message. Fifteen digits
    // here always become an e-wallet, because billers come only through readBillerId.
    if (digits->size() == MobileDigits && digits->startsWith(u'0'))
        return PromptPayReceiver{PromptPayReceiver::Kind::Mobile, *digits};
    if (digits->size() == IdDigits)
        return nationalId(*digits, error);
    if (digits->size() == EWalletDigits)
        return PromptPayReceiver{PromptPayReceiver::Kind::EWallet, *digits};
    *error = u"รหัสพร้อมเพย์ต้องเป็นเบอร์มือถือ 10 หลัก เลขประจำตัวประชาชน/ผู้เสียภาษี 13 หลัก หรือ e-Wallet 15 หลัก "
             "(a mobile number of 10 digits, an id of 13 or an e-wallet id of 15)"_s;
    return std::nullopt;
}

std::optional<PromptPayReceiver> readBillerId(const QString &typed, QString *error)
{
    const std::optional<QString> digits = digitsOf(typed.trimmed());
    if (!digits || digits->size() != BillerDigits) {
        *error = u"รหัสผู้ให้บริการ (Biller ID) ต้องเป็นตัวเลข 15 หลัก (a biller id has 15 digits)"_s;
        return std::nullopt;
    }
    return PromptPayReceiver{PromptPayReceiver::Kind::Biller, *digits};
}

QString displayText(const PromptPayReceiver &receiver)
{
    const QString &d = receiver.digits;
    switch (receiver.kind) {
    case PromptPayReceiver::Kind::Mobile:
        // Relies on the lengths readId produces: 0812345678 becomes 081-234-5678, and a shorter
        // string just yields empty groups.
        return d.left(3) + u'-' + d.mid(3, 3) + u'-' + d.mid(6);
    case PromptPayReceiver::Kind::NationalId:
        return d.left(1) + u'-' + d.mid(1, 4) + u'-' + d.mid(5, 5) + u'-' + d.mid(10, 2) + u'-' + d.mid(12);
    case PromptPayReceiver::Kind::EWallet:
    case PromptPayReceiver::Kind::Biller:
        break;
    }
    return d;
}

} // namespace PromptPayReceivers
