/*
 * Drives the register's reports: the purchase-history panel fills work tables through
 * CustomerPurchases and shows them in two grids, and the print frame gathers a customer-list
 * selection that CustomerListPrint copies into the work database. Both paths end in runReport,
 * which asks for a printer when printing and hands the template and work database to m_runReport,
 * which setReportRunner can replace. The print frame's buttons are enabled by CustomerReportsRules
 * from m_rangeChosen and the two chosen ends, so each change to these is followed by
 * refreshCommands. Every report step needs m_setup.work and does nothing without it.
 */
#include "customers/ui/customer_reports.h"

#include "core/money.h"
#include "core/settings_store.h"
#include "customers/place_names.h"
#include "customers/ui/customer_list_template.h"
#include "customers/ui/customer_register_form.h"
#include "customers/ui/customer_register_setup.h"
#include "printing/template_finder.h"
#include "widgets/prompts.h"
#include "widgets/query_rows.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDateEdit>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSqlRecord>
#include <QTableView>

using namespace Qt::StringLiterals;
using RegisterTexts::column;

CustomerReports::CustomerReports(const CustomerRegisterSetup &setup, bool forBill, Prompts &prompts,
                                 CustomerRegisterForm &form, QWidget *window)
    : QObject(window)
    , m_setup(setup)
    , m_forBill(forBill)
    , m_prompts(prompts)
    , m_form(form)
    , m_window(window)
{
    // The default runner parents the report job's dialogs to the register window; setReportRunner
    // replaces it.
    m_runReport = [window](const QString &templatePath, Database &workDb, ReportJob::Destination destination,
                           const QString &printerName, QString *error) {
        return ReportJob::run(templatePath, workDb, destination, printerName, window, error);
    };
    // The grids keep these models for the object's life; showHistory only reloads their rows.
    m_form.billGrid->setModel(&m_billRows);
    m_form.lineGrid->setModel(&m_lineRows);
    connect(m_form.printOptions, &QButtonGroup::idClicked, this, &CustomerReports::printOptionChosen);
    // Registered with m_actions so that refreshCommands can enable or disable these buttons from
    // the rules.
    m_actions.add(Command::PickFirstCustomer, m_form.firstCustomerButton);
    m_actions.add(Command::PickLastCustomer, m_form.lastCustomerButton);
    m_actions.add(Command::PrintRange, m_form.printButton);
    connect(m_form.firstCustomerButton, &QPushButton::clicked, this,
            [this] { pickListEnd(Command::PickFirstCustomer); });
    connect(m_form.lastCustomerButton, &QPushButton::clicked, this,
            [this] { pickListEnd(Command::PickLastCustomer); });
    connect(m_form.printButton, &QPushButton::clicked, this, &CustomerReports::printRange);
}

CustomerReports::State CustomerReports::currentState() const
{
    // The order follows State's fields: range option chosen, first end picked, last end picked.
    return {m_rangeChosen, !m_firstCustomer.isEmpty(), !m_lastCustomer.isEmpty()};
}

void CustomerReports::refreshCommands()
{
    m_actions.apply(CustomerReportsRules::rules(currentState()));
}

bool CustomerReports::showHistory(const QString &customerId, CustomerPurchases::Depth kind)
{
    // Without a work database there is nowhere to fill the history, so no panel is shown.
    if (!m_setup.work)
        return false;
    const QDate start = m_form.dateStart->date();
    const QDate end = m_form.dateEnd->date();
    // The history for the date frame's range is first written into work tables, and the grids then
    // read those tables back.
    const CustomerPurchases::HistoryFilled outcome =
        CustomerPurchases::fill(m_setup.shop, *m_setup.work, customerId, start, end, kind);
    if (!outcome.ok()) {
        showFailure(outcome.error);
        return false;
    }
    const bool details = kind == CustomerPurchases::Depth::Details;
    QString error;
    // A summary leaves the line grid hidden, and clearing it drops detail rows left from an
    // earlier customer.
    if (!details)
        m_lineRows.clear();
    // The detail grid loads only when the summary loaded and details were asked for; either
    // failure shows the shared error text.
    if (!QueryRows::load(m_billRows, *m_setup.work, CustomerPurchases::summaryGridSql(), {}, &error)
        || (details && !QueryRows::load(m_lineRows, *m_setup.work, CustomerPurchases::detailGridSql(), {}, &error))) {
        showFailure(error);
        return false;
    }
    // Stored only after a successful load, so runHistory picks the template for what the panel
    // actually shows.
    m_historyKind = kind;
    // indexOf gives -1 when the detail rows have no Model column, and the header is then left
    // alone.
    const int model = m_lineRows.record().indexOf(u"Model"_s);
    if (model >= 0)
        m_lineRows.setHeaderData(model, Qt::Horizontal, u"S/N"_s);
    m_form.lineGrid->setVisible(details);
    m_form.historyCaption->setText(CustomerPurchases::caption(outcome, start, end));
    m_form.historyPanel->show();
    return true;
}

