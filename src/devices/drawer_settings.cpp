/*
 * Reads and writes the cash drawer's stored choices: the port through SerialPortSettings under the
 * drawer's keys, and the mode and control text in the settings section. load falls back to a
 * default field by field. save writes the port and the text but not the mode, which storeMode
 * writes alone when the menu changes it.
 */
#include "devices/drawer_settings.h"

#include "core/settings_store.h"

using namespace Qt::StringLiterals;

namespace {

const QString ModeKey = u"OpenDrawer"_s;
const QString ControlKey = u"DrawControl"_s;

bool isValidMode(int mode)
{
    return mode >= int(DrawerMode::DoNotOpen) && mode <= int(DrawerMode::PrinterViaForm);
}

} // namespace

DrawerSettings DrawerSettings::load(const SettingsStore &store)
{
    const QString &section = SettingsStore::SettingsSection;
    DrawerSettings settings;
    settings.port = SerialPortSettings::load(store, PortKeys, DefaultPort);
    // A stored mode outside 1..4, such as 0 or 7, keeps the default OpenOnPayment (2).
    const int mode = store.number(section, ModeKey, int(DrawerMode::OpenOnPayment));
    if (isValidMode(mode))
        settings.mode = DrawerMode(mode);
    settings.controlText = store.text(section, ControlKey, DefaultControlText);
    return settings;
}

void DrawerSettings::save(SettingsStore &store) const
{
    port.save(store, PortKeys);
    store.setText(SettingsStore::SettingsSection, ControlKey, controlText);
}

void DrawerSettings::storeMode(SettingsStore &store, DrawerMode mode)
{
    store.setNumber(SettingsStore::SettingsSection, ModeKey, int(mode));
}

void DrawerSettings::takeControlText(const QString &boxText)
{
    // Trimming comes before the cut, so a 20-character entry keeps its first 15 characters. A box
    // holding only spaces trims to empty and keeps the previous text.
    const QString text = boxText.trimmed().left(MaxControlLength);
    if (!text.isEmpty())
        controlText = text;
}
