/*
 * Reads and writes the display font as three keys in the settings section, falling back to the
 * struct's own defaults for keys not stored.
 */
#include "session/display_font.h"

#include "core/settings_store.h"

using namespace Qt::StringLiterals;

namespace {

const QString NameKey = u"FontName"_s;
const QString SizeKey = u"FontSize"_s;
const QString BoldKey = u"FontBold"_s;

} // namespace

DisplayFont DisplayFont::read(const SettingsStore &settings)
{
    // A default-constructed instance supplies the fallbacks, so the defaults live only in the
    // header.
    const DisplayFont defaults;
    const QString &section = SettingsStore::SettingsSection;
    // The braces follow the field order name, size, bold.
    return {settings.text(section, NameKey, defaults.name), settings.number(section, SizeKey, defaults.size),
            settings.flag(section, BoldKey, defaults.bold)};
}

void DisplayFont::write(SettingsStore &settings) const
{
    const QString &section = SettingsStore::SettingsSection;
    settings.setText(section, NameKey, name);
    settings.setNumber(section, SizeKey, size);
    settings.setFlag(section, BoldKey, bold);
}
