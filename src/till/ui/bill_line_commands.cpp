/*
 * Carries out commands on one bill line against the BillSession. Prompts handles confirmations and
 * failures, and the dialog runner runs the price-pick and purchase-history windows. Each command
 * shows its own failures under the title, and the boolean results tell the caller whether to show
 * the lines again.
 */
#include "till/ui/bill_line_commands.h"

#include "data/database.h"
#include "data/shop_lookups.h"
#include "till/bill_session.h"
#include "till/product_catalog.h"
#include "till/sales_context.h"
#include "till/ui/price_pick.h"
#include "till/ui/purchase_history_window.h"
#include "widgets/prompts.h"

using namespace Qt::StringLiterals;

BillLineCommands::BillLineCommands(BillSession &session, const SalesContext &context, Prompts &prompts,
                                   QWidget *parent, QString title)
    : m_session(session)
    , m_context(context)
    , m_prompts(prompts)
    , m_parent(parent)
    , m_title(std::move(title))
{
}

bool BillLineCommands::choosePrice(int serialNo)
{
    const std::optional<BillLine> line = m_session.lines().line(serialNo);
    if (!line)
        return false;
    QString error;
    const std::optional<SaleProduct> product = ProductCatalog(m_context.shopDb).findForSale(line->productCode, &error);
    // Eight price levels; a product the catalog does not find leaves every level empty, but the
    // dialog still opens.
    std::array<std::optional<Money>, 8> prices{};
    if (product) {
        for (size_t level = 0; level < prices.size(); ++level)
            prices.at(level) = product->prices.at(level);
    }
    PricePickDialog picker(line->productCode, line->productName, prices, m_parent);
    m_runDialog(picker);
    // Only a chosen price reaches the session.
    if (!picker.isChosen())
        return false;
    const LineEditOutcome outcome = m_session.chooseLinePrice(serialNo, picker.chosenPrice());
    // Any status other than Failed counts as success here.
    if (outcome.status == LineEditOutcome::Status::Failed) {
        fail(outcome.error);
        return false;
    }
    return true;
}

bool BillLineCommands::deleteAsked(int serialNo)
{
    if (!m_prompts.confirm(Prompts::Icon::Critical, u"ลบข้อมูล"_s, u"โปรดยืนยันการลบข้อมูลรายการนี้ ?"_s))
        return false;
    QString error;
    if (!m_session.deleteLine(serialNo, &error)) {
        fail(error);
        return false;
    }
    return true;
}

bool BillLineCommands::deleteConfirmedByName(const BillLine &line)
{
    if (!m_prompts.confirm(Prompts::Icon::Critical, u"ลบรายการ"_s,
                           u"โปรดยืนยันการลบข้อมูลรายการนี้ ?\n"_s + line.productCode + u"\n"_s + line.productName
                               + u"\nจำนวน "_s + QString::number(line.quantity) + u"  "_s + line.units
                               + u"\nออกจากตารางขาย...?"_s))
        return false;
    QString error;
    if (!m_session.deleteLine(line.serialNo, &error))
        fail(error);
    // Returns true after confirmation even when deleting failed; the failure has already been
    // shown.
    return true;
}

void BillLineCommands::showPurchaseHistory(const BillLine &line)
{
    // A blank or whitespace-only customer id skips the history without a message.
    const QString customer = m_session.header().customerId.trimmed();
    if (customer.isEmpty())
        return;
    const auto rows = PurchaseHistory::rows(m_context.shopDb, customer, line.productCode);
    if (!rows) {
        // A failed read shows the shop database's last error.
        fail(m_context.shopDb.lastError());
        return;
    }
    PurchaseHistoryWindow history(ShopLookups::customerNameOf(m_context.shopDb, customer), line.productName, *rows,
                                  m_parent);
    m_runDialog(history);
}

void BillLineCommands::fail(const QString &error)
{
    m_prompts.message(Prompts::Icon::Critical, m_title, error);
}
