#pragma once

#include "widgets/prompts.h"

#include <QList>
#include <QQueue>

// One prompt a window showed, as a test reads it back.
struct ShownPrompt
{
    enum class Kind { Message, Confirm, Ask, Input, OpenFile, SaveFile, Printer, Font };

    Kind kind = Kind::Message;
    Prompts::Icon icon = Prompts::Icon::Information;
    QString title;
    QString text;
    QString folder;     // where a file dialog opened
};

// Prompts answered from a script, for tests: each answer is queued before the window asks.
// A prompt without a queued answer gets the cautious one: No, Cancel, no file; a Yes/No/Cancel
// question asked over and over without an answer stops the test.
class ScriptedPrompts : public Prompts
{
public:
    void answerConfirm(bool yes) { m_confirms.enqueue(yes); }
    void answerAsk(Answer answer) { m_answers.enqueue(answer); }
    void answerInput(std::optional<QString> text) { m_inputs.enqueue(std::move(text)); }
    void answerFile(const QString &path) { m_files.enqueue(path); }
    void answerPrinter(std::optional<QString> name) { m_printers.enqueue(std::move(name)); }
    void answerFont(std::optional<QFont> font) { m_fonts.enqueue(std::move(font)); }

    const QList<ShownPrompt> &shown() const { return m_shown; }
    // The texts of the message boxes shown, in order.
    QStringList messageTexts() const;
    void clear() { m_shown.clear(); }

    void message(Icon icon, const QString &title, const QString &text) override;
    bool confirm(Icon icon, const QString &title, const QString &text) override;
    Answer ask(Icon icon, const QString &title, const QString &text) override;
    std::optional<QString> inputText(const QString &title, const QString &label, const QString &initial,
                                     bool secret) override;
    QString openFileName(const QString &title, const QString &folder, const QString &filter) override;
    QString saveFileName(const QString &title, const QString &folder, const QString &filter) override;
    std::optional<QString> choosePrinter(const QString &title, const QString &current) override;
    std::optional<QFont> chooseFont(const QString &title, const QFont &initial) override;

private:
    void note(ShownPrompt::Kind kind, Icon icon, const QString &title, const QString &text);

    QList<ShownPrompt> m_shown;
    QQueue<bool> m_confirms;
    QQueue<Answer> m_answers;
    static constexpr int MaxUnansweredAsks = 100;
    int m_unansweredAsks = 0;
    QQueue<std::optional<QString>> m_inputs;
    QQueue<QString> m_files;
    QQueue<std::optional<QString>> m_printers;
    QQueue<std::optional<QFont>> m_fonts;
};
