/*
 * Builds the frame that the device settings dialogs share: a tab holding the serial port panel, a
 * vertical area that subclasses fill with their own controls, and a right-aligned OK and Cancel
 * row. OK goes through accept, which asks the subclass's commitChoice and closes only on true.
 * Cancel closes without reading anything.
 */
#include "devices/ui/device_settings_window.h"

#include "devices/ui/serial_port_panel.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

DeviceSettingsWindow::DeviceSettingsWindow(const QString &objectName, const QString &caption,
                                           const SerialPortSettings &port, QWidget *parent)
    : QDialog(parent)
    , m_portPanel(new SerialPortPanel(this))
    , m_deviceArea(new QVBoxLayout)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    auto *layout = new QVBoxLayout(this);
    auto *tabs = new QTabWidget(this);
    tabs->setObjectName(u"tabSettings"_s);
    tabs->addTab(m_portPanel, u"Settings"_s);
    m_portPanel->showSettings(port);
    layout->addWidget(tabs);
    layout->addLayout(m_deviceArea);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto *ok = new QPushButton(u"OK"_s, this);
    ok->setObjectName(u"cmdOK"_s);
    // OK is the default button, so pressing Enter in a text box presses OK.
    ok->setDefault(true);
    auto *cancel = new QPushButton(u"Cancel"_s, this);
    cancel->setObjectName(u"cmdCancel"_s);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &DeviceSettingsWindow::accept);
    connect(cancel, &QPushButton::clicked, this, &DeviceSettingsWindow::reject);
}

void DeviceSettingsWindow::accept()
{
    if (commitChoice())
        QDialog::accept();
}

QLineEdit *DeviceSettingsWindow::addTextBox(const QString &name, const QString &label, const QString &text,
                                           int maxLength)
{
    auto *box = new QLineEdit(this);
    box->setObjectName(name);
    box->setMaxLength(maxLength);
    box->setToolTip(u"ไม่เกิน 15 ตัว"_s);
    box->setText(text);
    // The cursor goes to the start so that the beginning of a long text is what shows.
    box->setCursorPosition(0);
    // The box is wide enough for maxLength average characters plus two. For example, maxLength 15
    // and an average width of 7 pixels give 7 × 17 = 119 pixels.
    box->setMinimumWidth(box->fontMetrics().averageCharWidth() * (maxLength + 2));
    auto *row = new QFormLayout;
    row->addRow(label, box);
    m_deviceArea->addLayout(row);
    return box;
}
