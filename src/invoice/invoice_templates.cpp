/*
 * Finds and changes the report templates used to print a full tax invoice. configRow ties the form
 * and the receipt to a SystemConfig row name and code. resolve reads that row to pick a bare file
 * name and store replaces it inside one transaction. The blank-paper invoice has no row and always
 * uses its fixed default file. InvoiceTemplateChoice wraps a LayoutFileChoice for a file the user
 * picked: the caller reads step(), asks question() when an overwrite is pending, then calls
 * apply(), which installs the file where needed and stores its name.
 */
#include "invoice/invoice_templates.h"

#include "data/database.h"
#include "data/transaction.h"
#include "printing/template_finder.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// The SystemName and SystemCode1 values of one printout's template setting.
struct ConfigRow
{
    QString name;
    int code = 0;
};

// nullopt for BlankPaper, which has no stored setting. resolve then keeps the default file and
// store refuses.
std::optional<ConfigRow> configRow(InvoicePrintout printout)
{
    switch (printout) {
    case InvoicePrintout::Form:
        return ConfigRow{u"TaxPOS02"_s, 14};
    case InvoicePrintout::Receipt:
        return ConfigRow{u"TaxPOS03"_s, 15};
    case InvoicePrintout::BlankPaper:
        break;
    }
    return std::nullopt;
}

} // namespace

namespace InvoiceTemplates {

// BlankPaper, and any value not matched above, falls through to the blank-paper template.
QString defaultFileName(InvoicePrintout printout)
{
    switch (printout) {
    case InvoicePrintout::Form:
        return u"taxpos02.rpt"_s;
    case InvoicePrintout::Receipt:
        return u"taxpos03.rpt"_s;
    case InvoicePrintout::BlankPaper:
        break;
    }
    return u"taxinv01.rpt"_s;
}

std::optional<QString> resolve(Database &shopDb, InvoicePrintout printout, const QString &programFolder,
                               QString *error)
{
    QString name = defaultFileName(printout);
    // Only the form and the receipt look up a stored name, so for BlankPaper the name stays the
    // default.
    if (const auto row = configRow(printout)) {
        // The name is matched without regard to case, with the rows ordered by SystemCode1.
        const auto stored = shopDb.scalar(u"SELECT SystemValue1 FROM SystemConfig WHERE LOWER(SystemName) = LOWER(?) "
                                          "ORDER BY SystemCode1"_s,
                                          {row->name});
        // A failed read ends here, with shopDb's error text copied into *error.
        if (!stored) {
            *error = shopDb.lastError();
            return std::nullopt;
        }
        // only a name: a stored folder never leads the program outside its own folder
        const QString storedName = QFileInfo(stored->toString().trimmed().replace(u'\\', u'/')).fileName();
        // A blank value, or one that names only a folder, leaves the default name in place.
        if (!storedName.isEmpty())
            name = storedName;
    }
    // TemplateFinder::resolve turns the bare name into its path within programFolder.
    return TemplateFinder::resolve(name, programFolder);
}

bool store(Database &shopDb, InvoicePrintout printout, const QString &fileName, QString *error)
{
    const auto row = configRow(printout);
    // BlankPaper cannot be stored, so the call fails before any transaction opens.
    if (!row) {
        *error = u"The blank-paper invoice has no template setting."_s;
        return false;
    }
    // The delete and the insert share one transaction. Every row with the name, in any letter
    // case, is replaced by a single row without a moment where the setting is gone.
    Transaction transaction(shopDb);
    // The && chain stops at the first false, and nothing is written unless the transaction
    // actually started.
    const bool written =
        transaction.isActive()
        && shopDb.exec(u"DELETE FROM SystemConfig WHERE LOWER(SystemName) = LOWER(?)"_s, {row->name})
        && shopDb.exec(u"INSERT INTO SystemConfig (SystemCode1, SystemName, SystemValue1) VALUES (?, ?, ?)"_s,
                       {row->code, row->name, fileName});
    if (!written) {
        *error = transaction.isActive() ? shopDb.lastError() : transaction.error();
        return false;
    }
    // Even when both statements succeed, a failed commit is reported as a failure.
    if (!transaction.commit()) {
        *error = transaction.error();
        return false;
    }
    return true;
}

// The blank-paper invoice and the form share the tax-invoice title; only Receipt gets its own.
QString dialogTitle(InvoicePrintout printout)
{
    return printout == InvoicePrintout::Receipt ? u"เลือกรูปแบบใบเสร็จรับเงิน"_s
                                                : u"เลือกรูปแบบใบกำกับภาษี และ/หรือ ใบส่งของ"_s;
}

// Narrows the open dialog: receipt templates match t*.rpt and the others match taxp*.rpt.
QString fileFilter(InvoicePrintout printout)
{
    return printout == InvoicePrintout::Receipt ? u"ไฟล์รูปแบบใบเสร็จรับเงิน... (t*.rpt)"_s
                                                : u"ไฟล์รูปแบบใบกำกับภาษี... (taxp*.rpt)"_s;
}

} // namespace InvoiceTemplates

// m_file works out the target path and the step from chosenPath and programFolder; step() and
// target() read them from it.
InvoiceTemplateChoice::InvoiceTemplateChoice(InvoicePrintout printout, const QString &chosenPath,
                                             const QString &programFolder)
    : m_printout(printout)
    , m_file(BillLayout::Receipt, chosenPath, programFolder)
{
}

// Used when step() is AskOverwrite. The message names only the target's bare file name, not its
// folder.
Question InvoiceTemplateChoice::question() const
{
    const QString kind = m_printout == InvoicePrintout::Receipt ? u"ไฟล์รูปแบบใบเสร็จรับเงิน ชื่อ "_s
                                                                : u"ไฟล์รูปแบบใบกำกับภาษี ชื่อ "_s;
    return Question{InvoiceTemplates::dialogTitle(m_printout),
                    kind + u'\n' + QFileInfo(target()).fileName()
                        + u"\nมีอยู่ใน Folder ของโปรแกรมแล้ว\nคุณต้องการนำไฟล์ใหม่มาบันทึกทับหรือไม่..."_s};
}

// Refused fails with the target in the message. UseAsIs skips the install and only stores the
// name. Every other step installs the file first. Only the bare file name is stored, which is what
// resolve expects to read back.
bool InvoiceTemplateChoice::apply(Database &shopDb, QString *error) const
{
    if (step() == LayoutFileChoice::Step::Refused) {
        *error = u"Not a report template: %1"_s.arg(target());
        return false;
    }
    if (step() != LayoutFileChoice::Step::UseAsIs && !m_file.install(error))
        return false;
    return InvoiceTemplates::store(shopDb, m_printout, QFileInfo(target()).fileName(), error);
}
