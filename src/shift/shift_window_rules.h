#pragma once

#include "core/command_states.h"

// Which commands of the till's shift window are enabled, and whether the count's result shows.
namespace ShiftWindowRules {

enum class Command {
    OpenShift,    // "เปิดกะ": the float typed, when the till has no open shift
    CashIn,       // "นำเงินเข้า"
    CashOut,      // "นำเงินออก"
    XReading,     // "รายงาน X"
    CloseShift,   // "ปิดกะ (รายงาน Z)"
    ShiftList,    // "รายการกะ": the shifts by day, each login's own or, for a supervisor, all
    Exit,
    OverShort,    // the expected cash and over/short: shown only after the count (a blind count)
};

// What the rules look at.
struct State
{
    bool hasOpenShift = false;
    bool maySee = false;          // the login is the shift's cashier or a supervisor
    bool countEntered = false;    // the drawer has been counted, by pieces or as one total
    bool closedHere = false;      // the shift was closed in this window: its Z reading is on show
};

CommandStates<Command> rules(const State &state);

} // namespace ShiftWindowRules
