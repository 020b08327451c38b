/*
 * Carries out the customer register's record commands on the shop database and reports each one as
 * a RegisterOutcome: Done is the default value, Refused carries the window's title and message,
 * and Failed carries the database's last error. add, changeId and ensureWalkIn first ask exists,
 * which tells a failed read (nullopt) apart from a missing id. changeId rewrites the id in every
 * table with a CustomerId column and in the customer stock moves, inside one transaction.
 * upgradeTable and fillGroupsAndZones bring an older Customers table up to the current columns and
 * values.
 */
#include "customers/customer_register.h"

#include "data/database.h"
#include "data/shop_schema.h"
#include "data/transaction.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace {

// The stock moves whose SupplierCode names a customer (sales and their returns).
const QVariantList CustomerStockActions = {3, 4, 5, 6};

RegisterOutcome refused(const QString &title, const QString &message)
{
    return {RegisterOutcome::Status::Refused, title, message};
}

} // namespace

CustomerRegister::CustomerRegister(Database &shopDb)
    : m_db(shopDb)
{
}

RegisterOutcome CustomerRegister::upgradeTable()
{
    // Each name must be defined in ShopSchema's Customers table; the loop stops at the first
    // missing definition or failed add, and columns added before that stay added.
    static const QStringList added = {u"AccountCode"_s, u"UsePrice"_s, u"BillNote"_s, u"Remarks"_s, u"GroupId"_s,
                                      u"Zone"_s, u"State1"_s, u"State2"_s, u"Cat"_s, u"PointRate"_s};
    const TableDef *customers = ShopSchema::table(u"Customers"_s);
    for (const QString &name : added) {
        const FieldDef *field = customers ? customers->field(name) : nullptr;
        if (!field)
            return failed(u"The shop schema has no Customers field %1."_s.arg(name));
        if (!m_db.addColumnIfMissing(u"Customers"_s, *field))
            return failed(m_db.lastError());
    }
    return {};
}

RegisterOutcome CustomerRegister::fillGroupsAndZones()
{
    Transaction transaction(m_db);
    if (!transaction.isActive())
        return failed(transaction.error());
    // Groups are filled first, so a row without a group gets zone 0 in the next step.
    if (!m_db.exec(u"UPDATE Customers SET GroupId = '0' WHERE GroupId IS NULL OR GroupId = ''"_s))
        return failed(m_db.lastError());
    auto rows = m_db.query(u"SELECT CustomerId, GroupId FROM Customers WHERE Zone IS NULL"_s);
    if (!rows)
        return failed(m_db.lastError());
    // The ids are gathered before any update, so no update runs while the SELECT is still being
    // read.
    QList<std::pair<QString, int>> zones;
    while (rows->next())
        zones.append({rows->value(0).toString(), rows->value(1).toString().trimmed().toInt()});
    for (const auto &[id, zone] : zones) {
        if (!m_db.exec(u"UPDATE Customers SET Zone = ? WHERE CustomerId = ?"_s, {zone, id}))
            return failed(m_db.lastError());
    }
    if (!transaction.commit())
        return failed(transaction.error());
    return {};
}

RegisterOutcome CustomerRegister::ensureWalkIn()
{
    QString error;
    const std::optional<bool> found = exists(WalkInId, &error);
    if (!found)
        return failed(error);
    // An existing walk-in customer only gets UsePrice 0 when it has none, and its name is left
    // unchanged.
    const bool written = *found
        ? m_db.exec(u"UPDATE Customers SET UsePrice = 0 WHERE CustomerId = ? AND UsePrice IS NULL"_s, {WalkInId})
        : m_db.exec(u"INSERT INTO Customers (CustomerId, CustomerName, UsePrice) VALUES (?, ?, 0)"_s,
                    {WalkInId, WalkInName});
    return written ? RegisterOutcome{} : failed(m_db.lastError());
}

