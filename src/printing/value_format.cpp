/*
 * Turns a work-database value into report text by picking a branch from the format and the field
 * type. Date forms go through ThaiDates, number patterns through NumberFormat (via Money for
 * Currency and for text), and an empty or unknown format falls back to each type's default. The
 * anonymous helpers classify formats and types and pull a date out of a variant. A date form is
 * always tested before a number pattern, because a form like "style0" contains a 0.
 */
#include "printing/value_format.h"

#include "core/number_format.h"
#include "core/thai_dates.h"

#include <QDateTime>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

const QString DefaultMoneyPattern = u"##,##0.00"_s;
const QString DefaultDateForm = u"thai-date"_s;

bool isDateForm(const QString &format)
{
    // Anchored at both ends, and \d takes one digit, so "style12" and "thai-date2" are not date
    // forms.
    static const QRegularExpression forms(u"^(datekey|thai-date|thai-short|thai-long|english|style\\d)$"_s);
    return forms.match(format).hasMatch();
}

bool isNumberPattern(const QString &format)
{
    // Any # or 0 makes a pattern, so "0.000" and "#,##0.##" pass while "style0" is ruled out by
    // the date check first.
    return !isDateForm(format) && (format.contains(u'#') || format.contains(u'0'));
}

bool isNumeric(FieldType type)
{
    switch (type) {
    case FieldType::Byte:
    case FieldType::Integer:
    case FieldType::Long:
    case FieldType::Single:
    case FieldType::Double:
    case FieldType::Currency:
        return true;
    default:
        return false;
    }
}

// A date held as a date, as ISO text (how the work database keeps Date fields) or as a date key.
std::optional<QDate> dateOf(const QVariant &value)
{
    if (value.typeId() == QMetaType::QDate)
        return value.toDate();
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().date();
    const QString text = value.toString().trimmed();
    // left(10) keeps only the date part of ISO text such as "2023-05-07T10:30:00", so a stored
    // timestamp still parses.
    if (const QDate iso = QDate::fromString(text.left(10), Qt::ISODate); iso.isValid())
        return iso;
    // Anything else is tried as a date key; nullopt from here makes format() print the raw text.
    return ThaiDates::fromDateKey(text);
}

// A number as it is: no grouping, no exponent, no trailing zeros, no float noise (1.1 not 1.10000002).
QString plainNumber(const QVariant &value, FieldType type)
{
    // Six decimals at most hide the noise a Single picks up when widened: 1.1f becomes
    // 1.10000002384 as a double, and "0.######" rounds it back to 1.1.
    if (type == FieldType::Single)
        return NumberFormat::withPattern(double(value.toFloat()), u"0.######"_s);
    if (type == FieldType::Double)
        return NumberFormat::withPattern(value.toDouble(), u"0.##########"_s);
    // Only Byte, Integer and Long reach this line, because Currency is handled before plainNumber
    // is called.
    return QString::number(value.toLongLong());
}

} // namespace

namespace ValueFormat {

bool isKnown(const QString &format)
{
    return format.isEmpty() || isDateForm(format) || isNumberPattern(format);
}

QString format(const QVariant &value, FieldType type, const QString &format)
{
    // Pictures and null values print as nothing, whatever the format says.
    if (value.isNull() || type == FieldType::LongBinary)
        return {};
    // A Date field with no format still takes the date branch, where the empty format becomes
    // "thai-date".
    if (isDateForm(format) || (format.isEmpty() && type == FieldType::Date)) {
        const auto date = dateOf(value);
        return date ? ValueFormat::format(*date, format) : value.toString();
    }
    if (isNumberPattern(format)) {
        // Currency is read as Money and goes through the Money overload; other numeric types are
        // formatted from their double value.
        if (type == FieldType::Currency)
            return ValueFormat::format(Money::fromVariant(value), format);
        if (isNumeric(type))
            return NumberFormat::withPattern(value.toDouble(), format);
        // Text under a number pattern is parsed as money; text that does not parse stays as it is,
        // so "N/A" with "#,##0.00" prints "N/A".
        const auto money = Money::fromString(value.toString());
        return money ? ValueFormat::format(*money, format) : value.toString();
    }
    // With an empty or unknown format, the Money overload sees no pattern and uses
    // DefaultMoneyPattern.
    if (type == FieldType::Currency)
        return ValueFormat::format(Money::fromVariant(value), format);
    if (isNumeric(type))
        return plainNumber(value, type);
    return value.toString();
}

QString format(Money value, const QString &format)
{
    return NumberFormat::withPattern(value, isNumberPattern(format) ? format : DefaultMoneyPattern);
}

QString format(QDate date, const QString &format)
{
    const QString form = format.isEmpty() ? DefaultDateForm : format;
    if (form == u"datekey")
        return ThaiDates::dateKey(date);
    if (form == u"thai-short")
        return ThaiDates::thaiShortDate(date);
    if (form == u"thai-long")
        return ThaiDates::thaiLongDate(date);
    if (form == u"english")
        return ThaiDates::englishDate(date);
    // mid(5) is what follows "style", so "style3" passes 3 to the shop's styles.
    if (form.startsWith(u"style"))
        return ThaiDates::formatDateByStyle(date, form.mid(5).toInt());
    return ThaiDates::thaiDateText(date);
}

} // namespace ValueFormat
