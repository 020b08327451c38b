/*
 * Looks up banks stored as rows of ItemFile code list ItemList, for the card and transfer dialogs.
 * all() and find() both build each Bank through bankFrom, which trims the name and the account.
 * find() treats a zero code or text that is not a number as "no bank" and runs no query.
 */
#include "till/banks.h"

#include "data/database.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace {

const QString ListRequestCode = u"99"_s;

Bank bankFrom(const QSqlQuery &row)
{
    // Columns are read by position, so a query passed here must select ItemCode2, ItemName and
    // English in that order.
    return Bank{row.value(0).toInt(), row.value(1).toString().trimmed(), row.value(2).toString().trimmed()};
}

} // namespace

namespace Banks {

bool isListRequest(const QString &codeText)
{
    return codeText.trimmed() == ListRequestCode;
}

QString namesStatement()
{
    return u"SELECT ItemCode2, ItemName FROM ItemFile WHERE ItemCode1 = ? ORDER BY ItemCode2"_s;
}

QString accountsStatement()
{
    return u"SELECT ItemCode2, ItemName, English FROM ItemFile WHERE ItemCode1 = ? ORDER BY ItemCode2"_s;
}

std::optional<QList<Bank>> all(Database &shopDb)
{
    auto rows = shopDb.query(accountsStatement(), {ItemList});
    if (!rows)
        return std::nullopt;
    QList<Bank> banks;
    while (rows->next())
        banks.append(bankFrom(*rows));
    return banks;
}

std::optional<Bank> find(Database &shopDb, const QString &codeText, QString *error)
{
    error->clear();
    bool ok = false;
    const int code = codeText.trimmed().toInt(&ok);
    // Text such as "abc", or "0", gives code 0 with a one-space name. No query is run and *error
    // stays empty.
    if (!ok || code == 0)
        return Bank{0, u" "_s, QString()};
    auto row = shopDb.query(
        u"SELECT ItemCode2, ItemName, English FROM ItemFile WHERE ItemCode1 = ? AND ItemCode2 = ?"_s,
        {ItemList, code});
    if (!row) {
        *error = shopDb.lastError();
        return std::nullopt;
    }
    if (!row->next())
        return std::nullopt;
    return bankFrom(*row);
}

} // namespace Banks
