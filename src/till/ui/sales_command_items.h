#pragma once

#include "till/sales_screen_rules.h"

#include <QKeySequence>
#include <QList>
#include <QString>

// One menu item or toolbar button of the sales screen: its command, caption and shortcut.
// A menu's items include separators (separator set, command then unused).
struct SalesCommandItem
{
    SalesScreenRules::Command command = SalesScreenRules::Command::NewBill;
    QString caption;
    QKeySequence shortcut;
    bool checkable = false;
    bool separator = false;
};

// A menu of the sales screen's menu bar.
struct SalesMenu
{
    QString caption;
    QList<SalesCommandItem> items;
};

// The sales screen's menus and toolbar buttons, in the order they are shown.
namespace SalesCommandItems {

const QList<SalesMenu> &menus();
// The buttons of tbToolBar (top) and of tbToolbar2.
const QList<SalesCommandItem> &topButtons();
const QList<SalesCommandItem> &secondButtons();

} // namespace SalesCommandItems
