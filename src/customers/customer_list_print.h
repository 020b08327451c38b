#pragma once

#include <QString>

class Database;

// Which customers a printed customer list holds, and copying them into the work database.
namespace CustomerListPrint {

enum class Scope { IdRange, Province, Group, Zone };

struct Selection
{
    Scope scope = Scope::IdRange;
    QString first, last;        // IdRange
    QString provinceCode;       // Province (two characters; "5" counts as "05")
    int number = 0;             // Group / Zone, above 0
    bool byName = false;        // IdRange ordered by CustomerName
};

struct ListFilled
{
    QString error;
    int customers = 0;
    bool ok() const { return error.isEmpty(); }
};

// Empties the work Customers table and copies the selected customers into it (Address1/Address2
// by PrintedAddress, ProvinceName = name, two spaces, postal code, Telephone = Phone,
// AccountCode = Zone). Returns the number of customers copied (0: nothing to print, the work
// table then left as it was), or the error (nothing changed). A Group or Zone number below 1
// selects nobody.
ListFilled fill(Database &shopDb, Database &workDb, const Selection &selection);

// The customers an id range's first and last are picked from: CustomerId, CustomerName,
// ContactName, ContactTitle, Address, SubDistrict, DistrictCode, PostalCode, Phone, Fax by id.
QString rangeEndListSql();

// Settings key of the customer-list template file and its default file name.
inline const QString SettingsKey = QStringLiteral("Settings/CustList");
inline const QString DefaultTemplate = QStringLiteral("Customer01.rpt");

} // namespace CustomerListPrint
