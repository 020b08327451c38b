/*
 * Loads the province and district lists that are built into the program's Qt resources and writes
 * them into a shop's Province and District tables. seed calls insertRows for provinces first, then
 * districts. Each call reads its tab-separated resource through readRows, checks that every row
 * has one value per listed field, and inserts the rows with batched multi-row INSERTs. The first
 * failure stops the work with a message in *error; rows already written are left for the caller's
 * transaction.
 */
#include "data/thai_places.h"

#include "data/database.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace {

// Rows of a tab-separated file built into the program; an empty list when it cannot be read.
QList<QStringList> readRows(const QString &resource, QString *error)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = u"%1: %2"_s.arg(resource, file.errorString());
        return {};
    }
    QList<QStringList> rows;
    // Blank lines are skipped, such as the empty piece after a trailing newline: "a\tb\n" gives
    // one row, a and b.
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (!line.isEmpty())
            rows.append(QString::fromUtf8(line).split(u'\t'));
    }
    return rows;
}

// Rows go in batches of one multi-row statement each: a server answers once per batch.
bool insertRows(Database &db, const QString &table, const QStringList &fields, const QString &resource,
                QString *error)
{
    // Example: 450 rows give batches of 200, 200 and 50, each with its own statement sized to its
    // rows.
    constexpr qsizetype BatchRows = 200;
    const QList<QStringList> rows = readRows(resource, error);
    // An unreadable or empty resource both count as failure.
    if (rows.isEmpty())
        return false;
    const QString rowMarks = u"("_s + QStringList(fields.size(), u"?"_s).join(u", "_s) + u")"_s;
    for (qsizetype first = 0; first < rows.size(); first += BatchRows) {
        const QList<QStringList> batch = rows.mid(first, BatchRows);
        QVariantList values;
        for (const QStringList &row : batch) {
            if (row.size() != fields.size()) {
                *error = u"%1: a row has %2 fields: %3"_s.arg(resource).arg(row.size()).arg(row.join(u' '));
                return false;
            }
            // Values are flattened row after row, in the same order as the row marks in the
            // statement.
            values.append(QVariantList(row.cbegin(), row.cend()));
        }
        // For Province with 3 rows this is "INSERT INTO Province (ProvinceCode, ProvinceName)
        // VALUES (?, ?), (?, ?), (?, ?)" with 6 values.
        const QString sql = u"INSERT INTO %1 (%2) VALUES %3"_s.arg(
            table, fields.join(u", "_s), QStringList(batch.size(), rowMarks).join(u", "_s));
        if (!db.exec(sql, values)) {
            *error = db.lastError();
            return false;
        }
    }
    return true;
}

} // namespace

namespace ThaiPlaces {

bool seed(Database &db, QString *error)
{
    // The && means districts are not tried once provinces fail.
    return insertRows(db, u"Province"_s, {u"ProvinceCode"_s, u"ProvinceName"_s}, u":/places/provinces.tsv"_s, error)
           && insertRows(db, u"District"_s, {u"DistrictCode"_s, u"DistrictName"_s, u"PostCode"_s},
                         u":/places/districts.tsv"_s, error);
}

} // namespace ThaiPlaces
