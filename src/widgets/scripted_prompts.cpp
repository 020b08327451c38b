/*
 * Test double for Prompts: each call is recorded as a ShownPrompt in m_shown, and answers come
 * from per-kind queues. An empty queue gives a cancel-like value: false, Cancel, nullopt or an
 * empty string. messageTexts lists the recorded messages.
 */
#include "widgets/scripted_prompts.h"

#include <QStringList>

namespace {

// Takes the next scripted answer, or returns fallback when the queue is empty.
template<typename T>
T nextOr(QQueue<T> &queue, T fallback)
{
    return queue.isEmpty() ? fallback : queue.dequeue();
}

} // namespace

QStringList ScriptedPrompts::messageTexts() const
{
    QStringList texts;
    // Only plain messages are collected, in the order they were shown; confirms, asks and dialogs
    // are left out.
    for (const ShownPrompt &prompt : m_shown) {
        if (prompt.kind == ShownPrompt::Kind::Message)
            texts << prompt.text;
    }
    return texts;
}

void ScriptedPrompts::note(ShownPrompt::Kind kind, Icon icon, const QString &title, const QString &text)
{
    m_shown.append({kind, icon, title, text});
}

void ScriptedPrompts::message(Icon icon, const QString &title, const QString &text)
{
    note(ShownPrompt::Kind::Message, icon, title, text);
}

bool ScriptedPrompts::confirm(Icon icon, const QString &title, const QString &text)
{
    note(ShownPrompt::Kind::Confirm, icon, title, text);
    // An unscripted confirmation answers No.
    return nextOr(m_confirms, false);
}

Prompts::Answer ScriptedPrompts::ask(Icon icon, const QString &title, const QString &text)
{
    note(ShownPrompt::Kind::Ask, icon, title, text);
    if (!m_answers.isEmpty()) {
        // A scripted answer resets the count of unanswered asks in a row.
        m_unansweredAsks = 0;
        return m_answers.dequeue();
    }
    // a window that asks again while Cancel is chosen would otherwise wait here for ever
    if (++m_unansweredAsks > MaxUnansweredAsks)
        qFatal("ScriptedPrompts: \"%s\" was asked %d times without a scripted answer", qPrintable(title),
               MaxUnansweredAsks);
    // Up to MaxUnansweredAsks unscripted asks in a row return Cancel; the next one stops the run.
    return Answer::Cancel;
}

std::optional<QString> ScriptedPrompts::inputText(const QString &title, const QString &label, const QString &,
                                                  bool)
{
    // The label is recorded as the prompt's text; the initial text and secret flag are ignored.
    note(ShownPrompt::Kind::Input, Icon::Question, title, label);
    return nextOr(m_inputs, std::optional<QString>());
}

QString ScriptedPrompts::openFileName(const QString &title, const QString &folder, const QString &filter)
{
    note(ShownPrompt::Kind::OpenFile, Icon::Question, title, filter);
    // The folder goes onto the entry note just appended. Open and save dialogs draw from the same
    // m_files queue, in call order.
    m_shown.last().folder = folder;
    return nextOr(m_files, QString());
}

QString ScriptedPrompts::saveFileName(const QString &title, const QString &folder, const QString &filter)
{
    note(ShownPrompt::Kind::SaveFile, Icon::Question, title, filter);
    m_shown.last().folder = folder;
    return nextOr(m_files, QString());
}

std::optional<QString> ScriptedPrompts::choosePrinter(const QString &title, const QString &current)
{
    note(ShownPrompt::Kind::Printer, Icon::Question, title, current);
    return nextOr(m_printers, std::optional<QString>());
}

std::optional<QFont> ScriptedPrompts::chooseFont(const QString &title, const QFont &initial)
{
    // Only the initial font's family is recorded.
    note(ShownPrompt::Kind::Font, Icon::Question, title, initial.family());
    return nextOr(m_fonts, std::optional<QFont>());
}
