/*
 * Reads and writes the Employees table for the register window through a Database, turning each
 * row into an EmployeeRecord. It uses two parallel lists for this, the text columns and the
 * matching member pointers, together with the flag columns of PermissionFlags::all(). Every
 * failing database step goes through fail(), which copies the engine's message into m_error, so
 * lastError() explains a nullopt, false or Failed result. The Password column is written only by
 * setPassword and is otherwise read only to tell whether it holds anything.
 */
#include "shopsetup/employee_register.h"

#include "core/password_hash.h"
#include "data/database.h"
#include "shopsetup/employee_level_rules.h"
#include "shopsetup/permission_flags.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace {

// Text fields of the register in the order of EmployeeRecord's members.
const QStringList &textFields()
{
    // This list must stay index-aligned with textMembers(): recordOf and save pair entry n of each
    // list, so inserting a field in only one of them maps values into the wrong members.
    static const QStringList fields = {u"EmployeeName"_s, u"Position"_s,     u"BirthDate"_s,  u"InDate"_s,
                                       u"Address"_s,      u"SubDistrict"_s,  u"ProvinceName"_s, u"PostalCode"_s,
                                       u"HomePhone"_s,    u"Photo"_s,        u"Notes"_s};
    return fields;
}

QList<QString EmployeeRecord::*> textMembers()
{
    return {&EmployeeRecord::name,         &EmployeeRecord::position,   &EmployeeRecord::birthDate,
            &EmployeeRecord::inDate,       &EmployeeRecord::address,    &EmployeeRecord::subDistrict,
            &EmployeeRecord::provinceName, &EmployeeRecord::postalCode, &EmployeeRecord::homePhone,
            &EmployeeRecord::photo,        &EmployeeRecord::notes};
}

EmployeeRecord recordOf(const QSqlQuery &row)
{
    EmployeeRecord record;
    record.id = row.value(u"EmployeeId"_s).toLongLong();
    const auto members = textMembers();
    for (int index = 0; index < members.size(); ++index)
        record.*members.at(index) = row.value(textFields().at(index)).toString();
    record.right = row.value(u"Right"_s).toInt();
    // A flag is on only when its column holds 1; NULL, 0 or any other number reads as off.
    for (int flag = 0; flag < EmployeeRecord::FlagCount; ++flag)
        record.flags.at(flag) = row.value(PermissionFlags::all().at(flag).field).toInt() == 1;
    // A password of spaces alone counts as not set.
    record.passwordSet = !row.value(u"Password"_s).toString().trimmed().isEmpty();
    return record;
}

} // namespace

EmployeeRegister::EmployeeRegister(Database &db)
    : m_db(db)
{
}

// This always returns false, so callers can write exec(...) || fail() and still return false.
bool EmployeeRegister::fail()
{
    m_error = m_db.lastError();
    return false;
}

QString EmployeeRegister::searchListStatement()
{
    return u"SELECT EmployeeId, EmployeeName, Position FROM Employees ORDER BY EmployeeId"_s;
}

std::optional<QList<EmployeeRecord>> EmployeeRegister::all()
{
    auto rows = m_db.query(u"SELECT * FROM Employees ORDER BY EmployeeId"_s);
    if (!rows) {
        fail();
        return std::nullopt;
    }
    QList<EmployeeRecord> records;
    while (rows->next())
        records << recordOf(*rows);
    return records;
}

std::optional<bool> EmployeeRegister::exclusiveExists()
{
    // Right is an SQL keyword, so it is quoted through the dialect, both here and in save.
    const auto count = m_db.scalar(u"SELECT COUNT(*) FROM Employees WHERE %1 = 3"_s
                                       .arg(m_db.dialect().quoteName(u"Right"_s)));
    if (!count) {
        fail();
        return std::nullopt;
    }
    return count->toInt() > 0;
}

std::optional<qint64> EmployeeRegister::addNew()
{
    const auto last = m_db.scalar(u"SELECT MAX(EmployeeId) FROM Employees"_s);
    if (!last) {
        fail();
        return std::nullopt;
    }
    // MAX over an empty table is NULL, which gives id 1; otherwise the new id is the highest plus
    // one, so ids 1, 2 and 7 give 8, and gaps are never reused.
    const qint64 id = last->isNull() ? 1 : last->toLongLong() + 1;
    if (!m_db.exec(u"INSERT INTO Employees (EmployeeId, EmployeeName) VALUES (?, ?)"_s,
                   {id, EmployeeLevelRules::newEmployeeName()})) {
        fail();
        return std::nullopt;
    }
    return id;
}

bool EmployeeRegister::save(const EmployeeRecord &record)
{
    QStringList assignments;
    QVariantList values;
    const auto members = textMembers();
    for (int index = 0; index < members.size(); ++index) {
        assignments << textFields().at(index) + u" = ?"_s;
        values << record.*members.at(index);
    }
    assignments << m_db.dialect().quoteName(u"Right"_s) + u" = ?"_s;
    values << record.right;
    for (int flag = 0; flag < EmployeeRecord::FlagCount; ++flag) {
        assignments << PermissionFlags::all().at(flag).field + u" = ?"_s;
        values << (record.flags.at(flag) ? 1 : 0);
    }
    // The id goes last to fill the ? of the WHERE clause; the order of the values must follow the
    // order of the assignments built above.
    values << record.id;
    // When exec fails, fail() stores the message and the expression gives false.
    return m_db.exec(u"UPDATE Employees SET %1 WHERE EmployeeId = ?"_s.arg(assignments.join(u", "_s)), values)
           || fail();
}

EmployeeRegister::DeleteOutcome EmployeeRegister::remove(qint64 id)
{
    const auto count = m_db.scalar(u"SELECT COUNT(*) FROM Employees"_s);
    if (!count) {
        fail();
        return DeleteOutcome::Failed;
    }
    // The count covers the whole table: with exactly two employees, nobody can be deleted,
    // whichever id is asked for.
    if (count->toInt() <= MinimumEmployees)
        return DeleteOutcome::KeptTwo;
    if (!m_db.exec(u"DELETE FROM Employees WHERE EmployeeId = ?"_s, {id})) {
        fail();
        return DeleteOutcome::Failed;
    }
    return DeleteOutcome::Deleted;
}

EmployeeRegister::PasswordOutcome EmployeeRegister::setPassword(qint64 id, const QString &typed,
                                                                 const QString &repeated)
{
    // A text of spaces alone is Empty. The two texts are compared untrimmed, while the hash is
    // taken of the trimmed text, so " pass" typed twice stores the hash of "pass".
    if (typed.trimmed().isEmpty())
        return PasswordOutcome::Empty;
    if (typed != repeated)
        return PasswordOutcome::Mismatch;
    const QString hash = PasswordHash::hash(typed.trimmed());
    // An empty hash is taken as a hashing failure and gets its own message in m_error rather than
    // the database's text.
    if (hash.isEmpty()) {
        m_error = u"out of memory while hashing the password"_s;
        return PasswordOutcome::Failed;
    }
    if (!m_db.exec(u"UPDATE Employees SET Password = ? WHERE EmployeeId = ?"_s, {hash, id})) {
        fail();
        return PasswordOutcome::Failed;
    }
    return PasswordOutcome::Set;
}
