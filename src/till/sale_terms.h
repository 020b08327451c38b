#pragma once

#include "core/money.h"

#include <QString>

// How the bill on screen sells: its customer, price level, VAT rate and credit.
struct SaleTerms
{
    qint64 billNumber = 0;    // the bill on screen, written on each new line
    QString customerId;
    QString customerName;
    int priceLevel = 0;       // the customer's UsePrice
    double vatRate = 7;
    bool billShown = false;
    Money creditLimit;        // 0 for customers without credit
    Money creditRemaining;
    Money netAmount;          // the bill's net amount so far
};
