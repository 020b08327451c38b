#pragma once

#include <QString>

#include <array>

// One permission flag of an employee: its Employees field and the caption of its box.
struct PermissionFlag
{
    QString field;
    QString caption;
};

namespace PermissionFlags {

// The ten flags in the order of their boxes 0 to 9.
const std::array<PermissionFlag, 10> &all();

} // namespace PermissionFlags
