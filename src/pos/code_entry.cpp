/*
 * Turns one entry of the product code box into a CodeEntry by what it starts with, tested in a
 * fixed order: the "***" command, ".", "/" or "\", "*", "+", then a scale label, and otherwise a
 * plain product code.
 */
#include "code_entry.h"

#include "scale_barcode.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int MaxNameWords = 4;

QStringList nameWords(const QString &text)
{
    // Words past the third are joined back into the last one: "a b c d e" gives "a", "b", "c", "d
    // e".
    QStringList words = text.trimmed().split(u' ', Qt::SkipEmptyParts);
    if (words.size() > MaxNameWords) {
        const QString rest = words.mid(MaxNameWords - 1).join(u' ');
        words = words.mid(0, MaxNameWords - 1);
        words << rest;
    }
    return words;
}

} // namespace

CodeEntry CodeEntry::parse(const QString &text, const ScaleBarcode &scale)
{
    const QString entry = text.trimmed();
    CodeEntry result;
    if (entry.isEmpty())
        return result;

    // Tested before the "*" prefix, so "***" is never read as a quantity.
    if (entry == u"***") {
        result.kind = Kind::ImportPriceList;
    } else if (entry.startsWith(u'.')) {
        result.code = entry.mid(1).trimmed();
        result.kind = result.code.isEmpty() ? Kind::ListAllProducts : Kind::ListByCodePrefix;
    } else if (entry.startsWith(u'/') || entry.startsWith(u'\\')) {
        result.kind = Kind::ListByNameWords;
        result.words = nameWords(entry.mid(1));
    } else if (entry.startsWith(u'*')) {
        result.kind = Kind::SetQuantity;
        bool ok = false;
        const double quantity = entry.mid(1).trimmed().toDouble(&ok);
        // An unreadable quantity, such as "*abc", falls back to 1.
        result.quantity = ok ? quantity : 1;
    } else if (entry.startsWith(u'+')) {
        result.kind = Kind::FreeGiftNext;
    } else if (const auto label = scale.read(entry)) {
        result.kind = Kind::ProductCode;
        result.code = label->productCode;
        result.quantity = label->quantity;
        result.fromScale = true;
    } else {
        result.kind = Kind::ProductCode;
        result.code = entry;
    }
    return result;
}
