/*
 * Builds the drawer settings dialog: the shared port frame plus one box for the characters that
 * open the drawer. OK reads both into m_chosen and passes it to the commit.
 */
#include "devices/ui/drawer_settings_window.h"

#include "devices/ui/serial_port_panel.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

DrawerSettingsWindow::DrawerSettingsWindow(const DrawerSettings &current, QWidget *parent)
    : DeviceSettingsWindow(u"frmDrawer23T"_s, u"กำหนดคุณสมบัติลิ้นชัก"_s, current.port, parent)
    , m_chosen(current)
    , m_controlText(addTextBox(u"txtControl"_s, u"รหัสอักษรเปิดลิ้นชัก"_s, current.controlText,
                               DrawerSettings::MaxControlLength))
{
}

bool DrawerSettingsWindow::commitChoice()
{
    m_chosen.port = portPanel().chosenSettings();
    m_chosen.takeControlText(m_controlText->text());
    return !m_commit || m_commit(m_chosen);
}
