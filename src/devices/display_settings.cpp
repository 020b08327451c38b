/*
 * Loads and saves the pole display's choices under fixed keys in the properties section. The port
 * goes through SerialPortSettings with PortKeys, and enums are stored as their int values. The
 * switched-on flag is written only through storeSwitchedOn(), not by save().
 */
#include "devices/display_settings.h"

#include "core/settings_store.h"

using namespace Qt::StringLiterals;

namespace {

const QString ItemFieldKey = u"ItemDSP"_s;
const QString CommandSetKey = u"cCommand"_s;
const QString ThankKey = u"DSPThank"_s;
const QString StandbyKey = u"DSPStand"_s;
const QString SwitchedOnKey = u"ShowDSP"_s;

void replaceUnlessEmpty(QString &current, const QString &boxText)
{
    // A blank box keeps the current text; otherwise the trimmed text replaces it. Example: "
    // Thank you  " becomes "Thank you", while "   " changes nothing.
    const QString text = boxText.trimmed();
    if (!text.isEmpty())
        current = text;
}

} // namespace

DisplaySettings DisplaySettings::load(const SettingsStore &store)
{
    const QString &section = SettingsStore::PropertiesSection;
    DisplaySettings settings;
    settings.port = SerialPortSettings::load(store, PortKeys, DefaultPort);
    // Only a stored 1 changes the field; any other value keeps the member's default.
    if (store.number(section, ItemFieldKey, 0) == 1)
        settings.itemField = DisplayItemField::ProductName;
    if (store.number(section, CommandSetKey, 0) == 1)
        settings.commandSet = DisplayCommandSet::Epson;
    settings.thankText = store.text(section, ThankKey, DefaultThankText);
    settings.standbyText = store.text(section, StandbyKey, DefaultStandbyText);
    // Any non-zero value counts as switched on.
    settings.switchedOn = store.number(section, SwitchedOnKey, 0) != 0;
    return settings;
}

void DisplaySettings::save(SettingsStore &store) const
{
    const QString &section = SettingsStore::PropertiesSection;
    // save() leaves the switched-on flag alone, so OK in the settings window does not change it.
    port.save(store, PortKeys);
    store.setNumber(section, ItemFieldKey, int(itemField));
    store.setNumber(section, CommandSetKey, int(commandSet));
    store.setText(section, ThankKey, thankText);
    store.setText(section, StandbyKey, standbyText);
}

void DisplaySettings::storeSwitchedOn(SettingsStore &store, bool on)
{
    store.setFlag(SettingsStore::PropertiesSection, SwitchedOnKey, on);
}

void DisplaySettings::takeThankText(const QString &boxText)
{
    replaceUnlessEmpty(thankText, boxText);
}

void DisplaySettings::takeStandbyText(const QString &boxText)
{
    replaceUnlessEmpty(standbyText, boxText);
}
