#include "product_export.h"

#include "csv_rows.h"
#include "database.h"
#include "product_field.h"
#include "product_values.h"

#include <QSaveFile>
#include <QSet>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace {

QStringList headerLine()
{
    QStringList names;
    for (const ProductFieldInfo &field : ProductFields::all())
        names << field.column;
    return names;
}

} // namespace

namespace ProductExport {

std::optional<QByteArray> csv(Database &shopDb, const QStringList &codes, QString *error)
{
    QStringList columns;
    for (const QString &name : headerLine())
        columns << shopDb.dialect().quoteName(name);
    auto rows = shopDb.query(u"SELECT %1 FROM Products ORDER BY ProductCode"_s.arg(columns.join(u", "_s)));
    if (!rows) {
        *error = shopDb.lastError();
        return std::nullopt;
    }
    const QSet<QString> wanted(codes.cbegin(), codes.cend());
    QString text = CsvRows::formatLine(headerLine());
    const QList<ProductFieldInfo> &fields = ProductFields::all();
    while (rows->next()) {
        if (!wanted.isEmpty() && !wanted.contains(rows->value(0).toString()))
            continue;
        QStringList line;
        for (int index = 0; index < fields.size(); ++index) {
            const ProductFieldInfo &field = fields.at(index);
            line << ProductValues::toText(field, ProductValues::fromDatabase(field, rows->value(index)));
        }
        text += CsvRows::formatLine(line);
    }
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

bool writeCsv(Database &shopDb, const QStringList &codes, const QString &path, QString *error)
{
    const std::optional<QByteArray> bytes = csv(shopDb, codes, error);
    if (!bytes)
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(*bytes) != bytes->size() || !file.commit()) {
        *error = u"%1: %2"_s.arg(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace ProductExport
