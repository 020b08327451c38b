#pragma once

#include "till/promptpay_charge.h"

#include <QDialog>
#include <QImage>

// The bill's PromptPay code shown large for the customer to scan, with the amount and the
// receiving id. The cashier presses "ได้รับเงินแล้ว" once the customer's app shows the transfer
// (accepted), or cancels back to the bill (rejected); the caller settles the bill.
class PromptPayDialog : public QDialog
{
    Q_OBJECT

public:
    // The buttons' object names, for the till's tests.
    static inline const QString ReceivedButton = QStringLiteral("cmdReceived");
    static inline const QString CancelButton = QStringLiteral("cmdCancel");

    explicit PromptPayDialog(const PromptPayCharge &charge, QWidget *parent = nullptr);

    // The code as drawn, one pixel a module scaled up: what the customer screen shows too.
    const QImage &code() const { return m_code; }

private:
    QImage m_code;
};
