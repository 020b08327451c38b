#include "till/ui/shop_bank_directory.h"

#include "widgets/prompts.h"

using namespace Qt::StringLiterals;

ShopBankDirectory::ShopBankDirectory(Database &shopDb, Prompts &prompts, BankListPicker pickBank)
    : m_db(shopDb)
    , m_prompts(prompts)
    , m_pickBank(std::move(pickBank))
{
}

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
    const QString code = m_pickBank(way);
    if (code.isEmpty())
        return std::nullopt;
    return find(code);
}
