#pragma once

#include "core/money.h"
#include "till/customer_credit.h"

#include <QDate>
#include <QString>

// One customer of the register as the sales screen uses it on a bill: price level,
// discount, credit, payment term and the details printed on the bill.
struct CustomerRecord
{
    QString customerId;
    QString customerName;
    CustomerCredit credit;
    Money discountRate;       // bill discount in percent
    int priceLevel = 0;       // UsePrice; 0 when empty
    QString paymentTerm;      // Fax: the payment term, such as "30 วัน"
    QString address;
    QString subDistrict;
    QString districtName;
    QString provinceName;
    QString postalCode;
    QString phone;
    QString contactName;
    QString contactTitle;
    QString accountCode;      // tax identification
    QString state2;           // branch code

    // Sub-district, district, province and postal code, each only when present, between blanks.
    QString addressLine2() const;
    // The first 15 characters of the address, as the second customer box shows them.
    QString shortAddress() const;
    // The tax id, "-" when empty.
    QString taxId() const;
    // The branch code, "0" when empty.
    QString branch() const;
    // The number of days of the payment term: the number the text starts with, or else the
    // number after its first blank; 0 when there is none.
    int paymentTermDays() const;
    // The sale date moved on by the payment term.
    QDate dueDate(QDate saleDate) const;
};
