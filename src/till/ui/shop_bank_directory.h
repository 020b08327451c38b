#pragma once

#include "till/ui/bank_directory.h"
#include "till/ui/bank_list_pick.h"

class Database;
class Prompts;

// The shop's banks (ItemFile list 3): looked up by code, listed through the bank list picker.
class ShopBankDirectory : public BankDirectory
{
public:
    // shopDb and prompts are borrowed.
    ShopBankDirectory(Database &shopDb, Prompts &prompts, BankListPicker pickBank);

    std::optional<Bank> find(const QString &codeText) override;
    std::optional<Bank> choose(PaymentWay way) override;

private:
    Database &m_db;
    Prompts &m_prompts;
    BankListPicker m_pickBank;
};
