#pragma once

#include <QString>

#include <array>

// One row of the employee register as the register window edits it. The password itself
// never leaves the database: only whether one is set.
struct EmployeeRecord
{
    static constexpr int FlagCount = 10;

    qint64 id = 0;
    QString name;
    QString position;
    QString birthDate;
    QString inDate;
    QString address;
    QString subDistrict;
    QString provinceName;
    QString postalCode;
    QString homePhone;
    QString photo;
    QString notes;
    int right = 0;
    // In the order of PermissionFlags::all().
    std::array<bool, FlagCount> flags{};
    bool passwordSet = false;

    friend bool operator==(const EmployeeRecord &, const EmployeeRecord &) = default;
};
