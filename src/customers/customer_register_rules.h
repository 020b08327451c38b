#pragma once

#include "core/command_states.h"

#include <QList>

// The commands of the customer and member register window, menus and toolbar alike.
enum class CustomerRegisterCommand {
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

// What the customer register window shows and allows at a moment, without widgets.
struct CustomerRegisterState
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

namespace CustomerRegisterRules {

// The enabled and shown commands of the register in this state.
CommandStates<CustomerRegisterCommand> commandStates(const CustomerRegisterState &state);
// The menu items carrying a check mark: the row set in force and the order in force.
QList<CustomerRegisterCommand> checkedCommands(const CustomerRegisterState &state);

} // namespace CustomerRegisterRules
