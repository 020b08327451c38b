#pragma once

#include "core/command_states.h"

#include <QAction>
#include <QHash>
#include <QList>

// A window's actions by command: a menu item and its toolbar button share one command.
// The window registers each action once and applies its enabling function's result to all.
template <typename Command>
class CommandActions
{
public:
    // action stays owned by its Qt parent (the window, a menu or a toolbar).
    QAction *add(Command command, QAction *action)
    {
        m_actions[command].append(action);
        return action;
    }

    // The first action registered for command (its menu item); null when none was.
    QAction *action(Command command) const { return m_actions.value(command).value(0); }

    // In the order they were registered.
    QList<QAction *> actions(Command command) const { return m_actions.value(command); }

    void apply(const CommandStates<Command> &states) const
    {
        for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it) {
            for (QAction *action : it.value()) {
                action->setVisible(states.isShown(it.key()));
                action->setEnabled(states.isEnabled(it.key()));
            }
        }
    }

private:
    // a QMultiHash would hand the actions back newest first
    QHash<Command, QList<QAction *>> m_actions;
};
