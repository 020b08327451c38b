#pragma once

#include "core/system_config.h"
#include "sale/bill_totals.h"
#include "sale/payment_way.h"
#include "till/bill_header.h"
#include "till/customer_record.h"
#include "till/payment_state.h"

#include <QString>

class Database;

// Everything about the bill on screen that its printed form shows.
struct PrintRequest
{
    BillHeader bill;
    BillTotals totals;
    CustomerRecord customer;      // the bill's customer; credit as shown on screen
    PaymentState payment;
    qint64 employeeId = 0;        // the logged-in employee
    QString employeeName;
    QString buyerName;            // the buyer-name box
    QString secondCustomerBox;    // the box below it
    int companyNo = 0;            // ShopCompanyNo
    int dateStyle = 1;            // the date style the screen uses
    SystemConfig config;          // document-number prefixes
    int perPage = 15;             // PerPage: lines per printed page
    // The bill's PromptPay code as a PNG, for a bill handed over before payment ("ใบแจ้งยอด");
    // empty for none.
    QByteArray payCode;
};

// PreparePrintData: fills the work database's print tables for the bill layouts: the one
// print header (SaleOrder) and the bill's lines (SaleOrderDetails), numbered and laid out in pages.
namespace PrintData {

// The default and the smallest number of lines per page.
constexpr int DefaultPerPage = 15;
constexpr int FewestPerPage = 5;

// "เงินสด / CASH" for a bill with something paid, "เงินเชื่อ / CREDIT" otherwise; a bill paid
// with its PromptPay code says "ชำระด้วย PromptPay".
QString headerText(Money payAmount, PaymentWay way);
// "ส่วนลด 5 %" for a discount rate above 0, "ส่วนลด" otherwise.
QString discountText(Money discountRate);
// The page of line `position` (from 1) at perPage lines a page.
int pageOf(int position, int perPage);

// Writes the print header and renumbers the lines 1, 2, 3 ... with their page, the serial
// numbers sold with each product on this bill (Remarks) and those listed on screen (SN3).
// One transaction on the work database; false with *error when nothing could be written.
bool prepare(Database &workDb, Database &shopDb, const PrintRequest &request, QString *error);

} // namespace PrintData
