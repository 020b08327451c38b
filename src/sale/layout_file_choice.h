#pragma once

#include "sale/print_plan.h"
#include "sale/question.h"

#include <QString>

#include <optional>

// Choosing a bill layout file (right button on the toolbar's Invoice or Receipt): the chosen
// file is brought into the program folder under its own name, and that path is stored.
class LayoutFileChoice
{
public:
    enum class Step {
        UseAsIs,        // the file already is the one in the program folder: store target()
        AskOverwrite,   // a file of that name is there: ask question(); on Yes install()
        Copy,           // install(), then store target()
        Refused,        // not a layout file name; nothing to do
    };

    // The file dialog's title and filter for the layout.
    static QString dialogTitle(BillLayout layout);
    static QString fileFilter(BillLayout layout);

    LayoutFileChoice(BillLayout layout, const QString &chosenPath, const QString &programFolder);

    Step step() const { return m_step; }
    QString target() const { return m_target; }
    // The overwrite question (Yes/No, No is the default).
    Question question() const;
    // Copies the chosen file over the target; false with *error when it could not, the
    // target then unchanged.
    bool install(QString *error) const;

private:
    BillLayout m_layout;
    QString m_chosen;
    QString m_target;
    Step m_step = Step::Refused;
};
