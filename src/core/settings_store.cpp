/*
 * Wraps a QSettings INI file so that every value is addressed as "section/key". All reads go
 * through text, and number, real and flag parse their types from that text. All writes go through
 * setText as strings, and sync flushes them and turns QSettings' status into a message. The public
 * constructor uses the per-user scope with the title as both organization and application; atFile
 * takes an explicit path through the private constructor.
 */
#include "core/settings_store.h"

using namespace Qt::StringLiterals;

SettingsStore::SettingsStore(const QString &appTitle)
    : m_settings(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, appTitle, appTitle))
{
}

SettingsStore::SettingsStore(std::unique_ptr<QSettings> settings)
    : m_settings(std::move(settings))
{
}

std::unique_ptr<SettingsStore> SettingsStore::atFile(const QString &iniPath)
{
    // make_unique cannot reach the private constructor, so the store is built with new.
    return std::unique_ptr<SettingsStore>(
        new SettingsStore(std::make_unique<QSettings>(iniPath, QSettings::IniFormat)));
}

QString SettingsStore::fullKey(const QString &section, const QString &key) const
{
    // ("Settings", "Tax") gives "Settings/Tax", which the INI file holds as key Tax under
    // [Settings].
    return section + u'/' + key;
}

bool SettingsStore::contains(const QString &section, const QString &key) const
{
    return m_settings->contains(fullKey(section, key));
}

QString SettingsStore::text(const QString &section, const QString &key, const QString &defaultValue) const
{
    const QVariant value = m_settings->value(fullKey(section, key));
    // A missing key gives an invalid QVariant and so the default. A key that is present but empty
    // gives an empty text, not the default.
    return value.isValid() ? value.toString() : defaultValue;
}

int SettingsStore::number(const QString &section, const QString &key, int defaultValue) const
{
    bool ok = false;
    // Trimming lets " 12 " read as 12. Empty text or "12a" fails, and the default is returned.
    const int value = text(section, key).trimmed().toInt(&ok);
    return ok ? value : defaultValue;
}

double SettingsStore::real(const QString &section, const QString &key, double defaultValue) const
{
    bool ok = false;
    const double value = text(section, key).trimmed().toDouble(&ok);
    return ok ? value : defaultValue;
}

bool SettingsStore::flag(const QString &section, const QString &key, bool defaultValue) const
{
    const QString value = text(section, key).trimmed();
    // Words are compared without case, so "True" and "TRUE" both read as true. Any integer is read
    // next: "2" gives true, "0" gives false, and "yes" gives the default.
    if (value.compare(u"true"_s, Qt::CaseInsensitive) == 0)
        return true;
    if (value.compare(u"false"_s, Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const int number = value.toInt(&ok);
    return ok ? number != 0 : defaultValue;
}

void SettingsStore::setText(const QString &section, const QString &key, const QString &value)
{
    m_settings->setValue(fullKey(section, key), value);
}

void SettingsStore::setNumber(const QString &section, const QString &key, int value)
{
    setText(section, key, QString::number(value));
}

void SettingsStore::setFlag(const QString &section, const QString &key, bool value)
{
    setText(section, key, value ? u"1"_s : u"0"_s);
}

bool SettingsStore::sync(QString *error)
{
    m_settings->sync();
    if (m_settings->status() == QSettings::NoError)
        return true;
    if (error)
        *error = m_settings->status() == QSettings::AccessError ? u"access denied: %1"_s.arg(fileName())
                                                                  : u"malformed settings file: %1"_s.arg(fileName());
    return false;
}
