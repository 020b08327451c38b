/*
 * Reads a "Table.Field" reference out of template text.
 */
#include "printing/field_ref.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

FieldRef FieldRef::parse(const QString &text)
{
    // Each part must start with a letter or underscore followed by word characters; blanks may
    // surround the whole text but not the dot, so " Bill.Total " reads and "Bill. Total" gives an
    // empty reference.
    static const QRegularExpression pattern(uR"(^\s*([A-Za-z_]\w*)\.([A-Za-z_]\w*)\s*$)"_s);
    const auto match = pattern.match(text);
    if (!match.hasMatch())
        return {};
    return {match.captured(1), match.captured(2)};
}
