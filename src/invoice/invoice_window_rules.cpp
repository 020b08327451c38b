/*
 * Decides which invoice window commands are enabled from the window's State. Each wider mode adds
 * commands to the narrower ones' set: Empty, then ReadOnly and Printed, then Editable, then
 * Unlocked. The lines-changed, current-line and customer-register flags gate single commands on
 * top of that.
 */
#include "invoice/invoice_window_rules.h"

namespace InvoiceWindowRules {

bool editableBy(const QString &saleDateKey, const QString &todayKey, qint64 issuerId, qint64 employeeId, int right)
{
    // Both conditions must hold: the sale date key equals today's key (compared as text), and the
    // user is either the issuer or has right 1.
    return saleDateKey == todayKey && (issuerId == employeeId || right == 1);
}

CommandStates<Command> rules(const State &state)
{
    using C = Command;
    using Mode = State::Mode;
    CommandStates<C> states;
    states.enable({C::NewInvoice, C::FindByNumber, C::FindOfCustomer, C::SearchAll, C::Close,
                   C::PickCustomerFromList});
    // With no invoice shown, only the new, find, search, close and customer-list commands are
    // enabled.
    if (state.mode == Mode::Empty)
        return states;
    states.enable({C::PrintToPrinter, C::PrintBlankPaper, C::PrintForm, C::PrintReceipt, C::SupervisorUnlock});
    states.enable(C::SaveLines, state.linesChanged);
    const bool open = state.mode == Mode::Editable || state.mode == Mode::Unlocked;
    // ReadOnly and Printed stop here. They can print, unlock and save changed lines, but edit no
    // boxes.
    if (!open)
        return states;
    states.enable({C::ChooseBill, C::PickCustomerByCode, C::PickCustomerByName, C::EditVat, C::EditRemarks,
                   C::EditNotes});
    states.enable(C::DeleteLine, state.lineCurrent);
    states.enable(C::NewCustomer, state.customerRegister && state.lineCurrent);
    // Quantities, discount and the covered-bill box open only after a supervisor's approval.
    if (state.mode == Mode::Unlocked)
        states.enable({C::EditQuantities, C::EditDiscount, C::EditBillNumber});
    return states;
}

} // namespace InvoiceWindowRules
