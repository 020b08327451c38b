/*
 * Builds the PromptPay charge for the bill on screen. forBill first checks that the shop has a
 * receiving id, then that offeredFor accepts the bill's net amount. Only then does it have
 * ThaiQrPayload build the payload from the receiver, the amount in satang and a reference made
 * from the bill number.
 */
#include "till/promptpay_charge.h"

#include "promptpay/thai_qr_payload.h"
#include "till/bill_header.h"

using namespace Qt::StringLiterals;

bool PromptPayCharge::offeredFor(const Money &netAmount)
{
    // An overflowed amount is refused before any conversion, so only a real sum of at least one
    // satang is offered.
    return !netAmount.overflowed() && ThaiQrPayload::satangOf(netAmount) > 0;
}

std::optional<PromptPayCharge> PromptPayCharge::forBill(const std::optional<PromptPayReceiver> &receiver,
                                                        const BillHeader &bill, QString *error)
{
    if (!receiver) {
        *error = u"ยังไม่ได้กำหนดรหัสพร้อมเพย์ของร้าน (the shop has no PromptPay id set)"_s;
        return std::nullopt;
    }
    if (!offeredFor(bill.netAmount)) {
        *error = u"บิลยอด 0.00 บาทหรือติดลบ ไม่มี QR ให้สแกน (no QR code for a bill of 0.00 or less)"_s;
        return std::nullopt;
    }
    const qint64 satang = ThaiQrPayload::satangOf(bill.netAmount);
    // Bill payment reports the bill number back as reference 1.
    const QString reference = ThaiQrPayload::referenceFrom(QString::number(bill.refferenceId));
    const std::optional<QString> payload = ThaiQrPayload::build({*receiver, satang, reference, {}}, error);
    // A failed build has already left its own reason in *error.
    if (!payload)
        return std::nullopt;
    return PromptPayCharge{*payload, satang, PromptPayReceivers::displayText(*receiver)};
}
