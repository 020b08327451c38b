#pragma once

#include "customers/customer_register_rules.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

class Database;

// The customer rows the register window shows and the look-ups that move it, with bound values.
namespace RegisterView {

using RowSet = CustomerRegisterRules::State::RowSet;
using Order = CustomerRegisterRules::State::Order;

struct Query
{
    QString sql;
    QVariantList values;
};

// Every column of the rows in force: all customers, one group or one district, by id or by name.
// filter is the group id or the district code of a filtered row set.
Query rows(RowSet rows, Order order, const QString &filter = {});
// The ids of the customers whose name contains the trimmed text, by id; nullopt below 2 characters.
std::optional<Query> findByName(const QString &typed);
// The ids findByName's query gives: none below 2 characters; nullopt with shop.lastError()
// when the shop cannot be read.
std::optional<QStringList> idsByName(Database &shop, const QString &typed);
// Id, name, district, province and phone of the customers whose phone contains the trimmed
// text, by name; nullopt below 3 characters.
std::optional<Query> findByPhone(const QString &typed);

} // namespace RegisterView
