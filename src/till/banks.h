#pragma once

#include <QList>
#include <QString>

#include <optional>

class Database;

// A bank of the shop's bank list (ItemFile list 3).
struct Bank
{
    int code = 0;
    QString name;
    QString accountNumber;   // the shop's account at this bank (English)
};

// The bank list of the card and transfer dialogs.
namespace Banks {

// The code list of ItemFile that holds the banks.
constexpr int ItemList = 3;

// True for the code "99", which opens the bank list instead of looking a bank up.
bool isListRequest(const QString &codeText);
// The statements of the bank lists in code order, each binding ItemList: ItemCode2 and ItemName
// (the card dialog's list), and with English, the shop's account (the transfer dialog's).
QString namesStatement();
QString accountsStatement();
// Every bank in code order; nullopt with db.lastError() on failure.
std::optional<QList<Bank>> all(Database &shopDb);
// The bank of codeText; a bank with a blank name for code 0 or a code that is not a number.
// nullopt with *error empty when there is no such bank, with the engine's text on failure.
std::optional<Bank> find(Database &shopDb, const QString &codeText, QString *error);

} // namespace Banks
