#pragma once

#include "querytool/query_result.h"

#include <QTextStream>

// Query rows as comma-separated text: a header line of column names, then one line per row;
// a value holding a comma, quote or line break is quoted with its quotes doubled.
namespace CsvText {

void write(const QueryResult &result, QTextStream &out);
QString toText(const QueryResult &result);

} // namespace CsvText
