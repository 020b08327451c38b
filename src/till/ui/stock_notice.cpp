/*
 * Shows a non-modal notice of a stock shortage, with its stock, reorder point and quantity to
 * sell, and lets the user dismiss it while selling goes on. On first showing it is placed at the
 * position kept in the settings as gLeft and gTop in twips; closing a visible notice stores its
 * position again. showShortage can be called while the notice is already up and then only
 * refreshes the texts.
 */
#include "till/ui/stock_notice.h"

#include "core/settings_store.h"
#include "widgets/twips.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// The value uses QString::number's default formatting, then two spaces and the units: 12.5 with
// "pcs" gives "12.5  pcs".
QString amountText(double value, const QString &units)
{
    return QString::number(value) + u"  "_s + units;
}

} // namespace

StockNoticeWindow::StockNoticeWindow(SettingsStore &settings, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_settings(settings)
    , m_heading(new QLabel(this))
    , m_stock(new QLabel(this))
    , m_minimum(new QLabel(this))
    , m_quantity(new QLabel(this))
{
    setObjectName(u"frmStatus"_s);
    // Non-modal, so the sales screen keeps taking input while the notice is open.
    setModal(false);
    m_heading->setObjectName(u"lbl3"_s);
    auto *grid = new QGridLayout(this);
    grid->addWidget(m_heading, 0, 0, 1, 2);
    grid->addWidget(new QLabel(u"1. สินค้าคงเหลือ ..........."_s, this), 1, 0);
    grid->addWidget(m_stock, 1, 1);
    grid->addWidget(new QLabel(u"2. จุดสั่งซื้อ ..................."_s, this), 2, 0);
    grid->addWidget(m_minimum, 2, 1);
    grid->addWidget(new QLabel(u"3. จะขาย ......................."_s, this), 3, 0);
    grid->addWidget(m_quantity, 3, 1);
    grid->addWidget(new QLabel(u"นี้เป็นเพียงการแจ้งให้ทราบ เท่านั้น"_s, this), 4, 0, 1, 2);
    grid->addWidget(new QLabel(u"** การตัดสินใจเป็นของท่าน **"_s, this), 5, 0, 1, 2);
    auto *ok = new QPushButton(u"OK ตกลง"_s, this);
    connect(ok, &QPushButton::clicked, this, &QDialog::close);
    grid->addWidget(ok, 6, 1);
}

void StockNoticeWindow::showShortage(const StockShortage &shortage)
{
    setWindowTitle(shortage.caption());
    m_heading->setText(shortage.heading());
    m_stock->setText(amountText(shortage.stock, shortage.units));
    m_minimum->setText(amountText(shortage.minimum, shortage.units));
    m_quantity->setText(amountText(shortage.quantity, shortage.units));
    // The stock figure turns dark red when the product is out of stock and dark blue otherwise.
    m_stock->setStyleSheet(shortage.outOfStock() ? u"color: darkred;"_s : u"color: darkblue;"_s);
    // Only a hidden notice is moved, so one the user has dragged elsewhere stays there when later
    // shortages refresh it.
    if (!isVisible())
        moveToKeptPlace();
    show();
}

void StockNoticeWindow::moveToKeptPlace()
{
    // -1 stands for a key that was never stored.
    const int left = m_settings.number(SettingsStore::SettingsSection, LeftKey, -1);
    const int top = m_settings.number(SettingsStore::SettingsSection, TopKey, -1);
    // never left anywhere yet: the window system places it
    if (left < 0 || top < 0)
        return;
    // The kept twips are turned into pixels here, and closeEvent stores them in the same unit.
    move(Twips::toPixels(left), Twips::toPixels(top));
}

void StockNoticeWindow::closeEvent(QCloseEvent *event)
{
    // the sales screen closes the notice at every code entry, shown or not
    if (isVisible()) {
        // Pixels are converted back to twips, the unit moveToKeptPlace reads.
        m_settings.setNumber(SettingsStore::SettingsSection, LeftKey, Twips::fromPixels(pos().x()));
        m_settings.setNumber(SettingsStore::SettingsSection, TopKey, Twips::fromPixels(pos().y()));
    }
    QDialog::closeEvent(event);
}

// Returns the heading last set by showShortage.
QString StockNoticeWindow::heading() const
{
    return m_heading->text();
}
