#pragma once

#include "sale/print_plan.h"
#include "till/print_data.h"

#include <QList>
#include <QString>

#include <functional>

class BillSession;
class Database;
class Prompts;
class QWidget;
class SettingsStore;

// Prints the bill on screen: fills the work database's print tables (PrintData::prepare)
// and runs the layouts of the print plan over them, to the printer or the preview window.
class BillPrinting
{
public:
    // Runs one layout over the prepared print tables to its target; false with *error.
    using ReportRunner = std::function<bool(const QString &templatePath, PrintRun::Target target,
                                            const QString &printerName, QString *error)>;

    // programFolder: where the default layouts lie. Everything is borrowed.
    BillPrinting(Database &workDb, Database &shopDb, SettingsStore &settings, const QString &programFolder,
                 Prompts &prompts, QWidget *parent);

    // The printer the bills go to (command 3.7); empty for the default printer.
    void setPrinterName(const QString &name) { m_printerName = name; }
    const QString &printerName() const { return m_printerName; }
    // Tests put in a runner that writes files; the program keeps the report job.
    void setReportRunner(ReportRunner runner) { m_runReport = std::move(runner); }

    // Commands 2.4, 2.9 and 2.10: saves a changed bill first when the command asks for it.
    // request is built by the screen for the bill on screen. False when nothing was printed
    // (the failure was shown).
    bool runCommand(PrintCommand command, BillSession &session, const PrintRequest &request);
    // Printing after a payment (command 3.8 ticked).
    bool afterPayment(const PrintRequest &request, bool twoCopies, bool creditTwoSlips);
    // Prepares the print tables once and runs each layout in turn; stops at the first failure.
    bool print(const PrintRequest &request, const QList<PrintRun> &runs);
    // Command 2.4 on an unpaid bill with "PrintPayCode" set: the bill handed over before payment
    // ("ใบแจ้งยอด", PayBill.rpt beside the program) with the PromptPay code of its net amount.
    // Saves a changed bill first. False when nothing was printed (the reason was shown).
    bool printPayBill(BillSession &session, PrintRequest request);

    // The layout file of the settings (InvShort or ReceiptShort), or the default beside the program.
    QString templatePath(BillLayout layout) const;
    // Right button on the toolbar's Invoice or Receipt: the user picks a layout file, which is
    // brought into the program folder and stored as the layout. False when nothing changed.
    bool chooseLayout(BillLayout layout);

private:
    void showFailure(const QString &error);

    Database &m_workDb;
    Database &m_shopDb;
    SettingsStore &m_settings;
    QString m_programFolder;
    Prompts &m_prompts;
    QWidget *m_parent;
    QString m_printerName;
    ReportRunner m_runReport;
};
