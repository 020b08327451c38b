/*
 * Shows a dialog of ten buttons: nine price slots, with the ninth hidden, plus cancel. Each
 * caption shows a price from the array, with empty slots shown as 0.00. A click calls choose,
 * which either rejects on cancel or stores the index and price and accepts. An event filter on
 * every button colours the focused one.
 */
#include "till/ui/price_pick.h"

#include "core/number_format.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Counts nine price slots; the last one, index 8, is built but hidden.
constexpr int PriceButtons = 9;
constexpr int CancelButton = 9;

} // namespace

PricePickDialog::PricePickDialog(const QString &code, const QString &name,
                                 const std::array<std::optional<Money>, 8> &prices, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"frmPricePick"_s);
    setWindowTitle(u"["_s + code + u"] "_s + name);
    auto *frame = new QGroupBox(u"กำหนดราคาสินค้า"_s, this);
    auto *grid = new QGridLayout(frame);
    for (int index = 0; index <= CancelButton; ++index) {
        // Index 8 lies past the eight-price array and index 9 is cancel, so both get a zero price.
        const Money price = index < int(prices.size()) ? prices.at(size_t(index)).value_or(Money()) : Money();
        const QString caption = index == CancelButton
                                    ? u"ยกเลิก  CANCEL"_s
                                    : u"ราคา #%1\n%2"_s.arg(index + 1).arg(NumberFormat::withPattern(price, u"##,##0.00"_s));
        auto *button = new QPushButton(caption, frame);
        button->setObjectName(u"cmdPrice%1"_s.arg(index));
        button->installEventFilter(this);
        connect(button, &QPushButton::clicked, this, [this, index] { choose(index); });
        // five on the left, four on the right, cancel below
        if (index == CancelButton)
            grid->addWidget(button, 5, 0, 1, 2);
        else
            grid->addWidget(button, index % 5, index / 5);
        // Only the ninth price slot is hidden; cancel and the eight prices stay visible.
        button->setVisible(index != PriceButtons - 1);
        m_buttons << button;
        // the price chosen is the one on the button, two decimals
        m_prices << Money::fromString(NumberFormat::withPattern(price, u"0.00"_s)).value_or(Money());
    }
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame);
}

bool PricePickDialog::eventFilter(QObject *watched, QEvent *event)
{
    // the focused button is orange, the others light grey
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        // qobject_cast skips any watched object that isn't a push button.
        auto *button = qobject_cast<QPushButton *>(watched);
        if (button)
            button->setStyleSheet(event->type() == QEvent::FocusIn ? u"background: orange;"_s
                                                                   : u"background: lightgrey;"_s);
    }
    return QDialog::eventFilter(watched, event);
}

void PricePickDialog::choose(int index)
{
    // Cancel leaves m_index at -1, so isChosen stays false.
    if (index == CancelButton) {
        reject();
        return;
    }
    m_index = index;
    // m_prices runs parallel to m_buttons, one entry per button index.
    m_price = m_prices.at(index);
    accept();
}
