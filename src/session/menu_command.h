#pragma once

// The commands of the main menu, by their numbers in the menu captions.
enum class MenuCommand {
    Sales,           // 1.1
    TaxInvoice,      // 1.2
    SalesReport,     // 1.3
    ItemList,        // 1.4
    PosOriginal,     // 1.5
    Exit,            // X.
    Employees,       // 2.2
    Compact,         // 2.3
    BackUp,          // 2.4
    SystemDefaults,  // 2.5
    DefaultFont,     // 2.6
    AutoBill,        // 2.7
    Background,      // 2.8
    OpenDrawer,      // 2.9
    MyStore,         // 2.10
    SpecialMission,  // 2.11
    Products,        // 1.6
    Backups,         // 2.12
};
