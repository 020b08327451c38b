#pragma once

#include "core/money.h"
#include "reports/sales_report_kind.h"
#include "sale/payment_way.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// One bill of a bill list, as the grid shows it and InvReports holds it.
struct SalesBillRow
{
    int serialNo = 0;           // 0 for the kinds that sum per customer
    qint64 billNo = 0;
    QString invNumber;          // the bill's document number
    QDate issueDate;
    QDate dueDate;
    QString issueDateText;
    QString dueDateText;
    QString customerId;
    QString customerName;
    Money sumTotal;
    Money discount;
    Money vat;
    Money netAmount;
    Money payAmount;
    Money balance;
    QString atTime;
    int payby = 0;
    int status = 0;
    int vatStatus = 0;          // the rest only for InvReports
    int saleCategory = 0;
    Money discountRate;
    QString saleManName;
};
// moved by copying its bytes when a year's list of bills grows
Q_DECLARE_TYPEINFO(SalesBillRow, Q_RELOCATABLE_TYPE);

// One product of the product list: its quantity and amount over the period.
struct SalesProductRow
{
    int serialNo = 0;
    QString productCode;
    QString productName;
    QString units;
    double quantity = 0;
    Money unitPrice;            // the average: amount ÷ quantity, four decimals
    Money totalAmount;
    int categoryId = 0;
    QString categoryName;
};
Q_DECLARE_TYPEINFO(SalesProductRow, Q_RELOCATABLE_TYPE);

// The bills of one payment kind in a bill list and their net amount.
struct WayTotal
{
    PaymentWay way = PaymentWay::Cash;
    int bills = 0;
    Money netTotal;

    bool operator==(const WayTotal &) const = default;
};

// What a built report shows: its rows for the grid and the totals for the status bar.
struct SalesReportResult
{
    SalesReportKind kind = SalesReportKind::Bills;
    QString caption;
    QString comment;
    QList<SalesBillRow> bills;
    QList<SalesProductRow> products;
    Money netTotal;             // bill lists: Σ NetAmount, Σ PayAmount, Σ balance
    Money payTotal;
    Money balanceTotal;
    double quantityTotal = 0;   // product list: Σ Quantity, Σ amount, Σ bill discounts
    Money amountTotal;
    Money billDiscounts;
    bool supervisorNotice = false;

    // Status-bar panels 2 to 4: "ยอดขาย : 1,234.00   " and the like.
    QStringList statusTexts() const;
    // The bills' net amounts split by payment kind: cash, card, transfer, PromptPay, credit, in
    // that order, each kind without a bill left out; a bill of an unknown kind counts as cash.
    QList<WayTotal> totalsByWay() const;
    // The same as one line: "เงินสด 25.00 · PromptPay 160.00".
    QString wayTotalsText() const;
};
