#pragma once

#include "till/ui/bank_directory.h"

struct AppState;
class Database;
class Prompts;
class QWidget;

// The shop's banks (ItemFile list 3): looked up by code, listed in the table search window.
class ShopBankDirectory : public BankDirectory
{
public:
    ShopBankDirectory(Database &shopDb, AppState &state, Prompts &prompts, QWidget *parent);

    std::optional<Bank> find(const QString &codeText) override;
    std::optional<Bank> choose(PaymentWay way) override;

private:
    Database &m_db;
    AppState &m_state;
    Prompts &m_prompts;
    QWidget *m_parent;
};
