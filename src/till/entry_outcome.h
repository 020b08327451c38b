#pragma once

#include "sale/question.h"
#include "till/product_lists.h"
#include "till/stock_shortage.h"

#include <QString>

#include <optional>

// Where a product code came from.
enum class EntrySource {
    CodeBox,
    AllProductsList,
    CodePrefixList,   // sells without the customer's own price and keeps the bill time
    NameWordsList,
};

// What an entry in the code box came to, for the window to show.
struct EntryOutcome
{
    enum class Action {
        None,               // nothing to do
        QuantitySet,        // the next line's quantity changed
        FreeGiftSet,        // the next line is given away
        LineAdded,          // line serialNo was added
        LineMerged,         // line serialNo took the quantity
        AskUnknownCode,     // code is not in the register: question; on Yes call addUnregistered(code)
        ShowProductList,    // show list; a chosen code goes to addPicked
        AskImportPriceList, // question; on Yes call importPriceList
        CreditExceeded,     // the customer's credit does not cover it; nothing was added
        Failed,             // error says why; nothing was added
    };

    Action action = Action::None;
    int serialNo = 0;
    QString code;
    double quantity = 0;                    // AskUnknownCode: the quantity to sell it in
    bool firstLine = false;                 // the bill's first line: it sets the bill time
    ProductListQuery list;
    EntrySource listSource = EntrySource::CodeBox;
    std::optional<Question> question;
    std::optional<StockShortage> shortage;  // show the shortage notice; entry went on
    QString error;
};
