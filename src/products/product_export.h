#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

class Database;

// The product list written as a file that imports again as it is: every importable field,
// headed by its column name, in code order. codes: the products to write (a shown search
// result); empty for every product. Failures return false or nullopt with the reason in *error.
namespace ProductExport {

// UTF-8 with a byte-order mark, so that spreadsheets read the Thai text.
std::optional<QByteArray> csv(Database &shopDb, const QStringList &codes, QString *error);

// Writes csv() to path through a save file: an existing file is replaced only when all was written.
bool writeCsv(Database &shopDb, const QStringList &codes, const QString &path, QString *error);

// The same sheet as an Excel workbook: codes and names as text (leading zeros kept), numbers as
// numbers. Saved from the spreadsheet as CSV, it imports again as it is.
bool writeXlsx(Database &shopDb, const QStringList &codes, const QString &path, QString *error);

} // namespace ProductExport
