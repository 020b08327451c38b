/*
 * Builds the customer-facing window: a heading row with the logo and shop name, a stacked widget
 * with three pages (bill lines, payment code with its amount, thank-you with change), and a total
 * label under them. showBill refills the list and the total, showCode brings the code page forward
 * or takes it down again, and showThanks clears the code and shows the change. m_code holds the
 * image on show, so showsCode and code() can report it to the till's tests.
 */
#include "till/ui/customer_screen.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QScreen>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The values double as stacked-widget indexes; the pages are inserted in this order, so each one
// lands at its own value.
enum Page { BillPage, CodePage, ThanksPage };

constexpr int LogoHeight = 96;
constexpr int BigPointSize = 36;
constexpr int LinePointSize = 18;

// Bold, centred labels that never take focus, so no part of this window draws the keyboard away
// from the till.
QLabel *bigLabel(QWidget *parent, int pointSize = BigPointSize)
{
    auto *label = new QLabel(parent);
    QFont font = label->font();
    font.setPointSize(pointSize);
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setFocusPolicy(Qt::NoFocus);
    return label;
}

} // namespace

CustomerScreen::CustomerScreen(const QString &shopName, const QImage &logo, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowDoesNotAcceptFocus | Qt::FramelessWindowHint)
{
    setObjectName(u"CustomerScreen"_s);
    // Shown without being activated, so showing it leaves the till's window active.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setWindowTitle(shopName);

    auto *layout = new QVBoxLayout(this);
    auto *heading = new QHBoxLayout;
    // A null logo leaves the heading with the shop name alone; otherwise the logo is scaled to 96
    // pixels high, keeping its proportions.
    if (!logo.isNull()) {
        auto *logoLabel = new QLabel(this);
        logoLabel->setPixmap(QPixmap::fromImage(logo.scaledToHeight(LogoHeight, Qt::SmoothTransformation)));
        heading->addWidget(logoLabel);
    }
    QLabel *name = bigLabel(this);
    name->setText(shopName);
    // A stretch of 1 gives the name all the width the logo leaves.
    heading->addWidget(name, 1);
    layout->addLayout(heading);

    m_pages = new QStackedWidget(this);
    m_lines = new QListWidget(m_pages);
    m_lines->setFocusPolicy(Qt::NoFocus);
    QFont lineFont = m_lines->font();
    lineFont.setPointSize(LinePointSize);
    m_lines->setFont(lineFont);
    m_pages->insertWidget(BillPage, m_lines);

    auto *codePage = new QWidget(m_pages);
    auto *codeLayout = new QVBoxLayout(codePage);
    m_codeAmount = bigLabel(codePage);
    m_codeLabel = bigLabel(codePage);
    QLabel *scan = bigLabel(codePage, LinePointSize);
    scan->setText(u"สแกนเพื่อชำระด้วย PromptPay / Scan to pay"_s);
    codeLayout->addWidget(m_codeAmount);
    codeLayout->addWidget(m_codeLabel, 1);
    codeLayout->addWidget(scan);
    m_pages->insertWidget(CodePage, codePage);

    m_thanks = bigLabel(m_pages);
    m_pages->insertWidget(ThanksPage, m_thanks);
    layout->addWidget(m_pages, 1);

    m_total = bigLabel(this);
    layout->addWidget(m_total);
}

void CustomerScreen::showOn(QScreen *screen)
{
    // The window is moved to the given screen and sized to that screen's geometry before it goes
    // full screen.
    setScreen(screen);
    setGeometry(screen->geometry());
    showFullScreen();
}

void CustomerScreen::showBill(const QList<CustomerScreenLine> &lines, const QString &total)
{
    m_lines->clear();
    for (const CustomerScreenLine &line : lines)
        m_lines->addItem(line.name + u"   "_s + line.quantity + u"   "_s + line.amount);
    m_lines->scrollToBottom();
    m_total->setText(u"รวม / TOTAL  "_s + total);
    // A bill update while the code is up leaves the code page in front; from the thank-you page it
    // returns to the bill.
    if (m_pages->currentIndex() != CodePage)
        m_pages->setCurrentIndex(BillPage);
}

void CustomerScreen::showCode(const QImage &code, const QString &amount)
{
    m_code = code;
    // A null image takes the code down: the pixmap is cleared and the bill page comes back; the
    // amount label keeps its old text out of sight.
    if (code.isNull()) {
        m_codeLabel->clear();
        m_pages->setCurrentIndex(BillPage);
        return;
    }
    m_codeAmount->setText(amount + u" บาท"_s);
    m_codeLabel->setPixmap(QPixmap::fromImage(code));
    m_pages->setCurrentIndex(CodePage);
}

void CustomerScreen::showThanks(const QString &change)
{
    // Clearing the image here keeps showsCode false after a payment.
    m_code = {};
    m_codeLabel->clear();
    m_thanks->setText(u"ขอบคุณที่ใช้บริการ / Thank you\n\nเงินทอน / Change  "_s + change);
    m_pages->setCurrentIndex(ThanksPage);
}

bool CustomerScreen::showsCode() const
{
    // True only while the code page is in front and an image is held.
    return m_pages->currentIndex() == CodePage && !m_code.isNull();
}

QString CustomerScreen::totalText() const
{
    return m_total->text();
}

int CustomerScreen::lineCount() const
{
    return m_lines->count();
}
