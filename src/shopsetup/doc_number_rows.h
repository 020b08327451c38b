#pragma once

#include <QList>
#include <QString>

#include <optional>

class Database;

// One document-numbering row of DocNumber as the system defaults window edits it.
struct DocNumberRow
{
    int docCode = 0;
    QString docName;
    QString prefix;
    QString divider;
    int numStart = 1;

    friend bool operator==(const DocNumberRow &, const DocNumberRow &) = default;
};

// The DocNumber table: document prefixes and dividers, and row 21, the weighing-scale
// barcode settings (prefix and barcode length).
namespace DocNumberRows {

std::optional<QList<DocNumberRow>> load(Database &shop);
// Adds row 21 with prefix "99" and length 13 when it is missing; false with shop.lastError().
bool ensureScaleRow(Database &shop);
// A divider keeps its first character after trimming: "AB" becomes "A".
QString cleanDivider(const QString &typed);
// A start below 1 or a text that is no number becomes 1.
int cleanNumStart(const QString &typed);
// Writes the edited rows in one transaction; false with *error and nothing written on failure.
bool save(Database &shop, const QList<DocNumberRow> &rows, QString *error);

} // namespace DocNumberRows
