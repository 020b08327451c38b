#pragma once

#include "core/command_states.h"

#include <QList>

// The enabling rules of the customer and member register window.
namespace CustomerRegisterRules {

// The window's commands, menus and toolbar alike.
enum class Command {
    AddNew,
    Edit,
    Save,
    PreviewList,
    PrintList,
    Delete,
    Search,
    Close,
    FindByName,
    FindByPhone,
    ChangeId,
    ShowAll,
    FilterByGroup,
    FilterByDistrict,
    SortById,
    SortByName,
    ChooseProvince,
    ChooseDistrict,
    CreditReset,
    SettleAll,
    SettleOne,
    RecomputeAll,
    RecomputeOne,
    SpecialProcessing,
    PurchaseSummary,
    PurchaseDetails,
    PreviewReport,
    PrintReport,
};

// What the window shows and allows at a moment, without widgets.
struct State
{
    enum class RowSet { All, Group, District };
    enum class Order { ById, ByName };

    bool editing = false;
    int rowsInView = 0;
    bool hasDistrictCode = false;   // the current row's DistrictCode box is not empty
    bool historyShown = false;      // the purchase-history panel is open
    bool maintenanceLogin = false;  // logged in with a fixed maintenance code
    RowSet rows = RowSet::All;
    Order order = Order::ById;
};

// The enabled and shown commands in this state.
CommandStates<Command> rules(const State &state);
// The menu items carrying a check mark: the row set in force and the order in force.
QList<Command> checkedCommands(const State &state);

} // namespace CustomerRegisterRules
