#pragma once

#include "products/product_field.h"

#include <QString>
#include <QVariant>

#include <optional>

// Converting one product value between a file's text, the register's columns and the
// form a ProductRecord holds it in.
namespace ProductValues {

// The value of a cell; an empty cell is empty text or 0. nullopt with the reason in *reason
// when the text does not fit the field (not a number, a negative or too precise price, an
// unknown VAT kind, a control character, too long).
std::optional<QVariant> fromText(const ProductFieldInfo &field, const QString &text, QString *reason);
// A value read from the register; null reads as empty text or 0.
QVariant fromDatabase(const ProductFieldInfo &field, const QVariant &value);
// The value to bind when writing the field.
QVariant toDatabase(const ProductFieldInfo &field, const QVariant &value);
// The text an export writes, read back by fromText() as the same value.
QString toText(const ProductFieldInfo &field, const QVariant &value);
// toText() as a CSV cell: text a spreadsheet would run as a formula (=, +, - or @ first)
// gets an apostrophe in front, which fromText() takes off again.
QString toCsvCell(const ProductFieldInfo &field, const QString &text);

} // namespace ProductValues
