#pragma once

#include <QtGlobal>

// Who may see and close which shift: a supervisor (right 1) or an exclusive login (right 3)
// every shift, any other employee only the shifts he opened.
struct ShiftViewer
{
    qint64 employeeId = 0;
    int right = 0;

    bool isSupervisor() const { return right == 1 || right == 3; }
    bool maySee(qint64 shiftEmployeeId) const { return isSupervisor() || shiftEmployeeId == employeeId; }
    // The cashier of the shift or a supervisor closes it.
    bool mayClose(qint64 shiftEmployeeId) const { return maySee(shiftEmployeeId); }
};