RegisterOutcome CustomerRegister::add(const QString &typedId)
{
    // Trimmed first and then cut; for example, a 17-character id keeps its first 13 characters. An
    // id that is empty after trimming is refused with an empty title and message.
    const QString id = typedId.trimmed().left(MaxIdLength);
    if (id.isEmpty())
        return refused({}, {});
    QString error;
    const std::optional<bool> found = exists(id, &error);
    if (!found)
        return failed(error);
    if (*found)
        return refused(u"รหัสลูกค้าซ้ำ"_s, u"ลูกค้ารหัสนี้มีในฐานข้อมูลทะเบียนลูกค้าแล้ว..."_s);
    if (!m_db.exec(u"INSERT INTO Customers (CustomerId, CustomerName, UsePrice) VALUES (?, ?, 0)"_s,
                   {id, NewCustomerName}))
        return failed(m_db.lastError());
    return {};
}

bool CustomerRegister::mayDelete(int rowsInView)
{
    // A view holding a single row therefore never allows deletion.
    return rowsInView >= 2;
}

RegisterOutcome CustomerRegister::remove(const QString &customerId, int rowsInView)
{
    if (!mayDelete(rowsInView))
        return refused({}, {});
    if (!m_db.exec(u"DELETE FROM Customers WHERE CustomerId = ?"_s, {customerId}))
        return failed(m_db.lastError());
    return {};
}

RegisterOutcome CustomerRegister::changeId(const QString &oldId, const QString &newId)
{
    const QString id = newId.trimmed().left(MaxIdLength);
    // The new id is trimmed before it is compared with oldId, which is compared as given; an
    // unchanged id is refused silently.
    if (id.isEmpty() || id == oldId)
        return refused({}, {});
    QString error;
    const std::optional<bool> found = exists(id, &error);
    if (!found)
        return failed(error);
    if (*found) {
        return refused(u"เปลี่ยนรหัสลูกค้า/สมาชิก"_s,
                       u"รหัสลูกค้า/สมาชิก %1\nมีอยู่ในฐานข้อมูลทะเบียนลูกค้า/สมาชิกแล้ว\n"
                       "คุณจะเปลียนรหัสลูกค้า/สมาชิกซ้ำกันไม่ได้..."_s.arg(id));
    }
    // The list includes Customers itself, so the loop also renames the customer row.
    const QStringList tables = tablesHoldingCustomers();
    Transaction transaction(m_db);
    if (!transaction.isActive())
        return failed(transaction.error());
    for (const QString &table : tables) {
        const QString sql = u"UPDATE %1 SET CustomerId = ? WHERE CustomerId = ?"_s.arg(m_db.dialect().quoteName(table));
        if (!m_db.exec(sql, {id, oldId}))
            return failed(m_db.lastError());
    }
    // Only runs when the shop has a StockTransaction table, and changes only the moves whose
    // ActionCode is in CustomerStockActions.
    if (m_db.hasTable(u"StockTransaction"_s)
        && !m_db.exec(u"UPDATE StockTransaction SET SupplierCode = ? WHERE SupplierCode = ? AND ActionCode IN (?, ?, ?, ?)"_s,
                      QVariantList{id, oldId} + CustomerStockActions))
        return failed(m_db.lastError());
    if (!transaction.commit())
        return failed(transaction.error());
    return {};
}

QStringList CustomerRegister::tablesHoldingCustomers()
{
    QStringList holding;
    for (const QString &table : m_db.tableNames()) {
        if (m_db.hasField(table, u"CustomerId"_s))
            holding << table;
    }
    return holding;
}

std::optional<bool> CustomerRegister::exists(const QString &customerId, QString *error)
{
    const auto found = m_db.scalar(u"SELECT COUNT(*) FROM Customers WHERE CustomerId = ?"_s, {customerId});
    if (!found) {
        *error = m_db.lastError();
        return std::nullopt;
    }
    return found->toInt() > 0;
}

RegisterOutcome CustomerRegister::failed(const QString &error) const
{
    return {RegisterOutcome::Status::Failed, {}, error};
}
