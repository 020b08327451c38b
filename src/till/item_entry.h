#pragma once

#include "sale/question.h"
#include "till/code_entry.h"
#include "till/entry_outcome.h"
#include "till/product_catalog.h"
#include "till/sale_terms.h"

#include <QList>
#include <QString>

#include <optional>

class BillLines;
struct BillLine;
struct SaleProduct;
struct SalesContext;

// The code box of the sales screen: reads an entry, looks the product up, prices it
// for the customer and adds it to the bill's lines or to the line already holding it.
// Keeps the quantity and free-gift mark for the next line.
class ItemEntry
{
public:
    ItemEntry(SalesContext &context, BillLines &lines);

    double pendingQuantity() const { return m_pendingQuantity; }
    bool freeItemNext() const { return m_freeItemNext; }
    // "* 1", "* 2.5" or "+ " as the quantity box shows it.
    QString quantityHint() const;
    void resetPending();

    // Enter in the code box.
    EntryOutcome enter(const QString &text, const SaleTerms &terms);
    // A code the cashier chose to sell although it is not in the register (price 0),
    // with the code and quantity of the AskUnknownCode outcome.
    EntryOutcome addUnregistered(const QString &code, double quantity, const SaleTerms &terms);
    // A product chosen from a product list.
    EntryOutcome addPicked(const QString &code, EntrySource source, const SaleTerms &terms);
    // Replaces the lines by the customer's price list, quantities 0, for the cashier to fill in.
    bool importPriceList(const SaleTerms &terms, QString *error);

private:
    EntryOutcome sell(const QString &code, double quantity, EntrySource source, const SaleTerms &terms);
    EntryOutcome sellProduct(const SaleProduct &product, double quantity, bool registered, EntrySource source,
                             const SaleTerms &terms);
    EntryOutcome addOrMerge(BillLine line, const SaleProduct &product, double quantity, const SaleTerms &terms);
    // Appends a set's line and its components, all or none.
    bool appendSet(BillLine &setLine, const QList<SetComponent> &components, QString *error);
    EntryOutcome listOf(const CodeEntry &entry) const;

    SalesContext &m_context;
    BillLines &m_lines;
    ProductCatalog m_catalog;
    double m_pendingQuantity = 1;
    bool m_freeItemNext = false;
};

// The question before a code not in the register is sold (Yes sells, No drops, Cancel asks again).
Question unknownCodeQuestion(const QString &code);
// The question before the customer's price list replaces the lines.
Question importPriceListQuestion(const QString &customerName);
