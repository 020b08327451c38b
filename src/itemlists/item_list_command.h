#pragma once

// The commands of the item list register: the category drop-down and the toolbar keys.
enum class ItemListCommand {
    ChooseCategory,
    AddNew,
    Edit,
    Save,
    Delete,
    Prints,
    Close,
};
