#pragma once

#include <QString>
#include <QStringList>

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
    };

    Kind kind = Kind::Nothing;
    QString code;        // the product code, or the code prefix to list
    QStringList words;   // up to four name words; the fourth holds the rest of the text
    double quantity = 1; // SetQuantity: the quantity; a scale label: its weight
    bool fromScale = false;

    // Reads one entry of the code box; blanks around it are ignored.
    static CodeEntry parse(const QString &text, const ScaleBarcode &scale);
};
