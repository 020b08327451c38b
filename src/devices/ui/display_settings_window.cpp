/*
 * Builds the display settings dialog on the shared frame: two option frames side by side for the
 * item field and the command set, then the thank-you and stand-by text boxes. Option clicks leave
 * the window at once as signals. Everything else is read only when OK calls commitChoice, which
 * fills m_chosen and passes it to the commit.
 */
#include "devices/ui/display_settings_window.h"

#include "devices/ui/option_frame.h"
#include "devices/ui/serial_port_panel.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

DisplaySettingsWindow::DisplaySettingsWindow(const DisplaySettings &current, QWidget *parent)
    : DeviceSettingsWindow(u"frmDisplay23T"_s, u"กำหนดคุณสมบัติ Customer Display"_s, current.port, parent)
    , m_chosen(current)
{
    m_itemField = new OptionFrame(u"ต้องการแสดง เมือปฎิบัติการขาย"_s, u"optItem"_s,
                                  {u"รหัสสินค้า"_s, u"ชื่อสินค้า"_s}, this);
    // Option numbers are cast to and from the enum values, so the caption order must follow the
    // enum order.
    m_itemField->check(int(current.itemField));
    connect(m_itemField, &OptionFrame::clicked, this,
            [this](int index) { Q_EMIT itemFieldClicked(DisplayItemField(index)); });

    m_commandSet = new OptionFrame(u"Command Type Select"_s, u"optCom"_s,
                                   {u"0. Default Factory"_s, u"1. Epson Mode"_s}, this);
    m_commandSet->check(int(current.commandSet));
    auto *choices = new QHBoxLayout;
    choices->addWidget(m_itemField);
    choices->addWidget(m_commandSet);
    deviceArea().addLayout(choices);
    connect(m_commandSet, &OptionFrame::clicked, this,
            [this](int index) { Q_EMIT commandSetClicked(DisplayCommandSet(index)); });

    m_thankText = addTextBox(u"txtDSP_1"_s, u"ข้อความกล่าวขอบคุณ"_s, current.thankText, DisplaySettings::MaxTextLength);
    m_standbyText = addTextBox(u"txtDSP_2"_s, u"ข้อความ Stand by"_s, current.standbyText,
                               DisplaySettings::MaxTextLength);
}

bool DisplaySettingsWindow::commitChoice()
{
    // The trimmed text is written back into the box, so a refused commit leaves the window showing
    // what was handed on.
    m_thankText->setText(m_thankText->text().trimmed());
    m_standbyText->setText(m_standbyText->text().trimmed());
    m_chosen.port = portPanel().chosenSettings();
    m_chosen.itemField = DisplayItemField(m_itemField->checkedIndex());
    m_chosen.commandSet = DisplayCommandSet(m_commandSet->checkedIndex());
    m_chosen.takeThankText(m_thankText->text());
    m_chosen.takeStandbyText(m_standbyText->text());
    // With no commit set, OK closes the window and chosen() holds the choice.
    return !m_commit || m_commit(m_chosen);
}
