#pragma once

#include "products/product_field.h"
#include "products/product_record.h"

#include <QList>
#include <QString>

// What an update of an existing product may change.
enum class UpdateScope { PricesOnly, AllColumns };

// A row of a product list file that was refused or draws a warning, by its line in the file.
struct ImportIssue
{
    int line = 0;
    QString code;
    QString reason;
};

// A file row ready to be written.
struct ImportRow
{
    int line = 0;
    ProductRecord record;
};

// The outcome of the dry run: what an import would add and update, and why rows were refused.
struct ImportPlan
{
    QList<ProductField> fields;   // the fields the file fills, in field order
    UpdateScope scope = UpdateScope::PricesOnly;
    QList<ImportRow> additions;
    QList<ImportRow> updates;     // only rows that change something
    int unchanged = 0;            // existing products the file leaves as they are
    QList<ImportIssue> refusals;
    QList<ImportIssue> warnings;

    // An import writes only a file without refused rows.
    bool canCommit() const { return refusals.isEmpty(); }
};
