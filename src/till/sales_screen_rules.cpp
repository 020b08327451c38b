/*
 * Computes which sales-screen commands are enabled, shown and ticked, and which boxes take typing,
 * from a State the window fills. rules first enables the commands that do not depend on the bill,
 * then the bill commands, then those gated by the login. It sets visibility last. checkedCommands
 * and boxAccess read the same State on their own, and all three only return values.
 */
#include "till/sales_screen_rules.h"

#include <iterator>
#include <utility>

namespace SalesScreenRules {

namespace {

using enum Command;

// Commands that do not depend on the bill: going back to the code box, display messages,
// held bills, supervisor unlock and the till's settings.
constexpr std::initializer_list<Command> AlwaysEnabled = {
    BackToCodeBox,  Exit,          RecallBill,     ThankMessage,   StandbyMessage, CopyPrinter,
    SupervisorUnlock, DefaultDiscount, DrawerPort, DrawerMode1,  DrawerMode2,    DrawerMode3,
    DrawerMode4,    ReceiptPrinter, PrintWhenPaid, PrintTwoCopies, DisplayPort,    DisplayOn,
    ShowToolbar,    DueDate,       LinesPerPage,   RowHeight,
};

// Indexed by drawerMode minus one, so mode 1 ticks DrawerMode1 and mode 4 ticks DrawerMode4.
constexpr Command DrawerModes[] = {DrawerMode1, DrawerMode2, DrawerMode3, DrawerMode4};

void enableBillCommands(CommandStates<Command> &commands, const State &state)
{
    const bool linesToWorkOn = state.hasLines && state.mayWork();
    commands.enable({ChoosePrice, DeleteLine}, linesToWorkOn);
    // a supervisor may pay and print a bill again after it was paid
    const bool mayPay = state.hasLines && (state.mayWork() || (state.paidOnScreen && state.supervisor));
    commands.enable({PayCash, PayByCard, PayByTransfer, PrintReceipt}, mayPay);
    // PromptPay also needs a net amount above 0.00, since no code can ask for less.
    commands.enable(PayByPromptPay, mayPay && state.positiveNet);
    commands.enable(SerialNumbers, linesToWorkOn && !state.paidOnScreen);
    const bool customerChoice = state.mayWork() && state.billShown && !state.paidOnScreen;
    commands.enable({MemberCode, CustomerByCode, CustomerByName, ChooseFromCustomers}, customerChoice);
    commands.enable(NewCustomer, customerChoice && state.customerRegister);
    commands.enable(HoldBill, state.billShown && state.balanceDue);
    commands.enable({PreviewInvoice, PreviewReceipt}, state.billShown);
    commands.enable({Save, SaveAndLeave}, state.billShown && state.unsavedChanges);
    // a bill with work on it is paid, held, printed or saved with Save before the next one opens
    commands.enable(NewBill, !(state.billOpen && state.hasLines) || state.nextBillAllowed);
}

} // namespace

CommandStates<Command> rules(const State &state)
{
    CommandStates<Command> commands;
    commands.enable(AlwaysEnabled);
    enableBillCommands(commands, state);
    const bool maySearch = state.supervisor || state.maintenanceLogin || state.supervisorEdit || state.searchUnlocked;
    commands.enable({FindAll, FindBill, SearchRecentBills}, maySearch);
    commands.enable(PriceEditing, state.supervisor || state.maintenanceLogin);
    // The drawer's open command depends only on the system option, not on the bill.
    commands.enable(OpenDrawer, state.drawerOpenAnyTime);
    // Both previews are enabled whenever a bill is shown, but they appear only for a supervisor, a
    // maintenance login or a supervisor unlock.
    commands.show({PreviewInvoice, PreviewReceipt},
                  state.supervisor || state.maintenanceLogin || state.supervisorEdit);
    commands.show(CopyPrinter, state.maintenanceLogin);
    // set with a hidden command only
    commands.show(DefaultDiscount, false);
    return commands;
}

QList<Command> checkedCommands(const State &state)
{
    QList<Command> checked;
    // A drawerMode outside 1 to 4 ticks no drawer mode.
    if (state.drawerMode >= 1 && state.drawerMode <= int(std::size(DrawerModes)))
        checked.append(DrawerModes[state.drawerMode - 1]);
    // These are listed in enum order and come after the drawer modes, so the returned list stays
    // in enum order.
    const std::pair<Command, bool> ticks[] = {
        {PrintWhenPaid, state.printWhenPaid}, {PrintTwoCopies, state.printTwoCopies}, {DisplayOn, state.displayOn},
        {PriceEditing, state.priceEditing},   {ShowToolbar, state.showToolbar},
    };
    for (const auto &[command, ticked] : ticks) {
        if (ticked)
            checked.append(command);
    }
    return checked;
}

BoxAccess boxAccess(const State &state)
{
    // Entry follows mayWork; the sale date opens for a supervisor or a supervisor unlock; the VAT
    // rate and the card panel open only for a supervisor unlock.
    return BoxAccess{state.mayWork(), state.supervisorEdit || state.supervisor, state.supervisorEdit,
                     state.supervisorEdit};
}

} // namespace SalesScreenRules
