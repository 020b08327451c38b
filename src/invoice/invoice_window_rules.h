#pragma once

#include "core/command_states.h"

#include <QString>

// The enabling rules of the full tax invoice window.
namespace InvoiceWindowRules {

// The window's commands, its boxes that open for editing included.
enum class Command {
    NewInvoice,            // 1.1, toolbar AddNew
    ChooseBill,            // 1.2, button "ใบกำกับฯ อย่างย่อ"
    PickCustomerByCode,    // 1.3
    PickCustomerByName,    // 1.4
    FindByNumber,          // 1.5
    FindOfCustomer,        // 1.6
    PrintToPrinter,        // 1.7
    SupervisorUnlock,      // 1.8
    Close,                 // X., toolbar Close
    PrintBlankPaper,       // toolbar TaxInvoice1
    PrintForm,             // toolbar TaxInvoice2
    PrintReceipt,          // toolbar Receipt
    SearchAll,             // toolbar Search
    DeleteLine,            // line toolbar Delete
    SaveLines,             // line toolbar Save
    NewCustomer,           // line toolbar Customer: the customer register in pick mode
    PickCustomerFromList,  // button "เลือกลูกค้า"
    EditVat,               // the VAT button and the VAT rate box
    EditRemarks,           // remark and payment-terms boxes
    EditNotes,             // line notes in the grid
    EditQuantities,        // quantities in the grid
    EditDiscount,          // discount percent and amount boxes
    EditBillNumber,        // the covered-bill box
};

// What the window shows, as its enabling rules see it.
struct State
{
    enum class Mode {
        Empty,      // no invoice shown
        ReadOnly,   // an invoice of another day, or not the user's own
        Editable,   // today's invoice, shown to its issuer or a supervisor
        Unlocked,   // after a supervisor's approval: quantities, discount and bill too
        Printed,    // locked again by printing
    };

    Mode mode = Mode::Empty;
    bool linesChanged = false;      // notes or quantities not saved
    bool lineCurrent = false;       // the grid has a current line
    bool customerRegister = false;  // the customer register can be opened to pick
};

// Editable on the issue day for the issuer or a user of right 1.
bool editableBy(const QString &saleDateKey, const QString &todayKey, qint64 issuerId, qint64 employeeId, int right);

// The enabled commands in a state; all are always shown.
CommandStates<Command> rules(const State &state);

} // namespace InvoiceWindowRules
