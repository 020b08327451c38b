#pragma once

#include <QDialog>

#include <functional>

// Shows a modal dialog and says whether it was confirmed. Windows use exec(); tests put
// in a runner that types into the dialog and presses its buttons.
using DialogRunner = std::function<bool(QDialog &dialog)>;

namespace DialogRunners {

inline DialogRunner modal()
{
    return [](QDialog &dialog) { return dialog.exec() == QDialog::Accepted; };
}

} // namespace DialogRunners
