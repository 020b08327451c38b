#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// One record of a CSV file and the line of the file it starts on (1 = the first line).
struct CsvRow
{
    int line = 0;
    QStringList fields;
};

// Comma-separated text as spreadsheets write it: fields in double quotes may hold commas,
// line breaks and doubled quotes; lines end in CR LF or LF.
namespace CsvRows {

QList<CsvRow> parse(QStringView text);

// One record with the fields quoted where needed, ended by CR LF.
QString formatLine(const QStringList &fields);

} // namespace CsvRows
