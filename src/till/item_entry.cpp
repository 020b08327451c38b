/*
 * Turns what the cashier types in the code box into bill lines. enter parses the text and checks
 * credit, then changes the pending quantity or gift mark, returns a list or question for the
 * window, or sells a code. sell looks the product up, sellProduct prices it and checks stock and
 * credit, and addOrMerge checks the entry bounds and writes a new line, a set with its components,
 * or more quantity on an existing line. The pending quantity and gift mark last until a line is
 * written or a price list imported.
 */
#include "till/item_entry.h"

#include "data/database.h"
#include "data/transaction.h"
#include "sale/bill_line.h"
#include "sale/bill_lines.h"
#include "sale/line_arithmetic.h"
#include "till/customer_credit.h"
#include "till/product_catalog.h"
#include "till/sale_product.h"
#include "till/sales_context.h"
#include "till/scale_barcode.h"

#include <QSqlQuery>
#include <QStringList>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The customer's credit as the terms carry it; the credit used plays no part in item entry.
CustomerCredit creditOf(const SaleTerms &terms)
{
    return CustomerCredit{terms.creditLimit, Money(), terms.creditRemaining};
}

EntryOutcome failed(const QString &error)
{
    EntryOutcome outcome;
    outcome.action = EntryOutcome::Action::Failed;
    outcome.error = error;
    return outcome;
}

EntryOutcome withAction(EntryOutcome::Action action)
{
    EntryOutcome outcome;
    outcome.action = action;
    return outcome;
}

// Copies the product's fields onto a fresh line; quantity, bill number and discount are set by the
// caller.
BillLine lineFor(const SaleProduct &product, Money unitPrice)
{
    BillLine line;
    line.productCode = product.code;
    line.productName = product.name;
    line.units = product.units;
    line.model = product.model;
    line.categoryId = product.categoryId;
    line.vatCat = product.vatStatus;
    line.unitPrice = unitPrice;
    return line;
}

} // namespace

ItemEntry::ItemEntry(SalesContext &context, BillLines &lines)
    : m_context(context)
    , m_lines(lines)
    , m_catalog(context.shopDb)
{
}

QString ItemEntry::quantityHint() const
{
    // The ternary binds looser than +, so a gift shows "+ " alone and otherwise the quantity
    // follows "* ", as in "* 2.5".
    return m_freeItemNext ? u"+ "_s : u"* "_s + QString::number(m_pendingQuantity);
}

void ItemEntry::resetPending()
{
    m_pendingQuantity = 1;
    m_freeItemNext = false;
}

EntryOutcome ItemEntry::enter(const QString &text, const SaleTerms &terms)
{
    // Scale barcodes and entry bounds are read from the config on every entry, so option changes
    // apply to the next one.
    const CodeEntry entry =
        CodeEntry::parse(text, ScaleBarcode::fromConfig(m_context.config), EntryBounds::fromConfig(m_context.config));
    if (entry.kind == CodeEntry::Kind::Nothing)
        return {};
    // An empty entry returns before this check, but every other entry, even a quantity change, is
    // refused when refusesEntry rejects the bill's current net amount.
    if (creditOf(terms).refusesEntry(terms.netAmount))
        return withAction(EntryOutcome::Action::CreditExceeded);

    switch (entry.kind) {
    case CodeEntry::Kind::ImportPriceList:
        // Importing needs a bill on screen and a customer other than the walk-in one; otherwise
        // the entry does nothing.
        if (!terms.billShown || ProductCatalog::isWalkInCustomer(terms.customerId))
            return {};
        {
            EntryOutcome outcome = withAction(EntryOutcome::Action::AskImportPriceList);
            outcome.question = importPriceListQuestion(terms.customerName);
            return outcome;
        }
    case CodeEntry::Kind::ListAllProducts:
    case CodeEntry::Kind::ListByCodePrefix:
    case CodeEntry::Kind::ListByNameWords:
        return listOf(entry);
    case CodeEntry::Kind::SetQuantity:
        m_pendingQuantity = entry.quantity;
        return withAction(EntryOutcome::Action::QuantitySet);
    case CodeEntry::Kind::FreeGiftNext:
        m_freeItemNext = true;
        return withAction(EntryOutcome::Action::FreeGiftSet);
    case CodeEntry::Kind::RefusedQuantity:
        return failed(entry.refusal->text);
    case CodeEntry::Kind::ProductCode:
        // A scale barcode carries its own quantity and overrides the pending one; a plain code
        // uses the pending quantity.
        return sell(entry.code, entry.fromScale ? entry.quantity : m_pendingQuantity, EntrySource::CodeBox, terms);
    case CodeEntry::Kind::Nothing:
        break;
    }
    return {};
}

EntryOutcome ItemEntry::listOf(const CodeEntry &entry) const
{
    EntryOutcome outcome = withAction(EntryOutcome::Action::ShowProductList);
    switch (entry.kind) {
    case CodeEntry::Kind::ListByCodePrefix:
        outcome.list = ProductLists::byCodePrefix(entry.code);
        outcome.listSource = EntrySource::CodePrefixList;
        break;
    case CodeEntry::Kind::ListByNameWords:
        outcome.list = ProductLists::byNameWords(entry.words);
        outcome.listSource = EntrySource::NameWordsList;
        break;
    default:
        outcome.list = ProductLists::allProducts();
        outcome.listSource = EntrySource::AllProductsList;
        break;
    }
    return outcome;
}

