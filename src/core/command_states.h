#pragma once

#include <QList>

#include <bitset>
#include <cstddef>
#include <type_traits>

// Which of a window's commands are enabled and which are shown: the value a window's pure
// enabling function returns from the window's state. Command is the window's enum class of
// commands, numbered from 0 and below Capacity. Every command starts disabled and shown, and
// without a check mark of the rules' own.
template <typename Command>
class CommandStates
{
    static_assert(std::is_enum_v<Command>, "commands are an enum");

public:
    static constexpr std::size_t Capacity = 128;

    CommandStates &enable(Command command, bool on = true)
    {
        m_enabled.set(index(command), on);
        return *this;
    }

    CommandStates &enable(std::initializer_list<Command> commands, bool on = true)
    {
        for (Command command : commands)
            enable(command, on);
        return *this;
    }

    CommandStates &show(Command command, bool on = true)
    {
        m_hidden.set(index(command), !on);
        return *this;
    }

    CommandStates &show(std::initializer_list<Command> commands, bool on = true)
    {
        for (Command command : commands)
            show(command, on);
        return *this;
    }

    // Sets the command's check mark; commands never given one keep what their window shows.
    CommandStates &check(Command command, bool on = true)
    {
        m_marked.set(index(command));
        m_checked.set(index(command), on);
        return *this;
    }

    bool isEnabled(Command command) const { return m_enabled.test(index(command)); }
    bool isShown(Command command) const { return !m_hidden.test(index(command)); }
    bool hasCheckMark(Command command) const { return m_marked.test(index(command)); }
    bool isChecked(Command command) const { return m_checked.test(index(command)); }

    // The enabled commands in enum order; readable in a failing table test.
    QList<Command> enabled() const { return listOf(m_enabled); }
    QList<Command> hidden() const { return listOf(m_hidden); }
    QList<Command> checked() const { return listOf(m_checked); }

    friend bool operator==(const CommandStates &, const CommandStates &) = default;

private:
    static std::size_t index(Command command)
    {
        const auto value = static_cast<std::size_t>(command);
        Q_ASSERT(value < Capacity);
        return value;
    }

    static QList<Command> listOf(const std::bitset<Capacity> &bits)
    {
        QList<Command> commands;
        for (std::size_t value = 0; value < Capacity; ++value) {
            if (bits.test(value))
                commands.append(static_cast<Command>(value));
        }
        return commands;
    }

    std::bitset<Capacity> m_enabled;
    std::bitset<Capacity> m_hidden;
    std::bitset<Capacity> m_marked;
    std::bitset<Capacity> m_checked;
};
