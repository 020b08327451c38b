#pragma once

#include "core/command_states.h"
#include "invoice/invoice_command.h"

#include <QString>

// What the full tax invoice window shows, as its enabling rules see it.
struct InvoiceWindowState
{
    enum class Mode {
        Empty,      // no invoice shown
        ReadOnly,   // an invoice of another day, or not the user's own
        Editable,   // today's invoice, shown to its issuer or a supervisor
        Unlocked,   // after a supervisor's approval: quantities, discount and bill too
        Printed,    // locked again by printing
    };

    Mode mode = Mode::Empty;
    bool linesChanged = false;   // BillDirty: notes or quantities not saved
    bool lineCurrent = false;    // the grid has a current line
    bool customerRegister = false; // the customer register can be opened to pick

    // Editable on the issue day for the issuer or a user of right 1.
    static bool editableBy(const QString &saleDateKey, const QString &todayKey, qint64 issuerId, qint64 employeeId,
                           int right);
};

// The enabled commands of the full tax invoice window in a state.
CommandStates<InvoiceCommand> invoiceCommandStates(const InvoiceWindowState &state);
