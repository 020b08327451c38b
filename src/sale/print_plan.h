#pragma once

#include "sale/payment_way.h"

#include <QList>
#include <QString>

// The two layouts of a bill.
enum class BillLayout {
    AbbreviatedInvoice,  // ใบกำกับภาษีอย่างย่อ, setting InvShort
    Receipt,             // ใบเสร็จรับเงิน, setting ReceiptShort
};

// One run of a layout over the prepared print tables.
struct PrintRun
{
    enum class Target { Preview, Printer };

    BillLayout layout = BillLayout::AbbreviatedInvoice;
    Target target = Target::Printer;

    bool operator==(const PrintRun &) const = default;
};

// The print commands of the sales screen.
enum class PrintCommand {
    PrintReceipt,     // 2.4
    PreviewInvoice,   // 2.9
    PreviewReceipt,   // 2.10
};

// Which layouts run where, and when the bill is saved first.
namespace PrintPlan {

// The settings key that holds the layout's file, and its default file name in the program folder.
QString settingKey(BillLayout layout);
QString defaultFileName(BillLayout layout);

// True when the command saves a changed bill before printing.
bool savesFirst(PrintCommand command);
QList<PrintRun> forCommand(PrintCommand command);
// Printing after a payment: the abbreviated invoice, or the receipt for a sale on credit;
// then the same again for two copies (Bill2C), or else a second credit slip when the shop
// asks for two slips of credit sales.
QList<PrintRun> afterPayment(PaymentWay way, bool twoCopies, bool creditTwoSlips);

} // namespace PrintPlan