EntryOutcome ItemEntry::sell(const QString &code, double quantity, EntrySource source, const SaleTerms &terms)
{
    QString error;
    const auto product = m_catalog.findForSale(code, &error);
    // The lookup error is checked first, since a failed lookup and an unknown code both leave
    // product empty.
    if (!error.isEmpty())
        return failed(error);
    if (product)
        return sellProduct(*product, quantity, true, source, terms);
    // Only the code box offers to sell an unknown code; a code picked from a list that is no
    // longer in the register fails.
    if (source != EntrySource::CodeBox)
        return failed(u"ไม่มีสินค้ารหัส [%1] ในทะเบียนสินค้า"_s.arg(code));
    EntryOutcome outcome = withAction(EntryOutcome::Action::AskUnknownCode);
    outcome.code = code;
    outcome.quantity = quantity;
    outcome.question = unknownCodeQuestion(code);
    return outcome;
}

EntryOutcome ItemEntry::addUnregistered(const QString &code, double quantity, const SaleTerms &terms)
{
    SaleProduct product;
    product.code = code;
    product.name = BillLine::UnknownProductName;
    // registered false skips the stock check; the customer's own price for the code, if there is
    // one, still applies as for any code-box entry.
    return sellProduct(product, quantity, false, EntrySource::CodeBox, terms);
}

EntryOutcome ItemEntry::addPicked(const QString &code, EntrySource source, const SaleTerms &terms)
{
    return sell(code, m_pendingQuantity, source, terms);
}

EntryOutcome ItemEntry::sellProduct(const SaleProduct &product, double quantity, bool registered, EntrySource source,
                                    const SaleTerms &terms)
{
    // The price at the customer's level, replaced by the customer's own price for the product
    // unless the product came from the code-prefix list.
    Money unitPrice = product.priceAtLevel(terms.priceLevel);
    if (source != EntrySource::CodePrefixList) {
        if (const auto own = m_catalog.customerPrice(terms.customerId, product.code))
            unitPrice = *own;
    }
    const bool alarmOn = m_context.config.stockAlert == 1;
    const auto shortage = registered ? StockShortage::check(alarmOn, product, quantity) : std::nullopt;
    // a gift adds nothing to what the customer owes
    const Money adding = m_freeItemNext ? Money() : unitPrice.times(quantity, 2);
    // The shortage is still returned with CreditExceeded so the window can show both.
    if (creditOf(terms).refusesAdding(terms.netAmount, adding)) {
        EntryOutcome outcome = withAction(EntryOutcome::Action::CreditExceeded);
        outcome.shortage = shortage;
        return outcome;
    }

    BillLine line = lineFor(product, unitPrice);
    if (m_freeItemNext) {
        line.unitPrice = {};
        line.model = BillLine::FreeGiftModel;
    }
    EntryOutcome outcome = addOrMerge(line, product, quantity, terms);
    outcome.shortage = shortage;
    // On failure the pending quantity and gift mark stay, so the cashier can correct the entry and
    // enter it again.
    if (outcome.action == EntryOutcome::Action::Failed)
        return outcome;
    // a product picked from the full or code-prefix list leaves the bill time alone
    if (source == EntrySource::AllProductsList || source == EntrySource::CodePrefixList)
        outcome.firstLine = false;
    resetPending();
    return outcome;
}

