#pragma once

#include "core/money.h"

#include <QString>

// One line of the bill on screen, as kept in the work database's SaleOrderDetails.
struct BillLine
{
    // Model text of a line given away free.
    static inline const QString FreeGiftModel = QStringLiteral("* แถม *");
    // Name of a line whose code is not in the product register.
    static inline const QString UnknownProductName = QStringLiteral("สินค้าไม่มีรายชื่อ");

    qint64 refferenceId = 0;
    int serialNo = 0;         // line number within the bill
    QString productCode;
    QString productName;
    QString units;
    double quantity = 0;
    Money unitPrice;
    Money discount;           // line discount in percent
    Money discSum;            // line discount amount
    Money totalAmount;        // quantity × unit price − line discount amount
    int vatCat = 0;           // 0 no VAT, 1 VAT added on top, 2 VAT included
    Money vatAmount;
    QString model;            // the product's model, the free-gift mark or a line remark
    int proStatus = 0;        // n ≥ 1: component of the set on line n
    int categoryId = 0;
    double weight = 0;        // on a component line: its quantity per set

    bool isFreeGift() const { return model == FreeGiftModel; }
    bool isSetComponent() const { return proStatus >= 1; }
    // True when an amount of the line did not fit the money type; such a line is never kept.
    bool amountsOverflowed() const
    {
        return unitPrice.overflowed() || discount.overflowed() || discSum.overflowed() || totalAmount.overflowed()
               || vatAmount.overflowed();
    }

    friend bool operator==(const BillLine &, const BillLine &) = default;
};
