#pragma once

// The commands of the product register window.
enum class ProductRegisterCommand {
    Search,
    Add,
    Edit,
    Save,
    Cancel,
    Delete,
    ReceiveStock,
    Import,
    Export,
    AddComponent,
    RemoveComponent,
    AddSerial,
    RemoveSerial,
    Close,
};
