#pragma once

#include "sale/layout_file_choice.h"
#include "sale/question.h"

#include <QString>

// Choosing the customer list's template (right button on "Prints"): the chosen file is copied
// into the program folder under its own name, asking before it replaces a file there.
class CustomerListTemplateChoice
{
public:
    static QString dialogTitle();
    static QString fileFilter();

    CustomerListTemplateChoice(const QString &chosenPath, const QString &programFolder);

    LayoutFileChoice::Step step() const { return m_file.step(); }
    // The template's path in the program folder, for the setting.
    QString target() const { return m_file.target(); }
    // The overwrite question (Yes/No, No is the default).
    Question question() const;
    // Copies the file where step() says so; false with *error (a refused file included).
    bool install(QString *error) const;

private:
    LayoutFileChoice m_file;
};
