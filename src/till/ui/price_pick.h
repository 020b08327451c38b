#pragma once

#include "core/money.h"

#include <QDialog>
#include <QList>

#include <array>
#include <optional>

class QPushButton;

// frmPricePick: the cashier chooses one of a product's eight prices for the current line.
class PricePickDialog : public QDialog
{
    Q_OBJECT

public:
    // An empty price shows as 0.00 and is chosen as 0.
    PricePickDialog(const QString &code, const QString &name, const std::array<std::optional<Money>, 8> &prices,
                    QWidget *parent = nullptr);

    // OK: a price button was pressed.
    bool isChosen() const { return m_index >= 0; }
    // gProductPrice: index of the pressed button, -1 when cancelled.
    int chosenIndex() const { return m_index; }
    Money chosenPrice() const { return m_price; }
    // cmdPrice(0..9); 9 is cancel.
    QPushButton *button(int index) const { return m_buttons.value(index); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void choose(int index);

    QList<QPushButton *> m_buttons;
    QList<Money> m_prices;
    int m_index = -1;
    Money m_price;
};
