/*
 * Runs a product import from the command line in a fixed order: read and decode the file, open the
 * shop database, build a plan, print refusals, warnings and counts, and only then commit. Each
 * step that fails prints its error and returns Failed. A plan with refusals returns Refused before
 * anything is written, and a dry run stops after the report.
 */
#include "products/import_command.h"

#include "data/database.h"
#include "products/product_import.h"
#include "products/product_list_file.h"

using namespace Qt::StringLiterals;

namespace {

void printIssues(QTextStream &out, const QString &kind, const QList<ImportIssue> &issues)
{
    for (const ImportIssue &issue : issues)
        out << kind << u" line "_s << issue.line << u" ["_s << issue.code << u"]: "_s << issue.reason << '\n';
}

void printCounts(QTextStream &out, const ImportPlan &plan)
{
    out << u"Added: "_s << plan.additions.size() << u"  Updated: "_s << plan.updates.size() << u"  Unchanged: "_s
        << plan.unchanged << u"  Refused: "_s << plan.refusals.size() << u"  Warnings: "_s << plan.warnings.size()
        << '\n';
}

} // namespace

namespace ImportCommand {

std::optional<UpdateScope> scopeFromText(const QString &text)
{
    // The match is exact and case-sensitive, so "Prices" gives nullopt.
    if (text == u"prices")
        return UpdateScope::PricesOnly;
    if (text == u"all")
        return UpdateScope::AllColumns;
    return std::nullopt;
}

int run(const ImportOptions &options, QTextStream &out)
{
    QString error;
    const std::optional<ProductListFile> file = ProductListFile::read(options.file, &error);
    if (!file) {
        out << error << '\n';
        return Failed;
    }
    out << u"File: "_s << options.file << u"  Encoding: "_s << ImportText::encodingName(file->encoding) << '\n';
    const QStringList unused = file->mapping.unusedHeaders();
    if (!unused.isEmpty())
        out << u"Columns not used: "_s << unused.join(u", "_s) << '\n';
    auto shop = Database::open(options.connection, &error);
    if (!shop) {
        out << error << '\n';
        return Failed;
    }
    const std::optional<ImportPlan> plan =
        ProductImport::plan(*shop, file->rows, file->mapping, options.scope, &error);
    if (!plan) {
        out << error << '\n';
        return Failed;
    }
    printIssues(out, u"Refused"_s, plan->refusals);
    printIssues(out, u"Warning"_s, plan->warnings);
    printCounts(out, *plan);
    // Refusals are checked before the dry-run flag, so a dry run with refused rows exits with
    // Refused rather than Done.
    if (!plan->canCommit()) {
        out << u"Nothing written: correct the refused rows and import again.\n"_s;
        return Refused;
    }
    if (options.dryRun) {
        out << u"Dry run: nothing written.\n"_s;
        return Done;
    }
    if (!ProductImport::commit(*shop, *plan, &error)) {
        out << u"Nothing written: "_s << error << '\n';
        return Failed;
    }
    out << u"Written.\n"_s;
    return Done;
}

} // namespace ImportCommand
