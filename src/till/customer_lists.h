#pragma once

#include "till/customer_record.h"

#include <QList>
#include <QString>
#include <QVariantList>

#include <optional>

class Database;

// A customer query for the customer pick lists, with its bound values.
struct CustomerListQuery
{
    QString sql;
    QVariantList values;
};

// The customer look-ups of the sales screen. Typed text is bound, never part of the
// statement; "contains" ignores the letter case of Latin letters.
namespace CustomerLists {

// Every customer by code (toolbar Member, buyer name ".").
CustomerListQuery all();
// The customer with exactly this code.
CustomerListQuery byCode(const QString &customerId);
// Customers whose code contains the text, by code (command 1.7).
CustomerListQuery byCodePart(const QString &text);
// Customers whose name contains every one of the words, by name (command 1.8, "/" entries).
CustomerListQuery byNameWords(const QStringList &words);
// A typed name entry: the words before and after its first blank, or the whole text;
// nullopt for two characters or fewer, which would list nearly every customer.
std::optional<CustomerListQuery> byNameEntry(const QString &text);
// Customers whose phone contains the digits, by name ("+" entries).
CustomerListQuery byPhone(const QString &phonePart);

// The rows of a query; nullopt with db.lastError() on failure.
std::optional<QList<CustomerRecord>> rows(Database &shopDb, const CustomerListQuery &query);
// The one customer with this code; nullopt with *error empty when there is none,
// nullopt with the engine's text in *error on failure.
std::optional<CustomerRecord> find(Database &shopDb, const QString &customerId, QString *error);

} // namespace CustomerLists
