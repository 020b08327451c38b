#pragma once

#include "products/column_mapping.h"
#include "products/csv_rows.h"
#include "products/import_plan.h"

#include <optional>

class Database;

// Importing a product list: a dry run that checks every row against the register, then
// one transaction that adds new products and updates existing ones by code.
namespace ProductImport {

// The dry run over the rows after the header line. Refuses rows with no code, a code
// given twice, a value that does not fit its field or an unknown VAT kind; a barcode with
// a wrong check digit is only a warning. nullopt with *error when the mapping has no
// product code column or the register could not be read.
std::optional<ImportPlan> plan(Database &shopDb, const QList<CsvRow> &rows, const ColumnMapping &mapping,
                               UpdateScope scope, QString *error);

// Writes the plan in one transaction; nothing is written when it has refusals or any
// statement fails (*error then names the file lines concerned).
bool commit(Database &shopDb, const ImportPlan &plan, QString *error);

} // namespace ProductImport
