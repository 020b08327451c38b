#pragma once

#include "till/entry_bounds.h"

#include <QString>
#include <QStringList>

#include <optional>

class ScaleBarcode;

// What the cashier asked for by typing or scanning into the product code box.
struct CodeEntry
{
    enum class Kind {
        Nothing,           // an empty box or only blanks
        ImportPriceList,   // "***": the customer's price list becomes the bill
        ListAllProducts,   // "."
        ListByCodePrefix,  // "." + the start of a code
        ListByNameWords,   // "/" or "\" + words that the name must contain
        SetQuantity,       // "*" + the quantity of the next line
        FreeGiftNext,      // "+": the next line is given away
        ProductCode,       // a product code or second code, or a decoded scale label
        RefusedQuantity,   // "*" or a scale label with a quantity beyond the bounds: show refusal
    };

    Kind kind = Kind::Nothing;
    QString code;        // the product code, or the code prefix to list
    QStringList words;   // up to four name words; the fourth holds the rest of the text
    double quantity = 1; // SetQuantity: the quantity; a scale label: its weight
    bool fromScale = false;
    std::optional<Refusal> refusal; // RefusedQuantity: the message naming the limit

    // Reads one entry of the code box, typed or scanned; blanks around it and control
    // characters in it are ignored, and quantities are held to the bounds.
    static CodeEntry parse(const QString &text, const ScaleBarcode &scale, const EntryBounds &bounds = {});
};
