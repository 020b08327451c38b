#pragma once

#include "sale/layout_file_choice.h"
#include "sale/question.h"

#include <QString>

#include <optional>

class Database;

// The three printouts of a full tax invoice.
enum class InvoicePrintout {
    BlankPaper,  // the A4 invoice on blank paper, taxinv01.rpt
    Form,        // on the shop's pre-printed form: SystemConfig "TaxPOS02", default taxpos02.rpt
    Receipt,     // the receipt: SystemConfig "TaxPOS03", default taxpos03.rpt
};

// Where the invoice templates are and how the user replaces the form's and the receipt's.
namespace InvoiceTemplates {

QString defaultFileName(InvoicePrintout printout);

// The template's path in the program folder: the file named by its SystemConfig row (its
// folder part ignored), or the default file. nullopt with *error when the row cannot be read.
std::optional<QString> resolve(Database &shopDb, InvoicePrintout printout, const QString &programFolder,
                               QString *error);

// Writes the SystemConfig row ("TaxPOS02" code 14, "TaxPOS03" code 15) naming fileName, adding
// it when missing; one transaction. The blank-paper invoice has no row: false with *error.
bool store(Database &shopDb, InvoicePrintout printout, const QString &fileName, QString *error);

QString dialogTitle(InvoicePrintout printout);
QString fileFilter(InvoicePrintout printout);

} // namespace InvoiceTemplates

// Choosing a new template for the form or the receipt: the chosen file is copied into the
// program folder under its own name (asking before it replaces a file there), then stored.
class InvoiceTemplateChoice
{
public:
    InvoiceTemplateChoice(InvoicePrintout printout, const QString &chosenPath, const QString &programFolder);

    LayoutFileChoice::Step step() const { return m_file.step(); }
    QString target() const { return m_file.target(); }
    // The overwrite question (Yes/No, No is the default).
    Question question() const;
    // Copies the file where step() says so and stores its name; false with *error.
    bool apply(Database &shopDb, QString *error) const;

private:
    InvoicePrintout m_printout;
    LayoutFileChoice m_file;
};
