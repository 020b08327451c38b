/*
 * Builds the program's access codes from the settings and decides whether a typed password is a
 * maintenance code or the record-delete code. fromSettings starts from the built-in defaults and
 * replaces each one the settings hold. The checks then read only the resulting struct, so they can
 * be called in any order. The day code is computed again from the given date on every check.
 */
#include "session/access_codes.h"

#include "core/settings_store.h"
#include "core/thai_dates.h"

#include <algorithm>

using namespace Qt::StringLiterals;

AccessCodes AccessCodes::fromSettings(const SettingsStore &settings)
{
    const QString section = SettingsStore::SettingsSection;
    AccessCodes codes;
    codes.maintenanceCodes = {settings.text(section, MaintenanceCode1Key, codes.maintenanceCodes.at(0)),
                              settings.text(section, MaintenanceCode2Key, codes.maintenanceCodes.at(1))};
    codes.deleteAccessCode = settings.text(section, DeleteAccessCodeKey, codes.deleteAccessCode);
    codes.databasePassword = settings.text(section, DatabasePasswordKey, codes.databasePassword);
    // The flag comes from whether the key exists, not from its value, so a stored empty password
    // still counts as set.
    codes.databasePasswordSet = settings.contains(section, DatabasePasswordKey);
    codes.useDayCode = settings.flag(section, UseDayCodeKey, codes.useDayCode);
    return codes;
}

QString AccessCodes::dayCode(QDate date)
{
    // For a text of "05/03/2567" the slashes go, giving "05032567", which is reversed to
    // "76523050" and then followed by the weekday digit.
    QString digits = ThaiDates::thaiDateText(date).remove(u'/');
    std::reverse(digits.begin(), digits.end());
    return digits + QString::number(date.dayOfWeek());
}

bool AccessCodes::isFixedMaintenanceCode(const QString &password) const
{
    // An empty password never matches, even when a code setting is empty.
    return !password.isEmpty() && maintenanceCodes.contains(password);
}

bool AccessCodes::isMaintenanceCode(const QString &password, QDate today) const
{
    return isFixedMaintenanceCode(password) || (useDayCode && !password.isEmpty() && password == dayCode(today));
}

bool AccessCodes::isDeleteAccessCode(const QString &password) const
{
    // Compared case-insensitively through toLower; an empty configured code matches nothing.
    return !deleteAccessCode.isEmpty() && password.toLower() == deleteAccessCode.toLower();
}
