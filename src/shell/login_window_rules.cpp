/*
 * Turns the login window's mode and password length into the states of its commands.
 */
#include "shell/login_window_rules.h"

namespace LoginWindowRules {

namespace {

constexpr int StaffListShortest = 4;
constexpr int NumberEntryShortest = 3;

} // namespace

CommandStates<Command> rules(const State &state)
{
    CommandStates<Command> states;
    states.enable({Command::Cancel, Command::ChooseShop, Command::StaffList, Command::NumberEntry});
    // For example, a 3-character password enables OK after a number but not from the staff list.
    const int shortest = state.staffListMode ? StaffListShortest : NumberEntryShortest;
    states.enable(Command::Ok, state.passwordLength >= shortest);
    // StaffList and NumberEntry are always enabled. Only their visibility follows the mode.
    states.show(Command::StaffList, state.staffListMode);
    states.show(Command::NumberEntry, !state.staffListMode);
    return states;
}

} // namespace LoginWindowRules
