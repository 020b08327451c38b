/*
 * Shows the change or card-payment notice in a modeless tool window that remembers where it was
 * left. showNotice fills the big total and three label/amount rows from a ChangeNotice, then shows
 * the window and places it. placement converts the kept twips place into pixels, and for cash
 * notices it moves the window to the bottom-right corner when the kept place lies near the top
 * left. Each resize while visible places the window again, and each hide writes its position back
 * in twips under gLeft and gTop, which the next placement reads.
 */
#include "till/ui/change_window.h"

#include "core/settings_store.h"
#include "widgets/twips.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The number of label/amount rows; m_labels and m_amounts are indexed 0..2.
constexpr int Rows = 3;
// Kept places nearer the top left than these (twips) put a cash notice at the bottom right.
constexpr int LeftmostKeptPlace = 120;
constexpr int TopmostKeptPlace = 240;
// Font sizes of the big total: the cash notice (sign 0) uses the larger size, card and transfer
// notices the smaller one.
constexpr int CashTotalPoints = 44;
constexpr int BankTotalPoints = 34;

} // namespace

ChangeWindow::ChangeWindow(SettingsStore &settings, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_settings(settings)
{
    setObjectName(u"frmChange2"_s);
    setWindowTitle(u"เงินทอน Change"_s);
    // Modeless, so the sales screen stays usable while the notice is open.
    setModal(false);

    m_total = new QLabel(this);
    m_total->setObjectName(u"lblTotal"_s);
    m_total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto *rows = new QGridLayout;
    for (int row = 0; row < Rows; ++row) {
        auto *label = new QLabel(this);
        label->setObjectName(u"lbl"_s + QString::number(row));
        auto *amount = new QLabel(this);
        amount->setObjectName(u"LblAmt"_s + QString::number(row));
        amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        rows->addWidget(label, row, 0);
        rows->addWidget(amount, row, 1);
        m_labels << label;
        m_amounts << amount;
    }
    auto *ok = new QPushButton(u"OK ตกลง"_s, this);
    ok->setObjectName(u"cmdOK"_s);
    ok->setToolTip(u"คลิกเพื่อปิด Click to Close"_s);
    // OK only closes the window; the hide that follows stores its position in hideEvent.
    connect(ok, &QPushButton::clicked, this, &ChangeWindow::close);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_total);
    layout->addLayout(rows);
    layout->addWidget(ok, 0, Qt::AlignRight);
}

void ChangeWindow::showNotice(const ChangeNotice &notice, int totalsHeight)
{
    setWindowTitle(notice.caption);
    QFont big = m_total->font();
    big.setPointSize(notice.sign == 0 ? CashTotalPoints : BankTotalPoints);
    m_total->setFont(big);
    m_total->setText(notice.bigTotal);
    for (int row = 0; row < Rows; ++row) {
        // value(row) gives an empty string for rows the notice lacks, so a notice with fewer than
        // three rows clears the rest.
        m_labels[row]->setText(notice.labels.value(row));
        m_amounts[row]->setText(notice.amounts.value(row));
    }
    // The notice and height are kept because resizeEvent places the window again later without
    // them.
    m_notice = notice;
    m_totalsHeight = totalsHeight;
    // The size is settled before showing, and the window is placed after it is shown, so
    // frameGeometry includes the window frame.
    adjustSize();
    show();
    placeOnScreen();
    raise();
}

QPoint ChangeWindow::placement(const ChangeNotice &notice, QPoint popupTwips, QSize screen, QSize window,
                               int totalsHeight)
{
    QPoint place(Twips::toPixels(popupTwips.x()), Twips::toPixels(popupTwips.y()));
    // Example: a cash notice kept at (100, 3000) twips has x 100 < 120, so it goes to screen width
    // − window width; y 3000 ≥ 240 keeps the converted y. Card notices keep the converted place,
    // only clamped.
    if (notice.sign == 0 && popupTwips.x() < LeftmostKeptPlace)
        place.setX(screen.width() - window.width());
    if (notice.sign == 0 && popupTwips.y() < TopmostKeptPlace)
        place.setY(screen.height() - (window.height() + totalsHeight));
    // a place kept for a smaller window or screen must not hide part of the amounts
    place.setX(std::min(place.x(), screen.width() - window.width()));
    // Example: on a screen 1024 pixels high with a 300-pixel window, y is capped at 724; the clamp
    // only lowers values, it never raises them.
    place.setY(std::min(place.y(), screen.height() - window.height()));
    return place;
}

// The window may still grow as it is first shown; it is placed again at its final size,
// so that it stands whole at the screen's edge.
void ChangeWindow::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // Only while visible; before the first show, showNotice does the placing.
    if (isVisible())
        placeOnScreen();
}

void ChangeWindow::placeOnScreen()
{
    const QPoint kept(m_settings.number(SettingsStore::SettingsSection, LeftKey),
                      m_settings.number(SettingsStore::SettingsSection, TopKey));
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize screenSize = screen ? screen->availableSize() : QSize();
    // The frame size includes the title bar, so the whole window fits inside the screen's
    // available area.
    move(placement(m_notice, kept, screenSize, frameGeometry().size(), m_totalsHeight));
}

void ChangeWindow::keyPressEvent(QKeyEvent *event)
{
    // F1 closes the window just as OK does.
    if (event->key() == Qt::Key_F1) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ChangeWindow::hideEvent(QHideEvent *event)
{
    // The position is stored in twips on every hide, so the next showNotice starts from where the
    // window was left.
    m_settings.setNumber(SettingsStore::SettingsSection, LeftKey, Twips::fromPixels(pos().x()));
    m_settings.setNumber(SettingsStore::SettingsSection, TopKey, Twips::fromPixels(pos().y()));
    QDialog::hideEvent(event);
}
