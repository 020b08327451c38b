#pragma once

#include "core/money.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

// Cash that went into or out of the drawer during a shift other than by a sale.
struct CashMovement
{
    // The values of CashMovement.Kind.
    enum class Kind {
        In = 1,      // "นำเงินเข้า": change money brought in
        Out = 2,     // "นำเงินออก": takings taken to the safe, a supplier paid
        Refund = 3,  // cash paid back to a customer
    };

    Kind kind = Kind::In;
    Money amount;
    QString reason;
    qint64 employeeId = 0;
    qint64 approverId = 0;  // the supervisor who approved it; 0 when none was needed
    QDateTime at;
    qint64 serial = 0;      // its number within the shift, given when it is recorded

    // "นำเงินเข้า", "นำเงินออก" or "คืนเงินลูกค้า".
    static QString kindText(Kind kind);
    // The short list of reasons offered for a kind; any other text may be typed.
    static QStringList usualReasons(Kind kind);
    // Above the owner's limit a supervisor approves; a limit of 0 or less asks for every one.
    static bool needsApproval(Money amount, Money ownersLimit) { return ownersLimit <= Money() || amount > ownersLimit; }
};
