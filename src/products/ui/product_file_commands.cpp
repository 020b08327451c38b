/*
 * Runs the product list's file commands through Prompts: import reads a CSV file, lets the user
 * map unknown columns and choose the update scope, builds a dry-run plan with ProductImport and
 * writes only after the user sees its summary and agrees; export writes CSV or a workbook by the
 * chosen name.
 */
#include "products/ui/product_file_commands.h"

#include "products/import_text.h"
#include "products/product_export.h"
#include "products/product_import.h"
#include "products/product_list_file.h"
#include "widgets/prompts.h"

#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

const QString Title = u"รายชื่อสินค้า (CSV)"_s;
const QString CsvFilter = u"CSV (*.csv);;All Files (*)"_s;
// Longer lists of refusals or warnings are cut to this many lines so the message box stays
// readable.
constexpr int IssuesShown = 30;

QString issueLines(const QList<ImportIssue> &issues)
{
    QStringList lines;
    // Example: 45 issues show the first 30 lines followed by "... (45)", the total rather than the
    // number left out.
    for (const ImportIssue &issue : issues.first(std::min<qsizetype>(issues.size(), IssuesShown)))
        lines << u"บรรทัด %1 [%2]: %3"_s.arg(issue.line).arg(issue.code, issue.reason);
    if (issues.size() > IssuesShown)
        lines << u"... (%1)"_s.arg(issues.size());
    return lines.join(u'\n');
}

QString planSummary(const ImportPlan &plan)
{
    // Counts of additions, updates, unchanged rows, refusals and warnings come first; each
    // non-empty list of issues follows under its own heading.
    QString text = u"เพิ่มใหม่ %1  ปรับปรุง %2  ไม่เปลี่ยน %3  ไม่รับ %4  คำเตือน %5"_s.arg(plan.additions.size())
                       .arg(plan.updates.size())
                       .arg(plan.unchanged)
                       .arg(plan.refusals.size())
                       .arg(plan.warnings.size());
    if (!plan.refusals.isEmpty())
        text += u"\n\nไม่รับ (refused):\n"_s + issueLines(plan.refusals);
    if (!plan.warnings.isEmpty())
        text += u"\n\nคำเตือน (warnings):\n"_s + issueLines(plan.warnings);
    return text;
}

} // namespace

ProductFileCommands::ProductFileCommands(Database &shop, Prompts &prompts, QWidget *parent)
    : QObject(parent)
    , m_shop(shop)
    , m_prompts(prompts)
{
}

bool ProductFileCommands::importList()
{
    const QString path = m_prompts.openFileName(u"นำเข้ารายชื่อสินค้า"_s, {}, CsvFilter);
    if (path.isEmpty())
        return false;
    QString error;
    std::optional<ProductListFile> file = ProductListFile::read(path, &error);
    if (!file) {
        m_prompts.message(Prompts::Icon::Critical, Title, error);
        return false;
    }
    // Only columns the file's mapping left without a field are asked about; the question shows the
    // detected encoding so the user can notice a wrongly read file.
    for (int column = 0; column < file->mapping.columnCount(); ++column) {
        if (file->mapping.fieldOf(column))
            continue;
        const std::optional<QString> name = m_prompts.inputText(
            Title, u"ไฟล์ %1\nคอลัมน์ \"%2\" คือช่องใด? (ชื่อช่อง เช่น ราคา #2, Price2; เว้นว่าง = ไม่ใช้)"_s.arg(
                       ImportText::encodingName(file->encoding), file->mapping.headers().at(column)));
        // A blank or cancelled answer leaves the column unmapped; any other answer is looked up
        // through ProductFields::byHeader.
        if (name && !name->trimmed().isEmpty())
            file->mapping.setField(column, ProductFields::byHeader(*name));
    }
    const Prompts::Answer scope = m_prompts.ask(
        Prompts::Icon::Question, Title,
        u"สินค้าที่มีอยู่แล้ว ให้ปรับปรุงทุกช่องหรือไม่?\nYes => ทุกช่อง (all columns)\nNo => เฉพาะราคา (prices only)"_s);
    // Yes lets updates change every mapped column, No limits them to prices, and Cancel stops
    // before any plan is built.
    if (scope == Prompts::Answer::Cancel)
        return false;
    const std::optional<ImportPlan> plan = ProductImport::plan(
        m_shop, file->rows, file->mapping,
        scope == Prompts::Answer::Yes ? UpdateScope::AllColumns : UpdateScope::PricesOnly, &error);
    if (!plan) {
        m_prompts.message(Prompts::Icon::Critical, Title, error);
        return false;
    }
    // A plan with any refused row is never written; the user is shown the summary and asked to
    // correct the file and import again.
    if (!plan->canCommit()) {
        m_prompts.message(Prompts::Icon::Warning, Title,
                          planSummary(*plan) + u"\n\nไม่ได้บันทึกข้อมูล: แก้ไขรายการที่ไม่รับแล้วนำเข้าใหม่"_s);
        return false;
    }
    if (!m_prompts.confirm(Prompts::Icon::Question, Title, planSummary(*plan) + u"\n\nบันทึกข้อมูล ?"_s))
        return false;
    if (!ProductImport::commit(m_shop, *plan, &error)) {
        m_prompts.message(Prompts::Icon::Critical, Title, u"ไม่ได้บันทึกข้อมูล\n"_s + error);
        return false;
    }
    // The summary is the plan's, shown again after commit succeeded.
    m_prompts.message(Prompts::Icon::Information, Title, u"บันทึกเรียบร้อย\n"_s + planSummary(*plan));
    return true;
}

bool ProductFileCommands::exportList(const QStringList &codes)
{
    const QString path = m_prompts.saveFileName(u"ส่งออกรายชื่อสินค้า"_s, {},
                                                u"CSV (*.csv);;Excel (*.xlsx)"_s);
    if (path.isEmpty())
        return false;
    QString error;
    // The extension test ignores case, so ".XLSX" also gives a workbook; any other name, even
    // without an extension, is written as CSV.
    const bool workbook = path.endsWith(u".xlsx"_s, Qt::CaseInsensitive);
    if (!(workbook ? ProductExport::writeXlsx(m_shop, codes, path, &error)
                   : ProductExport::writeCsv(m_shop, codes, path, &error))) {
        m_prompts.message(Prompts::Icon::Critical, Title, error);
        return false;
    }
    return true;
}
