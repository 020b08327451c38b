/*
 * Writes a query result as comma-separated text: the column names form the first line, then each
 * row's values follow as converted by QVariant::toString, with every line ended by CR LF. toText
 * collects the same output into a string.
 */
#include "querytool/csv_text.h"

using namespace Qt::StringLiterals;

namespace {

QString field(const QString &value)
{
    if (!value.contains(u',') && !value.contains(u'"') && !value.contains(u'\n') && !value.contains(u'\r'))
        return value;
    return u'"' + QString(value).replace(u'"', u"\"\""_s) + u'"';
}

QString line(const QStringList &values)
{
    QStringList fields;
    for (const QString &value : values)
        fields << field(value);
    return fields.join(u',') + u"\r\n"_s;
}

} // namespace

namespace CsvText {

void write(const QueryResult &result, QTextStream &out)
{
    out << line(result.columns);
    for (const QVariantList &row : result.rows) {
        QStringList values;
        for (const QVariant &value : row)
            values << value.toString();
        out << line(values);
    }
}

QString toText(const QueryResult &result)
{
    QString text;
    QTextStream out(&text);
    write(result, out);
    // The stream buffers what it writes, so it is flushed before the string is returned.
    out.flush();
    return text;
}

} // namespace CsvText
