/*
 * Builds the Thai QR payment text for a PromptPay id or a bill-payment biller, with helpers that
 * prepare its inputs. build checks the amount and references first. It then joins tag-length-value
 * fields: format indicator, point of initiation, the merchant account under tag 29 or 30, country,
 * currency and the optional amount. Last comes the CRC field, computed over everything before it.
 * satangOf, satangFromText and referenceFrom prepare a request's amount and reference, and
 * checksumHolds checks a finished payload.
 */
#include "promptpay/thai_qr_payload.h"

#include "core/money.h"
#include "promptpay/crc16_ccitt.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

const QString PromptPayAid = u"A000000677010111"_s;
const QString BillPaymentAid = u"A000000677010112"_s;
const QString ThaiBaht = u"764"_s;
const QString Thailand = u"TH"_s;
const QString CrcTagAndLength = u"6304"_s;
constexpr qsizetype MaxReference = 20;
constexpr qsizetype MaxAmountText = 13;

// One data object: two-digit tag, two-digit length, value.
QString field(const QString &tag, const QString &value)
{
    // The length has two digits, so a value must stay under 100 characters. For example,
    // field("53", "764") gives "5303764".
    return tag + QString::number(value.size()).rightJustified(2, u'0') + value;
}

// A mobile number goes as 0066 and its nine digits after the leading 0.
QString proxyOf(const PromptPayReceiver &receiver)
{
    switch (receiver.kind) {
    case PromptPayReceiver::Kind::Mobile:
        // 0812345678 becomes the value 0066812345678, so the field reads 01130066812345678.
        return field(u"01"_s, u"0066"_s + receiver.digits.mid(1));
    case PromptPayReceiver::Kind::NationalId:
        return field(u"02"_s, receiver.digits);
    case PromptPayReceiver::Kind::EWallet:
    case PromptPayReceiver::Kind::Biller:
        break;
    }
    return field(u"03"_s, receiver.digits);
}

QString amountText(qint64 satang)
{
    // Example: 12345 satang gives "123.45", and 5 gives "0.05".
    return QString::number(satang / 100) + u'.' + QString::number(satang % 100).rightJustified(2, u'0');
}

bool fitsReference(const QString &reference)
{
    // The pattern holds the same 20 as MaxReference. One character is the minimum, so an empty
    // reference 1 fails.
    static const QRegularExpression capitalsAndDigits(u"^[A-Z0-9]{1,20}$"_s);
    return capitalsAndDigits.match(reference).hasMatch();
}

std::optional<QString> referenceProblem(const PaymentRequest &request)
{
    if (request.receiver.kind != PromptPayReceiver::Kind::Biller)
        return std::nullopt;
    if (!fitsReference(request.reference1))
        return u"เลขอ้างอิง 1 ต้องเป็นตัวอักษร A-Z หรือตัวเลข 1 ถึง %1 ตัว (reference 1: 1 to %1 capital letters and digits)"_s
            .arg(MaxReference);
    if (!request.reference2.isEmpty() && !fitsReference(request.reference2))
        return u"เลขอ้างอิง 2 ต้องเป็นตัวอักษร A-Z หรือตัวเลขไม่เกิน %1 ตัว (reference 2: up to %1 capital letters and digits)"_s
            .arg(MaxReference);
    return std::nullopt;
}

std::optional<QString> amountProblem(const std::optional<qint64> &satang)
{
    if (!satang)
        return std::nullopt;
    if (*satang <= 0)
        return u"ยอดเงินต้องมากกว่า 0.00 บาท (the amount must be more than 0.00)"_s;
    // 9999999999.99 is 13 characters and passes; 99999999999.99 is 14 and is refused.
    if (amountText(*satang).size() > MaxAmountText)
        return u"ยอดเงินมากเกินกว่าที่ QR รับได้ (the amount is too large for a QR code)"_s;
    return std::nullopt;
}

QString merchantAccount(const PaymentRequest &request)
{
    if (request.receiver.kind != PromptPayReceiver::Kind::Biller)
        return field(u"29"_s, field(u"00"_s, PromptPayAid) + proxyOf(request.receiver));
    // A biller's account carries its own digits under 01 and the references under 02 and 03. Field
    // 03 is left out when reference 2 is empty.
    QString account = field(u"00"_s, BillPaymentAid) + field(u"01"_s, request.receiver.digits)
                      + field(u"02"_s, request.reference1);
    if (!request.reference2.isEmpty())
        account += field(u"03"_s, request.reference2);
    return field(u"30"_s, account);
}

// Tag 29 codes carry the country before the currency and tag 30 codes go in tag order, as the
// common PromptPay generators and the banks' own bill-payment codes lay them out.
QString countryCurrencyAmount(const PaymentRequest &request)
{
    const QString amount = request.satang ? field(u"54"_s, amountText(*request.satang)) : QString();
    if (request.receiver.kind == PromptPayReceiver::Kind::Biller)
        return field(u"53"_s, ThaiBaht) + amount + field(u"58"_s, Thailand);
    return field(u"58"_s, Thailand) + field(u"53"_s, ThaiBaht) + amount;
}

} // namespace

namespace ThaiQrPayload {

std::optional<QString> build(const PaymentRequest &request, QString *error)
{
    if (const std::optional<QString> problem = amountProblem(request.satang)) {
        *error = *problem;
        return std::nullopt;
    }
    if (const std::optional<QString> problem = referenceProblem(request)) {
        *error = *problem;
        return std::nullopt;
    }
    // Point of initiation 11 is a code for any number of payments, 12 one for this amount.
    const QString initiation = field(u"01"_s, request.satang ? u"12"_s : u"11"_s);
    const QString body = field(u"00"_s, u"01"_s) + initiation + merchantAccount(request)
                         + countryCurrencyAmount(request) + CrcTagAndLength;
    return body + Crc16Ccitt::hexText(body.toLatin1());
}

qint64 satangOf(const Money &amount)
{
    // The rounded, scaled value divided by Scale/100 counts hundredths, so 12.34 becomes 1234.
    return amount.rounded(2).scaled() / (Money::Scale / 100);
}

std::optional<qint64> satangFromText(const QString &text)
{
    // Allows surrounding blanks, a minus sign and up to two decimals. "12.5" passes, while "1,000"
    // and "12.345" give nullopt. A negative value passes here and is refused later by build.
    static const QRegularExpression plainAmount(u"^\\s*-?\\d+(\\.\\d{1,2})?\\s*$"_s);
    if (!plainAmount.match(text).hasMatch())
        return std::nullopt;
    const std::optional<Money> amount = Money::fromString(text);
    if (!amount || amount->overflowed())
        return std::nullopt;
    return satangOf(*amount);
}

QString referenceFrom(const QString &documentNumber)
{
    QString reference;
    for (const QChar c : documentNumber) {
        const QChar upper = c.toUpper();
        // "iv-0012/a" becomes "IV0012A". The result is not cut to 20 characters, so a biller build
        // rejects a longer one as reference 1.
        if ((upper >= u'A' && upper <= u'Z') || (upper >= u'0' && upper <= u'9'))
            reference.append(upper);
    }
    return reference;
}

bool checksumHolds(const QString &payload)
{
    // The four characters before the checksum must be the CRC tag and length. The checksum covers
    // everything up to and including them, and lower-case hex in the payload is accepted.
    if (payload.size() < 8 || QStringView(payload).sliced(payload.size() - 8, 4) != CrcTagAndLength)
        return false;
    const QString body = payload.left(payload.size() - 4);
    return Crc16Ccitt::hexText(body.toLatin1()) == payload.right(4).toUpper();
}

} // namespace ThaiQrPayload
