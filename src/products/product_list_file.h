#pragma once

#include "products/column_mapping.h"
#include "products/csv_rows.h"
#include "products/import_text.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// A product list file as read for import: its detected encoding, the column mapping made
// from its header line and the rows below the header.
struct ProductListFile
{
    TextEncoding encoding = TextEncoding::Utf8;
    ColumnMapping mapping;
    QList<CsvRow> rows;
    QString unreadable;   // why the text cannot be read, then without rows; empty when read

    static ProductListFile fromBytes(const QByteArray &bytes);
    // nullopt with the reason in *error when the file cannot be opened or its text read.
    static std::optional<ProductListFile> read(const QString &path, QString *error);
};
