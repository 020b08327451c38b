#pragma once

#include "till/customer_screen_content.h"

#include <QImage>
#include <QWidget>

class QLabel;
class QListWidget;
class QScreen;
class QStackedWidget;

// The customer-facing screen on a second monitor: the shop's name and logo, the bill's lines
// as they are entered, the total, the PromptPay code while it is asked for, and a thank-you
// with the change after payment. It never takes the keyboard focus from the till.
class CustomerScreen : public QWidget
{
    Q_OBJECT

public:
    // A window of its own even with a parent (the sales screen, which owns it).
    CustomerScreen(const QString &shopName, const QImage &logo, QWidget *parent = nullptr);

    // Full screen on `screen`, shown without being activated.
    void showOn(QScreen *screen);

    void showBill(const QList<CustomerScreenLine> &lines, const QString &total);
    // The code with the amount it asks for; a null image takes it down again.
    void showCode(const QImage &code, const QString &amount);
    void showThanks(const QString &change);

    // What is on show, for the till's tests.
    bool showsCode() const;
    const QImage &code() const { return m_code; }
    QString totalText() const;
    int lineCount() const;

private:
    QLabel *m_total = nullptr;
    QListWidget *m_lines = nullptr;
    QStackedWidget *m_pages = nullptr;
    QLabel *m_codeLabel = nullptr;
    QLabel *m_codeAmount = nullptr;
    QLabel *m_thanks = nullptr;
    QImage m_code;
};
