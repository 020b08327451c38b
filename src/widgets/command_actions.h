#pragma once

#include "core/command_states.h"

#include <QAbstractButton>
#include <QAction>
#include <QHash>
#include <QList>

// A window's commands by enum: a menu item, its toolbar button and a push button outside the
// menus may share one command. The window registers each once and applies its rules' result to
// all: shown, enabled and, for the commands the rules give one, the check mark.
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

    // A button outside the menus; it stays owned by its Qt parent.
    QAbstractButton *add(Command command, QAbstractButton *button)
    {
        m_buttons[command].append(button);
        return button;
    }

    // The first action registered for command (its menu item); null when none was.
    QAction *action(Command command) const { return m_actions.value(command).value(0); }

    // In the order they were registered.
    QList<QAction *> actions(Command command) const { return m_actions.value(command); }

    void apply(const CommandStates<Command> &states) const
    {
        applyTo(m_actions, states);
        applyTo(m_buttons, states);
    }

private:
    template <typename Widget>
    static void applyTo(const QHash<Command, QList<Widget *>> &widgets, const CommandStates<Command> &states)
    {
        for (auto it = widgets.cbegin(); it != widgets.cend(); ++it) {
            for (Widget *widget : it.value()) {
                widget->setVisible(states.isShown(it.key()));
                widget->setEnabled(states.isEnabled(it.key()));
                if (states.hasCheckMark(it.key()))
                    widget->setChecked(states.isChecked(it.key()));
            }
        }
    }

    // a QMultiHash would hand the actions back newest first
    QHash<Command, QList<QAction *>> m_actions;
    QHash<Command, QList<QAbstractButton *>> m_buttons;
};
