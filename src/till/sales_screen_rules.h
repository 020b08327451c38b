#pragma once

#include "core/command_states.h"

#include <QList>

// The sales screen's commands, its state as the rules read it, and which commands are enabled,
// shown and ticked in a state.
namespace SalesScreenRules {

// The menu items by their numbers in the captions, and the toolbar buttons that are not also
// a menu item. A toolbar button that runs a menu command (AddNew 1.1, Cash and Invoice 2.1,
// Credit 2.2, TF 2.3, Receipt 2.4, Close X) shares its value.
enum class Command {
    NewBill,             // 1.1 F1, toolbar AddNew
    BackToCodeBox,       // 1.2 F2
    ChoosePrice,         // 1.3 F3
    SerialNumbers,       // 1.4 F4
    MemberCode,          // 1.5 F8
    NewCustomer,         // 1.6
    CustomerByCode,      // 1.7
    CustomerByName,      // 1.8
    Save,                // 1.9 Ctrl+S
    FindAll,             // 1.10 Ctrl+A
    FindBill,            // 1.11 Ctrl+F
    SpecialMission,      // 1.12
    Exit,                // X. Ctrl+F4, toolbar Close
    PayCash,             // 2.1 F5, toolbar Cash and Invoice
    PayByCard,           // 2.2 F6, toolbar Credit
    PayByTransfer,       // 2.3 F7, toolbar TF
    PayByPromptPay,      // 2.13 F9, button PromptPay QR
    PrintReceipt,        // 2.4 Ctrl+P, toolbar Receipt
    HoldBill,            // 2.5 F11
    RecallBill,          // 2.6 F12
    ThankMessage,        // 2.7 Ctrl+F11
    StandbyMessage,      // 2.8 Ctrl+F12
    PreviewInvoice,      // 2.9 Ctrl+I
    PreviewReceipt,      // 2.10 Ctrl+R
    CopyPrinter,         // 2.11
    SupervisorUnlock,    // 2.12 Ctrl+Z
    DefaultDiscount,     // 3.0
    DrawerPort,          // 3.1
    DrawerMode1,         // 3.2
    DrawerMode2,         // 3.3
    DrawerMode3,         // 3.4
    DrawerMode4,         // 3.5
    OpenDrawer,          // 3.6 Ctrl+O
    ReceiptPrinter,      // 3.7
    PrintWhenPaid,       // 3.8
    PrintTwoCopies,      // 3.9
    DisplayPort,         // 3.10
    DisplayOn,           // 3.11
    PriceEditing,        // 3.12
    ShowToolbar,         // 3.13
    DueDate,             // 3.14 Shift+F11
    LinesPerPage,        // 3.15
    RowHeight,           // 3.16
    ChooseFromCustomers, // toolbar Member
    SearchRecentBills,   // toolbar Search
    DeleteLine,          // toolbar Delete
    SaveAndLeave,        // toolbar Save
};

// What the rules read: the bill on screen, what was done to it on this screen, who is logged
// in and the till's settings of menu 3. Built fresh by the window each time it refreshes.
struct State
{
    bool billShown = false;        // a bill number is on screen
    bool billOpen = false;         // BillOpen: the bill on screen is open for selling
    bool hasLines = false;         // the bill on screen has lines
    bool unsavedChanges = false;   // BillDirty: lines or totals changed since the last save
    bool balanceDue = false;       // less was paid on the bill than its net amount
    bool positiveNet = false;      // the net amount is above 0.00: a PromptPay code can ask for it
    bool paidOnScreen = false;     // the bill on screen was paid here
    bool nextBillAllowed = false;  // paid, held or printed: a new bill may open beside it
    bool supervisorEdit = false;   // SupervisorEdit: a supervisor unlocked the bill (2.12)
    bool searchUnlocked = false;   // a supervisor unlocked bill search for a cashier (job 9)
    bool supervisor = false;       // the employee's rights level is supervisor
    bool maintenanceLogin = false; // logged in with a maintenance code
    bool drawerOpenAnyTime = false; // the system option lets the drawer open at any time
    bool customerRegister = false; // the customer register can be opened to add the bill's customer

    int drawerMode = 1;            // 3.2 to 3.5: the cash drawer's mode, 1 to 4
    bool displayOn = false;        // 3.11: the customer display is switched on
    bool printWhenPaid = false;    // 3.8
    bool printTwoCopies = false;   // 3.9
    bool priceEditing = false;     // 3.12: unit prices may be typed over in the grid
    bool showToolbar = false;      // 3.13

    // The bill on screen takes lines and changes: open, or unlocked by a supervisor.
    bool mayWork() const { return billOpen || supervisorEdit; }
};

// Which of the screen's boxes take typing, and whether the card panel shows.
struct BoxAccess
{
    bool entry = false;     // the code box, the two discount boxes and the buyer name
    bool saleDate = false;  // the sale date
    bool vatRate = false;   // the VAT rate box
    bool cardPanel = false; // the card panel is shown
};

CommandStates<Command> rules(const State &state);

// The ticked items of menu 3, in enum order.
QList<Command> checkedCommands(const State &state);

BoxAccess boxAccess(const State &state);

} // namespace SalesScreenRules
