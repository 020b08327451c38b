#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class Database;

// What a register command did: done, refused with the message the window shows, or failed
// with the engine's text.
struct RegisterOutcome
{
    enum class Status { Done, Refused, Failed };
    Status status = Status::Done;
    QString title;
    QString message;

    bool isDone() const { return status == Status::Done; }
};

// The record rules of the customer and member register: adding, deleting and changing a
// customer's id. Values are always bound; the id change is one transaction.
class CustomerRegister
{
public:
    // The walk-in customer every shop keeps.
    static inline const QString WalkInId = QStringLiteral("000");
    static inline const QString WalkInName = QStringLiteral("เงินสด/หน้าร้าน");
    // The name a new customer starts with, selected for typing over.
    static inline const QString NewCustomerName = QStringLiteral("ป้อนชื่อลูกค้าใหม่ตรงนี้");
    static constexpr int MaxIdLength = 13;

    explicit CustomerRegister(Database &shopDb);

    // Adds the fields a Customers table brought in from an older shop may lack
    // (AccountCode, UsePrice, BillNote, Remarks, GroupId, Zone, State1, State2, Cat, PointRate).
    RegisterOutcome upgradeTable();
    // Special processing: an empty group becomes 0 and an empty zone takes the group's number;
    // one transaction.
    RegisterOutcome fillGroupsAndZones();
    // Makes sure the walk-in customer exists with a price level.
    RegisterOutcome ensureWalkIn();
    // Adds a customer with the typed id (trimmed; any length from one character up to 13).
    // Refused with "รหัสลูกค้าซ้ำ" when the id exists.
    RegisterOutcome add(const QString &typedId);
    // Deleting is allowed only while the view holds at least two rows.
    static bool mayDelete(int rowsInView);
    // Deletes the customer when mayDelete(rowsInView); refused silently (empty message) otherwise.
    RegisterOutcome remove(const QString &customerId, int rowsInView);
    // Gives the customer a new id in every table of the shop that holds a customer code and in
    // the customer row itself, all or nothing. Refused before anything is touched when the new
    // id exists.
    RegisterOutcome changeId(const QString &oldId, const QString &newId);

    // The tables of this shop with a CustomerId column, the customer row's own table included.
    QStringList tablesHoldingCustomers();
    // Whether a customer has the id; nullopt with *error when the shop cannot be read.
    std::optional<bool> exists(const QString &customerId, QString *error);

private:
    RegisterOutcome failed(const QString &error) const;

    Database &m_db;
};
