#pragma once

#include "command_states.h"

#include <QAction>
#include <QMultiHash>

// A window's actions by command: a menu item and its toolbar button share one command.
// The window registers each action once and applies its enabling function's result to all.
template <typename Command>
class CommandActions
{
public:
    // action stays owned by its Qt parent (the window, a menu or a toolbar).
    QAction *add(Command command, QAction *action)
    {
        m_actions.insert(command, action);
        return action;
    }

    // The first action registered for command (its menu item); null when none was.
    QAction *action(Command command) const { return m_actions.values(command).value(0); }

    QList<QAction *> actions(Command command) const { return m_actions.values(command); }

    void apply(const CommandStates<Command> &states) const
    {
        for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it) {
            it.value()->setVisible(states.isShown(it.key()));
            it.value()->setEnabled(states.isEnabled(it.key()));
        }
    }

private:
    QMultiHash<Command, QAction *> m_actions;
};
