#pragma once

#include "products/import_plan.h"

#include <QString>
#include <QTextStream>

// ombrapos --import-products FILE.csv [--database SHOP] [--dry-run] [--update prices|all]
struct ImportOptions
{
    QString file;
    QString connection;   // a shop file or postgresql:// address
    bool dryRun = false;
    UpdateScope scope = UpdateScope::PricesOnly;
};

// The command-line import for shops moving from another system.
namespace ImportCommand {

// Exit codes: 0 written (or a dry run without refusals), 1 rows refused and nothing
// written, 2 the file or the shop could not be read or the writing failed.
enum Exit { Done = 0, Refused = 1, Failed = 2 };

// "prices" or "all"; nullopt for anything else.
std::optional<UpdateScope> scopeFromText(const QString &text);

// Prints the detected encoding, unused columns, every refusal and warning with its line,
// and the counts of added, updated, unchanged and refused rows.
int run(const ImportOptions &options, QTextStream &out);

} // namespace ImportCommand
