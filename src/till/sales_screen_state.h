#pragma once

// What the sales screen's enabling rules read: the bill on screen, what was done to it on
// this screen and who is logged in. Filled by the window, read by SalesCommandRules.
struct SalesScreenState
{
    bool billShown = false;        // a bill number is on screen
    bool billOpen = false;         // BillOpen: the bill on screen is open for selling
    bool hasLines = false;         // the bill on screen has lines
    bool unsavedChanges = false;   // BillDirty: lines or totals changed since the last save
    bool balanceDue = false;       // less was paid on the bill than its net amount
    bool paidOnScreen = false;     // the bill on screen was paid here
    bool nextBillAllowed = false;  // paid, held or printed: a new bill may open beside it
    bool supervisorEdit = false;   // SupervisorEdit: a supervisor unlocked the bill (2.12)
    bool searchUnlocked = false;   // a supervisor unlocked bill search for a cashier (job 9)
    bool supervisor = false;       // the employee's rights level is supervisor
    bool maintenanceLogin = false; // logged in with a maintenance code
    bool drawerOpenAnyTime = false; // the system option lets the drawer open at any time
    bool customerRegister = false; // the customer register can be opened to add the bill's customer

    // The bill on screen takes lines and changes: open, or unlocked by a supervisor.
    bool mayWork() const { return billOpen || supervisorEdit; }
};
