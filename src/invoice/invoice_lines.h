#pragma once

#include "invoice/invoice_header.h"
#include "invoice/invoice_totals.h"
#include "sale/bill_line.h"
#include "sale/bill_lines.h"

#include <QList>
#include <QString>

#include <optional>

class Database;

// The lines of the invoice on screen: the covered bill's lines copied into the work database's
// TaxInvoiceDetails, edited there and written back to the bill when the invoice is saved. A
// failing call returns false or nullopt with the reason in lastError().
class InvoiceLines
{
public:
    // A line note holds this many characters at most.
    static constexpr int NoteLength = 25;
    // The work table of the lines, which the invoice templates print; the till's bill keeps SaleOrderDetails.
    static inline const QString WorkTable = QStringLiteral("TaxInvoiceDetails");

    explicit InvoiceLines(Database &workDb);

    QString lastError() const { return m_error; }

    // Replaces the work lines by the bill's lines in their order, numbered from 1, with
    // product names and units from the register and the invoice number as RefferenceId.
    bool loadFromBill(Database &shopDb, qint64 bill, qint64 invoiceNumber);
    bool clear();
    std::optional<QList<BillLine>> all();

    // Stores a line note cut to NoteLength characters; *cut tells whether it was longer.
    bool setNote(int serialNo, const QString &note, bool *cut);
    // A new quantity: discount, total and VAT follow at vatRate percent.
    bool setQuantity(int serialNo, double quantity, double vatRate);
    bool remove(int serialNo);

    // The totals input of the lines, the header's discount and VAT terms added by the caller.
    std::optional<InvoiceTotalsInput> totalsInput();

    // The invoice's totals over the work lines with its discount and VAT terms.
    std::optional<InvoiceTotals> totalsOf(const InvoiceHeader &header, int priceDecimals);

    // SaveInvoiceLines: work lines without a product code are dropped and the header takes
    // the totals of the others; then in one transaction on the shop database the header is
    // written, the bill's lines are replaced by the work lines numbered 1..n, and the bill's
    // SumTotal, NetAmount and PayAmount take the invoice's totals. Nothing is written when a
    // step fails. Without a covered bill only the header is written.
    bool save(Database &shopDb, InvoiceHeader &header, int priceDecimals);

    // The totals into the header's SumTotal, Discount, VatAmount, NetAmount and PayAmount.
    static void applyTotals(InvoiceHeader &header, const InvoiceTotals &totals);

    // The note cut message: "ช่องหมายเหตุนี้" / " ใส่ข้อความได้ไม่เกิน 25 ตัวอักษร".
    static QString noteTooLongText();

private:
    bool fail(const QString &what, const QString &reason);
    bool writeBillLines(Database &shopDb, qint64 bill, const QList<BillLine> &lines);

    BillLines m_lines;
    QString m_error;
};
