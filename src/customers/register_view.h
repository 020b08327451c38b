#pragma once

#include "customers/customer_register_state.h"

#include <QString>
#include <QVariantList>

#include <optional>

// The customer rows the register window shows and the look-ups that move it, with bound values.
namespace RegisterView {

struct Query
{
    QString sql;
    QVariantList values;
};

// Every column of the rows in force: all customers, one group or one district, by id or by name.
// filter is the group id or the district code of a filtered row set.
Query rows(CustomerRegisterState::RowSet rows, CustomerRegisterState::Order order, const QString &filter = {});
// The first customer by id whose name contains the trimmed text; nullopt below 2 characters.
std::optional<Query> findByName(const QString &typed);
// Id, name, district, province and phone of the customers whose phone contains the trimmed
// text, by name; nullopt below 3 characters.
std::optional<Query> findByPhone(const QString &typed);

} // namespace RegisterView
