/*
 * Shows a bill's PromptPay charge as a large QR code, with the amount in baht, the receiving id
 * and a hint line, for the customer to scan. The code image is drawn once in the constructor's
 * initialiser and kept in m_code. That lets the caller pass the same image to the customer screen
 * through code(). Accepting or rejecting only closes the dialog; the caller decides what either
 * outcome does to the bill.
 */
#include "till/ui/promptpay_dialog.h"

#include "core/money.h"
#include "core/number_format.h"
#include "promptpay/qr_image.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Large enough for a phone held at arm's length across the counter.
constexpr int PixelsPerModule = 8;
// Point size of the amount line, so the cashier and customer can read the figure from across the
// counter.
constexpr int AmountPointSize = 28;

QLabel *centredLabel(const QString &text, const QString &name, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

// The payload is turned into Latin-1 bytes for the QR renderer. Each module is drawn as a square
// of PixelsPerModule pixels.
PromptPayDialog::PromptPayDialog(const PromptPayCharge &charge, QWidget *parent)
    : QDialog(parent)
    , m_code(QrImage::render(charge.payload.toLatin1(), PixelsPerModule))
{
    setWindowTitle(u"PromptPay QR"_s);
    auto *layout = new QVBoxLayout(this);
    // charge.satang counts hundredths of a baht, so multiplying by Money::Scale / 100 moves it
    // into Money's scaled units. For example, 12,345 satang becomes 123.45 and shows as "123.45
    // บาท".
    const QString amount = NumberFormat::withPattern(Money::fromScaled(charge.satang * (Money::Scale / 100)),
                                                     u"##,##0.00"_s);
    QLabel *amountLabel = centredLabel(amount + u" บาท"_s, u"lblAmount"_s, this);
    QFont big = amountLabel->font();
    big.setPointSize(AmountPointSize);
    big.setBold(true);
    amountLabel->setFont(big);
    layout->addWidget(amountLabel);

    QLabel *codeLabel = centredLabel({}, u"lblCode"_s, this);
    codeLabel->setPixmap(QPixmap::fromImage(m_code));
    layout->addWidget(codeLabel);
    layout->addWidget(centredLabel(u"พร้อมเพย์ "_s + charge.receiverText, u"lblReceiver"_s, this));
    layout->addWidget(centredLabel(u"สแกนเพื่อชำระเงิน: กดได้รับเงินแล้ว เมื่อแอปของลูกค้าแสดงว่าโอนสำเร็จ"_s,
                                   u"lblHint"_s, this));

    auto *received = new QPushButton(u"ได้รับเงินแล้ว"_s, this);
    received->setObjectName(ReceivedButton);
    auto *cancel = new QPushButton(u"ยกเลิก"_s, this);
    cancel->setObjectName(CancelButton);
    // Enter must not confirm money that has not arrived: the cashier clicks on purpose.
    received->setAutoDefault(false);
    // Cancel takes Enter instead, so an accidental keypress backs out rather than settling the
    // bill.
    cancel->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(received);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(received, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}
