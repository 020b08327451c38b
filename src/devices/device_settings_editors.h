#pragma once

#include <functional>

class QWidget;

// The till's two device settings windows as the sales screen opens them (3.10 and 3.1): modal
// over parent, true when OK put a choice in force. Set by the start-up; an empty one opens nothing.
struct DeviceSettingsEditors
{
    using Editor = std::function<bool(QWidget *parent)>;

    Editor display;
    Editor drawer;
};
