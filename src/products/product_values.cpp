/*
 * Converts one product field's value between the text of a file or form, the register's columns
 * and the form a record holds, choosing by the field's kind. Money and Number values travel as a
 * qlonglong of Money's scaled units, Integer and Vat as an int, and Text as a string. fromText
 * checks text and gives nullopt with a reason; toText and toCsvCell write text that fromText reads
 * back as the same value, and fromDatabase and toDatabase sit on either side of the register's
 * columns.
 */
#include "products/product_values.h"

#include "core/money.h"
#include "data/shop_schema.h"

using namespace Qt::StringLiterals;

namespace {

bool isCurrencyColumn(const ProductFieldInfo &field)
{
    // The schema is looked up on every call; a missing Products table or column counts as not
    // Currency, so toDatabase then binds a double.
    const TableDef *products = ShopSchema::table(u"Products"_s);
    const FieldDef *column = products ? products->field(field.column) : nullptr;
    return column && column->type == FieldType::Currency;
}

QString notANumberReason(const ProductFieldInfo &field)
{
    if (field.kind == FieldKind::Money)
        return u"ราคาไม่ใช่ตัวเลข (price is not a number): %1"_s.arg(field.column);
    return u"ไม่ใช่ตัวเลข (not a number): %1"_s.arg(field.column);
}

// Two decimals unless the value needs more, so that an exported price reads back unchanged.
QString decimalText(qint64 units)
{
    // Worked case: 12.5 equals its two-decimal rounding and is written "12.50"; 12.3456 does not,
    // so it keeps Money::Decimals digits.
    const Money value = Money::fromScaled(units);
    return value.toString(value.rounded(2) == value ? 2 : Money::Decimals);
}

// Text that starts, after any apostrophes, with a mark that makes a spreadsheet cell a formula.
bool readsAsFormula(QStringView text)
{
    qsizetype first = 0;
    // Leading apostrophes are skipped, so "''=A1" still counts as a formula; this lets toCsvCell
    // and fromText round-trip text that already begins with an apostrophe.
    while (first < text.size() && text.at(first) == u'\'')
        ++first;
    return first < text.size() && QStringView(u"=+-@").contains(text.at(first));
}

// The largest price or cost a product may carry, as the till's largest amount.
constexpr Money LargestPrice = Money::fromScaled(99'999'999'900); // 9,999,999.99 baht

// A price is never negative, keeps at most the column's four decimals and stays within the largest amount.
QString priceRefusal(const ProductFieldInfo &field, const QString &cell, Money price)
{
    // The digit count is taken from the cell's own text, because the parsed Money alone cannot
    // show how many decimals were typed.
    const qsizetype point = cell.indexOf(u'.');
    QString fraction = point < 0 ? QString() : cell.mid(point + 1);
    // Trailing zeros do not count: "12.50000" leaves "5", one digit; "1.234560" leaves "23456",
    // five digits, which is refused when Money::Decimals is four.
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    if (fraction.size() > Money::Decimals)
        return u"ราคามีทศนิยมเกิน %1 ตำแหน่ง (more than %1 decimals): %2"_s.arg(Money::Decimals).arg(field.column);
    // Precision is checked before range and sign, so a cell that fails several checks reports the
    // decimals first.
    if (price.overflowed() || price > LargestPrice)
        return u"ราคาเกิน %1 บาท (above %1 baht): %2"_s.arg(LargestPrice.toString(2), field.column);
    if (price < Money())
        return u"ราคาติดลบ (negative price): %1"_s.arg(field.column);
    return {};
}

std::optional<QVariant> textValue(const ProductFieldInfo &field, const QString &text, QString *reason)
{
    // Length counts QString units of the trimmed cell against the field's maxLength.
    if (text.size() > field.maxLength) {
        *reason = u"ข้อความยาวเกิน %1 ตัวอักษร (text longer than %1 characters): %2"_s.arg(field.maxLength)
                      .arg(field.column);
        return std::nullopt;
    }
    return QVariant(text);
}

} // namespace

namespace ProductValues {

std::optional<QVariant> fromText(const ProductFieldInfo &field, const QString &text, QString *reason)
{
    // Trimming first means an empty or all-blank cell takes each kind's empty value, and leading
    // or trailing tabs and newlines are gone before the control-character test, which therefore
    // only refuses characters inside the text.
    const QString cell = text.trimmed();
    switch (field.kind) {
    case FieldKind::Text:
        if (std::any_of(cell.cbegin(), cell.cend(), [](QChar c) { return c.category() == QChar::Other_Control; })) {
            *reason = u"มีอักขระควบคุม (holds a control character): %1"_s.arg(field.column);
            return std::nullopt;
        }
        // Only one apostrophe is taken off, and only when what follows reads as a formula: "'=A1"
        // becomes "=A1", "''=A1" becomes "'=A1", while "'abc" keeps its apostrophe.
        if (cell.startsWith(u'\'') && readsAsFormula(QStringView(cell).sliced(1)))
            return textValue(field, cell.sliced(1), reason);
        return textValue(field, cell, reason);
    case FieldKind::Money:
    case FieldKind::Number: {
        if (cell.isEmpty())
            return QVariant(qlonglong(0));
        const std::optional<Money> number = Money::fromString(cell);
        if (!number) {
            *reason = notANumberReason(field);
            return std::nullopt;
        }
        if (field.kind == FieldKind::Money) {
            // Only Money fields get the sign, precision and range checks; a Number field takes any
            // value Money::fromString accepts.
            if (const QString refusal = priceRefusal(field, cell, *number); !refusal.isEmpty()) {
                *reason = refusal;
                return std::nullopt;
            }
        }
        return QVariant(qlonglong(number->scaled()));
    }
    case FieldKind::Integer: {
        if (cell.isEmpty())
            return QVariant(0);
        bool ok = false;
        // Commas are dropped as thousands separators, so "1,200" reads as 1200; a fraction such as
        // "2.5" fails toInt and is refused.
        const int number = QString(cell).remove(u',').toInt(&ok);
        if (!ok) {
            *reason = u"ไม่ใช่จำนวนเต็ม (not a whole number): %1"_s.arg(field.column);
            return std::nullopt;
        }
        return QVariant(number);
    }
    case FieldKind::Vat:
        if (cell.isEmpty())
            return QVariant(0);
        // Only the exact texts "0", "1" and "2" are accepted; " 1 " passes because the cell was
        // trimmed, "01" does not.
        if (cell == u"0" || cell == u"1" || cell == u"2")
            return QVariant(cell.toInt());
        *reason = u"ไม่รู้จักชนิดภาษี \"%1\" (unknown VAT kind; 0 none, 1 added, 2 included)"_s.arg(cell);
        return std::nullopt;
    }
    // Reached only for a kind none of the cases name; *reason is left untouched.
    return std::nullopt;
}

QVariant fromDatabase(const ProductFieldInfo &field, const QVariant &value)
{
    switch (field.kind) {
    case FieldKind::Text:
        return QVariant(value.toString());
    case FieldKind::Money:
    case FieldKind::Number:
        return QVariant(qlonglong(Money::fromVariant(value).scaled()));
    case FieldKind::Integer:
    case FieldKind::Vat:
        return QVariant(value.toInt());
    }
    return {};
}

QVariant toDatabase(const ProductFieldInfo &field, const QVariant &value)
{
    switch (field.kind) {
    case FieldKind::Money:
    case FieldKind::Number: {
        const Money number = Money::fromScaled(value.toLongLong());
        // A Currency column gets Money's own SQL value; any other numeric column is bound as a
        // double.
        return isCurrencyColumn(field) ? number.toSqlValue() : QVariant(number.toDouble());
    }
    case FieldKind::Text:
    case FieldKind::Integer:
    case FieldKind::Vat:
        break;
    }
    return value;
}

QString toText(const ProductFieldInfo &field, const QVariant &value)
{
    switch (field.kind) {
    case FieldKind::Money:
    case FieldKind::Number:
        return decimalText(value.toLongLong());
    case FieldKind::Text:
    case FieldKind::Integer:
    case FieldKind::Vat:
        break;
    }
    return value.toString();
}

QString toCsvCell(const ProductFieldInfo &field, const QString &text)
{
    // Only Text fields are guarded, since numeric exports come from decimalText; "=A1" is written
    // "'=A1" and "'=A1" becomes "''=A1", each read back by fromText as it was.
    return field.kind == FieldKind::Text && readsAsFormula(text) ? u'\'' + text : text;
}

} // namespace ProductValues
