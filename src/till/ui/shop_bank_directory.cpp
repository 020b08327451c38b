/*
 * Looks up the shop's banks by code with Banks::find and lets the user pick one from a table
 * search over ItemFile rows of Banks::ItemList. The picked code goes through the same find, so a
 * pick and a typed code give the same kind of result.
 */
#include "till/ui/shop_bank_directory.h"

#include "data/database.h"
#include "session/app_state.h"
#include "widgets/prompts.h"
#include "widgets/table_search.h"

using namespace Qt::StringLiterals;

ShopBankDirectory::ShopBankDirectory(Database &shopDb, AppState &state, Prompts &prompts, QWidget *parent)
    : m_db(shopDb)
    , m_state(state)
    , m_prompts(prompts)
    , m_parent(parent)
{
}

// A bank that is not found, with no error text, returns nullopt without a message; only a database
// error is shown.
std::optional<Bank> ShopBankDirectory::find(const QString &codeText)
{
    QString error;
    std::optional<Bank> bank = Banks::find(m_db, codeText, &error);
    if (!bank && !error.isEmpty())
        m_prompts.message(Prompts::Icon::Critical, u"getBankName"_s, error);
    return bank;
}

std::optional<Bank> ShopBankDirectory::choose(PaymentWay way)
{
    // Transfers list three columns, with the account name and number taken from ItemName and
    // English; other payment ways show the code and bank name only.
    const bool transfer = way == PaymentWay::Transfer;
    TableSearchRequest request;
    request.mode = CodeSearch;
    request.caption = u"รายชื่อธนาคาร "_s;
    request.columns = {{u"Code"_s, 1300, Qt::AlignCenter}};
    if (transfer)
        request.columns << SearchColumn{u"Acc.'s Name"_s, 4050} << SearchColumn{u"Acc.'s NO."_s, 3250};
    else
        request.columns << SearchColumn{u"Bank.'s Name"_s, 4050};
    const QString sql = transfer ? u"SELECT ItemCode2, ItemName, English FROM ItemFile WHERE ItemCode1 = ? "
                                   "ORDER BY ItemCode2"_s
                                 : u"SELECT ItemCode2, ItemName FROM ItemFile WHERE ItemCode1 = ? ORDER BY ItemCode2"_s;
    const PickedValues picked =
        TableSearch::pick(m_parent, m_state.searchSetup(), m_prompts, m_db, sql, {Banks::ItemList}, request);
    // Empty picked text means nothing was chosen; otherwise the code is looked up again and can
    // still come back as nullopt.
    if (picked.text.isEmpty())
        return std::nullopt;
    return find(picked.text);
}
