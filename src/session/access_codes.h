#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

class SettingsStore;

// The built-in codes of the program, each a setting (section "Settings") whose default
// is the code the program was shipped with.
struct AccessCodes
{
    static inline const QString MaintenanceCode1Key = QStringLiteral("MaintenanceCode1");
    static inline const QString MaintenanceCode2Key = QStringLiteral("MaintenanceCode2");
    static inline const QString DeleteAccessCodeKey = QStringLiteral("DeleteAccessCode");
    static inline const QString DatabasePasswordKey = QStringLiteral("DatabasePassword");
    static inline const QString UseDayCodeKey = QStringLiteral("UseDayCode");

    // Codes that log in at the exclusive level without an Employees row.
    QStringList maintenanceCodes = {QStringLiteral("wopsy472596"), QStringLiteral("vum36497")};
    // A password that lets the search windows delete rows (compared in lower case).
    QString deleteAccessCode = QStringLiteral("bulvar4kemitra");
    // The server password of the shop database; tried for a server shop only when the
    // settings hold it (databasePasswordSet), so no failed login is left on the server for nothing.
    QString databasePassword = QStringLiteral("quorvanble");
    bool databasePasswordSet = false;
    bool useDayCode = true;

    static AccessCodes fromSettings(const SettingsStore &settings);
    // The password to try before asking for one: empty unless the settings hold one.
    QString serverPasswordToTry() const { return databasePasswordSet ? databasePassword : QString(); }

    // The code of the day: the Thai date text's digits (ddmmyyyy, Buddhist year) in reverse
    // order followed by the ISO weekday number (Monday 1 .. Sunday 7).
    static QString dayCode(QDate date);

    bool isFixedMaintenanceCode(const QString &password) const;
    // A fixed code, or the day code of `today` while the day code is in use.
    bool isMaintenanceCode(const QString &password, QDate today) const;
    bool isDeleteAccessCode(const QString &password) const;
};
