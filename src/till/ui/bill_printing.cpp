/*
 * Prints the bill on screen in two steps: PrintData::prepare fills the work database's print
 * tables, then a report runner takes each layout of a print plan over those tables. By default the
 * runner is a ReportJob bound to the work database and the parent widget. Commands and
 * post-payment prints go through print(), while printPayBill repeats the same prepare-then-run
 * order for its one layout. Any failure stops the sequence and shows a critical message headed
 * "พิมพ์บิล". Layout paths come from the settings store with the program folder's default file as
 * fallback, and chooseLayout writes a newly picked file back under that same key.
 */
#include "till/ui/bill_printing.h"

#include "core/settings_store.h"
#include "printing/ui/report_job.h"
#include "promptpay/promptpay_setting.h"
#include "promptpay/qr_image.h"
#include "sale/layout_file_choice.h"
#include "sale/payment_way.h"
#include "till/bill_session.h"
#include "till/promptpay_charge.h"
#include "widgets/prompts.h"

#include <QDir>

using namespace Qt::StringLiterals;

BillPrinting::BillPrinting(Database &workDb, Database &shopDb, SettingsStore &settings, const QString &programFolder,
                           Prompts &prompts, QWidget *parent)
    : m_workDb(workDb)
    , m_shopDb(shopDb)
    , m_settings(settings)
    , m_programFolder(programFolder)
    , m_prompts(prompts)
    , m_parent(parent)
    , m_runReport([this](const QString &templatePath, PrintRun::Target target, const QString &printerName,
                         QString *error) {
        // Only the Preview target goes to the preview window; every other target is sent to the
        // printer.
        const auto destination = target == PrintRun::Target::Preview ? ReportJob::Destination::Preview
                                                                     : ReportJob::Destination::Printer;
        // The lambda captures this, so it reads m_workDb and m_parent when it runs; the report
        // runs over the work database, where prepare wrote the print tables.
        return ReportJob::run(templatePath, m_workDb, destination, printerName, m_parent, error);
    })
{
}

bool BillPrinting::runCommand(PrintCommand command, BillSession &session, const PrintRequest &request)
{
    // The save happens only when the command's plan asks for it and the bill has unsaved changes;
    // a failed save prints nothing and returns false.
    if (PrintPlan::savesFirst(command) && session.isDirty()) {
        QString error;
        if (!session.saveBill(&error)) {
            showFailure(error);
            return false;
        }
    }
    return print(request, PrintPlan::forCommand(command));
}

bool BillPrinting::afterPayment(const PrintRequest &request, bool twoCopies, bool creditTwoSlips)
{
    // The header's payby is taken as a PaymentWay, and the plan chooses its layouts from that
    // value and the two flags.
    const auto way = static_cast<PaymentWay>(request.bill.payby);
    return print(request, PrintPlan::afterPayment(way, twoCopies, creditTwoSlips));
}

bool BillPrinting::print(const PrintRequest &request, const QList<PrintRun> &runs)
{
    QString error;
    // The tables are filled once for the whole list, so every layout in runs prints the same data;
    // an empty runs list still prepares and returns true.
    if (!PrintData::prepare(m_workDb, m_shopDb, request, &error)) {
        showFailure(error);
        return false;
    }
    for (const PrintRun &run : runs) {
        // One error string serves every run; the first runner that fails ends the loop, and no
        // later layout runs.
        if (!m_runReport(templatePath(run.layout), run.target, m_printerName, &error)) {
            showFailure(error);
            return false;
        }
    }
    return true;
}

QString BillPrinting::templatePath(BillLayout layout) const
{
    // The fallback joins the program folder with the plan's default file name for this layout and
    // is handed to the settings lookup as its default.
    const QString fallback = QDir(m_programFolder).filePath(PrintPlan::defaultFileName(layout));
    return m_settings.text(SettingsStore::SettingsSection, PrintPlan::settingKey(layout), fallback);
}

bool BillPrinting::printPayBill(BillSession &session, PrintRequest request)
{
    QString error;
    std::optional<PromptPayReceiver> receiver;
    // Short-circuit order: a clean bill skips the save, and the PromptPay receiver is loaded only
    // after any needed save succeeded; either failure leaves its reason in error.
    if ((session.isDirty() && !session.saveBill(&error)) || !PromptPaySetting::load(m_shopDb, &receiver, &error)) {
        showFailure(error);
        return false;
    }
    // request.bill is replaced by the session's current header, so the charge and the print use
    // the header as it stands after the save, not the copy the caller built.
    request.bill = session.header();
    const std::optional<PromptPayCharge> charge = PromptPayCharge::forBill(receiver, request.bill, &error);
    if (!charge) {
        showFailure(error);
        return false;
    }
    // The charge payload is encoded as Latin-1 bytes and made into a PNG QR image, which the print
    // tables carry as payCode.
    request.payCode = QrImage::png(charge->payload.toLatin1());
    // PayBill.rpt is always taken from the program folder, not from the settings, and goes to the
    // printer, never to the preview.
    if (!PrintData::prepare(m_workDb, m_shopDb, request, &error)
        || !m_runReport(QDir(m_programFolder).filePath(u"PayBill.rpt"_s), PrintRun::Target::Printer, m_printerName,
                        &error)) {
        showFailure(error);
        return false;
    }
    return true;
}

bool BillPrinting::chooseLayout(BillLayout layout)
{
    const QString chosen = m_prompts.openFileName(LayoutFileChoice::dialogTitle(layout), m_programFolder,
                                                  LayoutFileChoice::fileFilter(layout));
    // An empty name means nothing was picked, and the settings stay unchanged.
    if (chosen.isEmpty())
        return false;
    const LayoutFileChoice choice(layout, chosen, m_programFolder);
    // step decides how the picked file reaches the program folder: refused, confirm before
    // overwriting, copy, or use where it is.
    switch (choice.step()) {
    case LayoutFileChoice::Step::Refused:
        return false;
    case LayoutFileChoice::Step::AskOverwrite:
        if (!m_prompts.confirm(Prompts::Icon::Question, choice.question().title, choice.question().text))
            return false;
        // After a yes, the overwrite falls into the copy case, so both install the file the same
        // way.
        [[fallthrough]];
    case LayoutFileChoice::Step::Copy: {
        QString error;
        if (!choice.install(&error)) {
            showFailure(error);
            return false;
        }
        break;
    }
    case LayoutFileChoice::Step::UseAsIs:
        break;
    }
    // Reached only after Copy, a confirmed overwrite or UseAsIs; the target is stored under the
    // layout's key, which templatePath reads on the next print.
    m_settings.setText(SettingsStore::SettingsSection, PrintPlan::settingKey(layout), choice.target());
    return true;
}

void BillPrinting::showFailure(const QString &error)
{
    m_prompts.message(Prompts::Icon::Critical, u"พิมพ์บิล"_s, error);
}