EntryOutcome ItemEntry::addOrMerge(BillLine line, const SaleProduct &product, double quantity, const SaleTerms &terms)
{
    // Set components are looked up before anything is written; nullopt means the query failed, and
    // an empty list means a plain product.
    const auto components = m_catalog.setComponents(line.productCode);
    if (!components)
        return failed(m_context.shopDb.lastError());
    const EntryBounds bounds = EntryBounds::fromConfig(m_context.config);
    // The bill total after this entry; for a gift unitPrice is 0, so the total stays at netAmount.
    const Money billTotal = terms.netAmount + line.unitPrice.times(quantity, 2);
    const auto refusal = [&](double lineQuantity, Money unitPrice) {
        const auto beyond = bounds.lineRefusal(lineQuantity, unitPrice, *components);
        // The line's own bounds are checked first, then the whole bill's total against maxAmount.
        return beyond ? beyond : bounds.amountRefusal(billTotal);
    };
    // Gifts always get a line of their own, so they never merge into a priced line.
    if (!m_freeItemNext) {
        auto target = m_lines.mergeTarget(line.productCode);
        // mergeTarget gives no target both when none exists and when it fails, so lastError tells
        // the two apart.
        if (!m_lines.lastError().isEmpty())
            return failed(m_lines.lastError());
        if (target) {
            const double merged = target->quantity + quantity;
            // The merged quantity is checked as a whole: 99,999 on the line plus 1 gives 100,000,
            // beyond the default bound, and the line keeps 99,999.
            if (const auto beyond = refusal(merged, target->unitPrice))
                return failed(beyond->text);
            target->quantity = merged;
            // The VAT status is refreshed from the product and the discount recomputed for the new
            // quantity before saving.
            target->vatCat = product.vatStatus;
            LineArithmetic::applyDiscountRate(*target, terms.vatRate);
            if (!m_lines.updateWithSet(*target))
                return failed(m_lines.lastError());
            EntryOutcome outcome = withAction(EntryOutcome::Action::LineMerged);
            outcome.serialNo = target->serialNo;
            outcome.code = line.productCode;
            return outcome;
        }
    }

    line.quantity = quantity;
    line.refferenceId = terms.billNumber;
    if (const auto beyond = refusal(quantity, line.unitPrice))
        return failed(beyond->text);
    LineArithmetic::applyDiscountRate(line, terms.vatRate);
    QString error;
    // error is filled only by appendSet's transaction failures; an append failure leaves it empty,
    // so the lines' last error is used.
    if (!(components->isEmpty() ? m_lines.append(line) : appendSet(line, *components, &error)))
        return failed(error.isEmpty() ? m_lines.lastError() : error);
    EntryOutcome outcome = withAction(EntryOutcome::Action::LineAdded);
    outcome.serialNo = line.serialNo;
    outcome.code = line.productCode;
    // the first line of a bill is numbered 1 whatever was deleted before it
    outcome.firstLine = line.serialNo == 1;
    return outcome;
}

bool ItemEntry::appendSet(BillLine &setLine, const QList<SetComponent> &components, QString *error)
{
    Transaction transaction(m_lines.database());
    if (!transaction.isActive()) {
        *error = transaction.error();
        return false;
    }
    // The set line is appended first so its serialNo exists when the components copy it into
    // proStatus.
    if (!m_lines.append(setLine))
        return false;
    for (const SetComponent &component : components) {
        BillLine line;
        line.refferenceId = setLine.refferenceId;
        line.productCode = component.productCode;
        line.productName = component.productName;
        line.units = component.units;
        line.weight = component.quantityPerSet;
        // weight keeps the per-set quantity and quantity the total: 2 sets of a component at 3
        // each give 6.
        line.quantity = setLine.quantity * component.quantityPerSet;
        line.proStatus = setLine.serialNo;
        if (!m_lines.append(line))
            return false;
    }
    if (transaction.commit())
        return true;
    *error = transaction.error();
    return false;
}

bool ItemEntry::importPriceList(const SaleTerms &terms, QString *error)
{
    // The price list is read before the transaction opens, so a failed read leaves the lines as
    // they were.
    auto rows = m_context.shopDb.query(
        u"SELECT s.ProductCode, s.UnitPrice, p.ProductName, p.Units, p.CategoryId FROM SalePromotion s "
        "LEFT JOIN Products p ON p.ProductCode = s.ProductCode WHERE s.CustomerId = ? ORDER BY s.ProductCode"_s,
        {terms.customerId});
    if (!rows) {
        *error = m_context.shopDb.lastError();
        return false;
    }
    Transaction transaction(m_lines.database());
    if (!transaction.isActive()) {
        *error = transaction.error();
        return false;
    }
    // Clearing and every append share one transaction, so a failure partway returns before commit.
    if (!m_lines.clear()) {
        *error = m_lines.lastError();
        return false;
    }
    while (rows->next()) {
        BillLine line;
        line.refferenceId = terms.billNumber;
        line.productCode = rows->value(0).toString();
        line.unitPrice = Money::fromVariant(rows->value(1));
        // The left join yields an empty name and units and category 0 for a promotion product
        // missing from Products.
        line.productName = rows->value(2).toString().trimmed();
        line.units = rows->value(3).toString();
        line.categoryId = rows->value(4).toInt();
        LineArithmetic::applyDiscountRate(line, terms.vatRate);
        if (!m_lines.append(line)) {
            *error = m_lines.lastError();
            return false;
        }
    }
    if (!transaction.commit()) {
        *error = transaction.error();
        return false;
    }
    // The imported lines' quantities are left unset for the cashier to fill in, and the pending
    // quantity and gift mark reset.
    resetPending();
    return true;
}

Question unknownCodeQuestion(const QString &code)
{
    const QStringList lines = {
        u"ไม่มีสินค้ารหัส  [%1]  ในทะเบียนสินค้า"_s.arg(code),
        QString(),
        u"คุณต้องการใส่รหัสนี้ไว้ในตารางก่อนหรือไม่ ?"_s,
        QString(),
        u"Yes => ใส่รหัสรายการไว้ก่อน  "_s,
        u"No  =>  ยกเลิก, ไม่ใส่รายการ"_s,
        u"Cancel => รอการตัดสินใจ  "_s,
    };
    return {u"No Product Found"_s, lines.join(u'\n')};
}

Question importPriceListQuestion(const QString &customerName)
{
    return {u"Import Price List"_s,
            u"โปรดยืนยัน.... \nการนำเข้ารายการสินค้า ?\nสำหรับ..."_s + customerName};
}
