/*
 * Turns a file's bytes into what the import works on. The bytes are decoded with encoding
 * detection, parsed into CSV rows, and the first row is taken as the header that builds the column
 * mapping. read only adds opening the file and turning an undecodable text into an error naming
 * the path.
 */
#include "products/product_list_file.h"

#include <QFile>

using namespace Qt::StringLiterals;

ProductListFile ProductListFile::fromBytes(const QByteArray &bytes)
{
    const DecodedText text = ImportText::decode(bytes);
    ProductListFile file;
    file.encoding = text.encoding;
    file.unreadable = text.problem;
    // When the text cannot be decoded, the file is returned with its encoding and reason, no rows
    // and a default mapping.
    if (!file.unreadable.isEmpty())
        return file;
    file.rows = CsvRows::parse(text.text);
    // The header row is removed from rows. An empty text leaves a default mapping and no rows.
    if (!file.rows.isEmpty())
        file.mapping = ColumnMapping::fromHeader(file.rows.takeFirst().fields);
    return file;
}

std::optional<ProductListFile> ProductListFile::read(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = u"%1: %2"_s.arg(path, file.errorString());
        return std::nullopt;
    }
    ProductListFile list = fromBytes(file.readAll());
    if (!list.unreadable.isEmpty()) {
        *error = u"%1: %2"_s.arg(path, list.unreadable);
        return std::nullopt;
    }
    return list;
}