void CustomerReports::hideHistory()
{
    m_form.historyPanel->hide();
}

void CustomerReports::runHistory(ReportJob::Destination destination)
{
    // The template name depends on the depth and on whether the register serves a bill;
    // TemplateFinder resolves it against the application path.
    const QString name = CustomerPurchases::templateName(m_historyKind, m_forBill);
    runReport(TemplateFinder::resolve(name, m_setup.appPath), destination);
}

void CustomerReports::showPrintFrame(ReportJob::Destination destination, bool byName)
{
    // Kept for printList and printRange, which run later from the frame's buttons and options.
    m_listDestination = destination;
    m_byName = byName;
    m_firstCustomer.clear();
    m_lastCustomer.clear();
    m_form.firstCustomerLabel->clear();
    m_form.lastCustomerLabel->clear();
    // An exclusive group will not leave every button unchecked, so exclusivity is lifted while the
    // options are cleared and restored afterwards.
    m_form.printOptions->setExclusive(false);
    for (QAbstractButton *option : m_form.printOptions->buttons())
        option->setChecked(false);
    m_form.printOptions->setExclusive(true);
    // With no range option and no ends, the rules keep the end pickers and the print button off
    // until option 0 is chosen.
    m_rangeChosen = false;
    refreshCommands();
    m_form.printFrame->show();
}

// Options 1 to 3 ask for their province, group or zone and print at once; 0 waits for its
// first and last customer and the print button; 4 closes the frame.
void CustomerReports::printOptionChosen(int option)
{
    // Any other option turns the range commands off again, though ends picked earlier stay stored.
    m_rangeChosen = option == 0;
    refreshCommands();
    CustomerListPrint::Selection selection;
    switch (option) {
    case 1: {
        const TableSearchRequest request{ProvinceSearch, m_window->windowTitle() + u"(พิมพ์ลูกค้าในจังหวัด...)"_s,
                                         {column(u" รหัสจังหวัด"_s, 1100), column(u"ชื่อจังหวัด"_s, 4000)}};
        selection.scope = CustomerListPrint::Scope::Province;
        // An empty province code means the list was cancelled, so nothing prints.
        selection.provinceCode = m_pick(PlaceNames::provinceListSql(), {}, request).provinceCode;
        if (selection.provinceCode.isEmpty())
            return;
        return printList(selection);
    }
    case 2:
    case 3: {
        const bool group = option == 2;
        const std::optional<QString> typed =
            group ? m_prompts.inputText(u"รายงานสรุปเฉพาะกลุ่ม/สังกัดลูกค้า"_s, RegisterTexts::GroupPrompt)
                  : m_prompts.inputText(u"รายงานสรุปลูกค้า เฉพาะเขต / โซน"_s,
                                        u"โปรดระบุ เลขเขต หรือ โซน ของลูกค้า\nลงในช่องข้างล่างนี้"_s);
        // A cancel, text that does not parse, zero or a negative number all end at Money() or
        // below and stop here.
        const Money number = Money::fromString(typed.value_or(QString())).value_or(Money());
        if (number <= Money())
            return;
        selection.scope = group ? CustomerListPrint::Scope::Group : CustomerListPrint::Scope::Zone;
        // Rounded to no decimal places before becoming the group or zone number.
        selection.number = int(number.rounded(0).toDouble());
        return printList(selection);
    }
    case 4:
        m_form.printFrame->hide();
        return;
    default:
        return;
    }
}

