/*
 * Maps bill layouts to their settings key and default file, and print commands or a finished
 * payment to a list of layout runs. The lists are run in order by the caller; a command other than
 * PreviewReceipt saves the bill first.
 */
#include "sale/print_plan.h"

using namespace Qt::StringLiterals;

namespace PrintPlan {

QString settingKey(BillLayout layout)
{
    return layout == BillLayout::Receipt ? u"ReceiptShort"_s : u"InvShort"_s;
}

QString defaultFileName(BillLayout layout)
{
    return layout == BillLayout::Receipt ? u"TaxPos01.rpt"_s : u"invtm300a.rpt"_s;
}

bool savesFirst(PrintCommand command)
{
    // Only the receipt preview leaves a changed bill unsaved before printing.
    return command != PrintCommand::PreviewReceipt;
}

QList<PrintRun> forCommand(PrintCommand command)
{
    switch (command) {
    case PrintCommand::PrintReceipt:
        return {{BillLayout::Receipt, PrintRun::Target::Printer}};
    case PrintCommand::PreviewInvoice:
        return {{BillLayout::AbbreviatedInvoice, PrintRun::Target::Preview}};
    case PrintCommand::PreviewReceipt:
        // PreviewReceipt, and any value outside the enum, reach the receipt preview below.
        break;
    }
    return {{BillLayout::Receipt, PrintRun::Target::Preview}};
}

QList<PrintRun> afterPayment(PaymentWay way, bool twoCopies, bool creditTwoSlips)
{
    const bool onCredit = way == PaymentWay::Credit;
    const PrintRun first{onCredit ? BillLayout::Receipt : BillLayout::AbbreviatedInvoice, PrintRun::Target::Printer};
    // Two copies wins over creditTwoSlips: a credit sale with both set prints the receipt twice
    // either way, cash with two copies prints two invoices, and credit with only creditTwoSlips
    // prints receipt then receipt.
    if (twoCopies)
        return {first, first};
    if (creditTwoSlips && onCredit)
        return {first, {BillLayout::Receipt, PrintRun::Target::Printer}};
    return {first};
}

} // namespace PrintPlan
