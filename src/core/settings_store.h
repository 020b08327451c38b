#pragma once

#include <QSettings>
#include <QString>

#include <memory>

// The per-user settings, addressed by section ("Settings" or "Properties") and key
// under the application title; every read names the default for a missing key.
class SettingsStore
{
public:
    static inline const QString SettingsSection = QStringLiteral("Settings");
    static inline const QString PropertiesSection = QStringLiteral("Properties");

    // The user's INI file named after the application title.
    explicit SettingsStore(const QString &appTitle);
    // A given INI file; for tests and for a portable install.
    static std::unique_ptr<SettingsStore> atFile(const QString &iniPath);

    QString text(const QString &section, const QString &key, const QString &defaultValue = {}) const;
    // A stored text that is not a number yields the default.
    int number(const QString &section, const QString &key, int defaultValue = 0) const;
    double real(const QString &section, const QString &key, double defaultValue = 0) const;
    // Stored as "1"/"0"; also reads "True"/"False" written by older versions.
    bool flag(const QString &section, const QString &key, bool defaultValue = false) const;

    // The key holds a value of its own (not only its default).
    bool contains(const QString &section, const QString &key) const;

    void setText(const QString &section, const QString &key, const QString &value);
    void setNumber(const QString &section, const QString &key, int value);
    void setFlag(const QString &section, const QString &key, bool value);

    // Writes pending changes to disk; false with the reason when that failed.
    bool sync(QString *error = nullptr);
    QString fileName() const { return m_settings->fileName(); }

private:
    explicit SettingsStore(std::unique_ptr<QSettings> settings);
    QString fullKey(const QString &section, const QString &key) const;

    std::unique_ptr<QSettings> m_settings;
};