void CustomerReports::pickListEnd(Command end)
{
    // Guarded by the same rules that enable the button, so a call while the state forbids it does
    // nothing.
    if (!CustomerReportsRules::rules(currentState()).isEnabled(end))
        return;
    const bool first = end == Command::PickFirstCustomer;
    // Every column takes the default width and alignment of column() with width 0.
    const SearchColumn plain = column(QString(), 0);
    QList<SearchColumn> columns;
    for (const QString &caption : {u"รหัสลูกค้า"_s, u"ชื่อลูกค้า"_s, u"ชื่อบุคคลที่ติดต่อ"_s, u"ตำแหน่ง"_s, u"ที่อยู่"_s,
                                   u"ตำบล/แขวง"_s, u"รหัสจังหวัด/อำเภอ"_s, u"รหัสไปรษณีย์"_s, u"โทรศัพท์"_s, u"โทรสาร"_s})
        columns << SearchColumn{caption, plain.widthTwips, plain.alignment};
    const TableSearchRequest request{
        CustomerSearch, m_window->windowTitle() + (first ? u"(เริ่มพิมพ์ที่รหัส...)"_s : u"(สิ้นสุดที่รหัส...)"_s), columns};
    // One end-list query serves both ends; only the title tells them apart.
    const PickedValues picked = m_pick(CustomerListPrint::rangeEndListSql(), {}, request);
    if (picked.customerId.isEmpty())
        return;
    (first ? m_firstCustomer : m_lastCustomer) = picked.customerId;
    (first ? m_form.firstCustomerLabel : m_form.lastCustomerLabel)->setText(picked.customerId);
    // Once both ends are set the rules can enable the print button.
    refreshCommands();
}

void CustomerReports::printRange()
{
    // Printing a range needs the option chosen and both ends picked, as the rules decide.
    if (!CustomerReportsRules::rules(currentState()).isEnabled(Command::PrintRange))
        return;
    CustomerListPrint::Selection selection;
    selection.first = m_firstCustomer;
    selection.last = m_lastCustomer;
    selection.byName = m_byName;
    printList(selection);
}

void CustomerReports::printList(const CustomerListPrint::Selection &selection)
{
    if (!m_setup.work)
        return;
    // The selection is copied from the shop database into the work database, which the report then
    // reads.
    const CustomerListPrint::ListFilled outcome = CustomerListPrint::fill(m_setup.shop, *m_setup.work, selection);
    if (!outcome.ok()) {
        showFailure(outcome.error);
        return;
    }
    // A selection that matched no customers prints nothing and shows no message.
    if (outcome.customers == 0)
        return;
    runReport(TemplateFinder::resolve(listTemplate(), m_setup.appPath), m_listDestination);
}

QString CustomerReports::listTemplate() const
{
    // The key is split at its first slash into group and name; when unset, the default template in
    // the application folder is used.
    const QString &key = CustomerListPrint::SettingsKey;
    return m_setup.settings.text(key.section(u'/', 0, 0), key.section(u'/', 1),
                                 QDir(m_setup.appPath).filePath(CustomerListPrint::DefaultTemplate));
}

void CustomerReports::chooseListTemplate()
{
    const QString chosen = m_prompts.openFileName(CustomerListTemplateChoice::dialogTitle(), m_setup.appPath,
                                                  CustomerListTemplateChoice::fileFilter());
    if (chosen.isEmpty())
        return;
    // The choice decides whether installing would overwrite a file, and then the user is asked
    // first.
    const CustomerListTemplateChoice choice(chosen, m_setup.appPath);
    if (choice.step() == LayoutFileChoice::Step::AskOverwrite) {
        const Question question = choice.question();
        if (!m_prompts.confirm(Prompts::Icon::Question, question.title, question.text))
            return;
    }
    QString error;
    if (!choice.install(&error)) {
        showFailure(error);
        return;
    }
    const QString &key = CustomerListPrint::SettingsKey;
    // The installed target, not the chosen source, is stored, so listTemplate finds the installed
    // copy.
    m_setup.settings.setText(key.section(u'/', 0, 0), key.section(u'/', 1), choice.target());
}

// Asks for the printer first when printing; false when cancelled or failed (shown).
bool CustomerReports::runReport(const QString &templatePath, ReportJob::Destination destination)
{
    if (!m_setup.work)
        return false;
    QString printer;
    if (destination == ReportJob::Destination::Printer) {
        // Cancelling the printer choice returns false without a message.
        const std::optional<QString> chosen = m_prompts.choosePrinter(m_window->windowTitle(), QString());
        if (!chosen)
            return false;
        printer = *chosen;
    }
    QString error;
    // The runner fills error on failure, and that text is shown in a critical message.
    if (m_runReport(templatePath, *m_setup.work, destination, printer, &error))
        return true;
    showFailure(error);
    return false;
}

void CustomerReports::showFailure(const QString &error)
{
    m_prompts.message(Prompts::Icon::Critical, m_window->windowTitle(), error);
}
