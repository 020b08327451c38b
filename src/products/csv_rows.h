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
    QString problem;   // why the record's quotes cannot be read; empty when they can
};

// Comma-separated text as spreadsheets write it: fields in double quotes may hold commas,
// line breaks and doubled quotes; lines end in CR LF or LF. A record whose quotes do not
// follow these rules is kept with its problem, for the caller to refuse.
namespace CsvRows {

QList<CsvRow> parse(QStringView text);

// One record with the fields quoted where needed, ended by CR LF.
QString formatLine(const QStringList &fields);

} // namespace CsvRows
