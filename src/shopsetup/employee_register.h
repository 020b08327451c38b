#pragma once

#include "shopsetup/employee_record.h"

#include <QList>
#include <QString>

#include <optional>

class Database;

// The Employees table as the register window reads and writes it. Failures leave the
// engine's text in lastError().
class EmployeeRegister
{
public:
    enum class DeleteOutcome { Deleted, KeptTwo, Failed };
    enum class PasswordOutcome { Set, Empty, Mismatch, Failed };

    // The register keeps at least this many employees.
    static constexpr int MinimumEmployees = 2;

    explicit EmployeeRegister(Database &db);

    // The rows of the register's search window: EmployeeId, EmployeeName and Position by number.
    static QString searchListStatement();

    // Every employee in EmployeeId order; nullopt when Employees cannot be read.
    std::optional<QList<EmployeeRecord>> all();
    // Whether anybody holds the exclusive level 3.
    std::optional<bool> exclusiveExists();
    // Adds the row after the highest EmployeeId (id 1 in an empty register) with the
    // placeholder name and returns its id.
    std::optional<qint64> addNew();
    // Writes every field but the password.
    bool save(const EmployeeRecord &record);
    // Deletes the row unless the register holds two employees or fewer.
    DeleteOutcome remove(qint64 id);
    // Stores the argon2id hash of a new password typed twice.
    PasswordOutcome setPassword(qint64 id, const QString &typed, const QString &repeated);

    QString lastError() const { return m_error; }

private:
    bool fail();

    Database &m_db;
    QString m_error;
};
