/*
 * Turns one raw code-box entry into a CodeEntry. The first character picks a command; otherwise
 * the scale decoder is tried, and only then is the text taken as a plain product code. Quantities
 * from "*" entries and from scale labels pass through holdToBounds. It either keeps the checked
 * value or replaces the whole entry with a refusal.
 */
#include "till/code_entry.h"

#include "core/input_text.h"
#include "till/scale_barcode.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int MaxNameWords = 4;

QStringList nameWords(const QString &text)
{
    // For example, "a b c d e" gives "a", "b", "c d e". Runs of blanks collapse to one in the
    // joined rest.
    QStringList words = text.trimmed().split(u' ', Qt::SkipEmptyParts);
    if (words.size() > MaxNameWords) {
        const QString rest = words.mid(MaxNameWords - 1).join(u' ');
        words = words.mid(0, MaxNameWords - 1);
        words << rest;
    }
    return words;
}

// Keeps a quantity within the bounds, or turns the entry into their refusal.
void holdToBounds(CodeEntry &entry, const EntryBounds &bounds)
{
    const EntryBounds::Quantity checked = bounds.checkQuantity(entry.quantity);
    if (!checked.refusal) {
        // The value from checkQuantity is stored, not the typed one.
        entry.quantity = checked.value;
        return;
    }
    // The entry is reset so that no code or scale flag survives alongside the refusal.
    entry = CodeEntry();
    entry.kind = CodeEntry::Kind::RefusedQuantity;
    entry.refusal = checked.refusal;
}

} // namespace

CodeEntry CodeEntry::parse(const QString &text, const ScaleBarcode &scale, const EntryBounds &bounds)
{
    const QString entry = InputText::withoutControls(text).trimmed();
    CodeEntry result;
    if (entry.isEmpty())
        return result;

    // The order of checks matters: "***" is tested before "*", so it never becomes SetQuantity.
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
        // "*" alone or "*abc" fails to parse and gives a quantity of 1.
        result.quantity = ok ? quantity : 1;
        holdToBounds(result, bounds);
    } else if (entry.startsWith(u'+')) {
        result.kind = Kind::FreeGiftNext;
    } else if (const auto label = scale.read(entry)) {
        result.kind = Kind::ProductCode;
        result.code = label->productCode;
        result.quantity = label->quantity;
        result.fromScale = true;
        holdToBounds(result, bounds);
    } else {
        result.kind = Kind::ProductCode;
        result.code = entry;
    }
    return result;
}
