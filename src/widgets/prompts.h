#pragma once

#include <QFont>
#include <QString>

#include <optional>

// Every modal question, message, input box and file, printer and font dialog a window
// shows goes through this interface, so that windows run headless under test with
// scripted answers.
class Prompts
{
public:
    // Plain: a message box without an icon.
    enum class Icon { Information, Warning, Critical, Question, Plain };
    enum class Answer { Yes, No, Cancel };

    virtual ~Prompts() = default;

    virtual void message(Icon icon, const QString &title, const QString &text) = 0;
    // A Yes/No question with No preselected; true for Yes.
    virtual bool confirm(Icon icon, const QString &title, const QString &text) = 0;
    // A Yes/No/Cancel question with Cancel preselected.
    virtual Answer ask(Icon icon, const QString &title, const QString &text) = 0;
    // nullopt when cancelled; `secret` hides the typed characters.
    virtual std::optional<QString> inputText(const QString &title, const QString &label,
                                             const QString &initial = {}, bool secret = false) = 0;
    // Empty when cancelled. Filters are in Qt's form: "Shop Files (*.db);;All Files (*)".
    virtual QString openFileName(const QString &title, const QString &folder, const QString &filter) = 0;
    // Empty when cancelled; an existing file is handed back without asking, the caller decides.
    virtual QString saveFileName(const QString &title, const QString &folder, const QString &filter) = 0;
    // The chosen printer's name; nullopt when cancelled.
    virtual std::optional<QString> choosePrinter(const QString &title, const QString &current) = 0;
    virtual std::optional<QFont> chooseFont(const QString &title, const QFont &initial) = 0;
};
