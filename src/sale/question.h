#pragma once

#include <QString>

// A question the sales screen puts to the cashier before a step; the lines of
// `text` are joined by "\n". The window chooses the buttons the step names.
struct Question
{
    QString title;
    QString text;
};
