/*
 * Turns a State without widgets into the customer register window's enabled, shown and checked
 * commands, so the window only has to apply the result.
 */
#include "customers/customer_register_rules.h"

#include "customers/customer_register.h"

namespace CustomerRegisterRules {

CommandStates<Command> rules(const State &state)
{
    // Commands that act on the current row need at least one row in view.
    const bool hasRow = state.rowsInView > 0;
    CommandStates<Command> states;
    states.enable({Command::AddNew, Command::PreviewList, Command::PrintList, Command::Search, Command::Close,
                   Command::FindByName, Command::FindByPhone, Command::ShowAll, Command::FilterByGroup,
                   Command::FilterByDistrict, Command::SortById, Command::SortByName, Command::CreditReset,
                   Command::SettleAll, Command::RecomputeAll, Command::SpecialProcessing});
    states.enable({Command::ChangeId, Command::SettleOne, Command::RecomputeOne, Command::PurchaseSummary,
                   Command::PurchaseDetails},
                  hasRow);
    states.enable(Command::Edit, hasRow && !state.editing);
    states.enable(Command::Save, state.editing);
    // Delete follows CustomerRegister::mayDelete, so it needs two rows where the row commands need
    // one.
    states.enable(Command::Delete, CustomerRegister::mayDelete(state.rowsInView));
    states.enable(Command::ChooseProvince, state.editing);
    states.enable(Command::ChooseDistrict, state.editing && state.hasDistrictCode);
    states.enable({Command::PreviewReport, Command::PrintReport}, state.historyShown);
    // SpecialProcessing is always enabled, but it is shown only after a maintenance login.
    states.show(Command::SpecialProcessing, state.maintenanceLogin);
    return states;
}

QList<Command> checkedCommands(const State &state)
{
    QList<Command> checked;
    switch (state.rows) {
    case State::RowSet::All:
        checked << Command::ShowAll;
        break;
    case State::RowSet::Group:
        checked << Command::FilterByGroup;
        break;
    case State::RowSet::District:
        checked << Command::FilterByDistrict;
        break;
    }
    // Exactly one order command is checked, alongside the one command for the row set in force.
    checked << (state.order == State::Order::ById ? Command::SortById : Command::SortByName);
    return checked;
}

} // namespace CustomerRegisterRules
