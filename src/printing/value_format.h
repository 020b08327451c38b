#pragma once

#include "core/money.h"
#include "data/table_def.h"

#include <QDate>
#include <QString>
#include <QVariant>

// How a value of the work database is written in a report: the one place where the
// report engine calls the shop's number and date formats.
//
// A format is a number pattern ("##,##0.00", "#,##0.##", "0.000") or a date form:
// "datekey" 2566/05/07, "thai-date" 07/05/2566, "thai-short" 7 พ.ค. 2566,
// "thai-long" 7 พฤษภาคม 2566, "english" May 07, 2023, "style0" to "style4" the shop's date styles.
namespace ValueFormat {

// Whether a template may name this format; an empty one means the field type's default.
bool isKnown(const QString &format);

// Without a format: Currency as "##,##0.00", other numbers as they are, dates as "thai-date",
// text as it is, pictures as nothing. A format that does not suit the value (a date form on
// a text that holds no date) leaves the value as it is.
QString format(const QVariant &value, FieldType type, const QString &format);
QString format(Money value, const QString &format);
QString format(QDate date, const QString &format);

} // namespace ValueFormat
