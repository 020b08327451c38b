/*
 * Reads and writes the DocNumber table of document number series. load returns every row ordered
 * by code. ensureScaleRow adds the scale-barcode series only when it is missing. save updates all
 * the given rows in one transaction, trimming the divider to one character and raising the start
 * number to at least 1.
 */
#include "shopsetup/doc_number_rows.h"

#include "core/doc_number.h"
#include "data/database.h"
#include "data/transaction.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace DocNumberRows {

std::optional<QList<DocNumberRow>> load(Database &shop)
{
    auto query = shop.query(u"SELECT DocCode, DocName, DocPreChar, DivChar, NumStart FROM DocNumber ORDER BY DocCode"_s);
    // nullopt on a failed query; an empty table gives an empty list.
    if (!query)
        return std::nullopt;
    QList<DocNumberRow> rows;
    while (query->next()) {
        rows << DocNumberRow{query->value(0).toInt(), query->value(1).toString(), query->value(2).toString(),
                             query->value(3).toString(), query->value(4).toInt()};
    }
    return rows;
}

bool ensureScaleRow(Database &shop)
{
    const auto found = shop.scalar(u"SELECT COUNT(*) FROM DocNumber WHERE DocCode = ?"_s, {DocSeries::ScaleBarcode});
    if (!found)
        return false;
    // An existing row is left as it is; only a missing one is inserted, with these defaults.
    if (found->toInt() > 0)
        return true;
    return shop.exec(u"INSERT INTO DocNumber (DocCode, DocName, DocPreChar, NumStart, DivChar) VALUES (?, ?, ?, ?, ?)"_s,
                     {DocSeries::ScaleBarcode, u"ตั้งค่าสำหรับ Barcode จากเครื่องชั่งน้ำหนัก"_s, u"99"_s, 13, QString()});
}

QString cleanDivider(const QString &typed)
{
    // For example, " -/ " becomes "-", and blank input gives an empty divider.
    return typed.trimmed().left(1);
}

int cleanNumStart(const QString &typed)
{
    bool ok = false;
    const int number = typed.trimmed().toInt(&ok);
    // Unparsable, zero or negative input gives 1; "abc" and "0" both give 1.
    return ok && number >= 1 ? number : 1;
}

bool save(Database &shop, const QList<DocNumberRow> &rows, QString *error)
{
    Transaction transaction(shop);
    if (!transaction.isActive()) {
        *error = transaction.error();
        return false;
    }
    for (const DocNumberRow &row : rows) {
        if (!shop.exec(u"UPDATE DocNumber SET DocName = ?, DocPreChar = ?, DivChar = ?, NumStart = ? WHERE DocCode = ?"_s,
                       {row.docName, row.prefix, cleanDivider(row.divider), std::max(row.numStart, 1), row.docCode})) {
            *error = shop.lastError();
            // The first failed update stops the loop: later rows are not tried and commit is never
            // called.
            return false;
        }
    }
    if (transaction.commit())
        return true;
    *error = transaction.error();
    return false;
}

} // namespace DocNumberRows
