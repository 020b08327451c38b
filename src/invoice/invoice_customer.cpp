/*
 * Loads a customer by exact code and builds the fields the invoice window and printout use: the
 * label, two printed address lines, and fallback values for an empty tax id and branch. load
 * returns nullopt when the query fails. When no row matches, it returns a customer with found
 * false and the header defaults. Otherwise it fills every field and passes the stored address
 * parts through addressLines.
 */
#include "invoice/invoice_customer.h"

#include "data/database.h"

using namespace Qt::StringLiterals;

namespace {

// An address longer than this leaves its sub-district to the second line.
constexpr int LongAddress = 34;

} // namespace

QString InvoiceCustomer::label() const
{
    // An unknown code shows NotFound; a known one shows the name, a space, then the phone.
    return found ? name + u' ' + phone : NotFound;
}

namespace InvoiceCustomers {

std::pair<QString, QString> addressLines(const QString &address, const QString &subDistrict,
                                         const QString &district, const QString &province,
                                         const QString &postalCode)
{
    QString line1 = address;
    QString line2;
    if (line1.size() > LongAddress)
        line2 = u' ' + subDistrict + u' ';
    else
        line1 = address + u' ' + subDistrict;
    line2 += district + u' ' + province + u' ' + postalCode;
    return {line1, line2};
}

std::optional<InvoiceCustomer> load(Database &shopDb, const QString &customerId)
{
    auto row = shopDb.query(u"SELECT CustomerName, Address, SubDistrict, DistrictName, ProvinceName, PostalCode, Phone, "
                            "ContactName, ContactTitle, AccountCode, State2, Fax, UsePrice FROM Customers "
                            "WHERE CustomerId = ?"_s,
                            {customerId});
    if (!row)
        return std::nullopt;
    InvoiceCustomer customer;
    customer.id = customerId;
    // No matching row: only id is set, so taxId and branch keep the "-" defaults.
    if (!row->next())
        return customer;
    customer.found = true;
    customer.name = row->value(0).toString();
    customer.address = row->value(1).toString();
    customer.subDistrict = row->value(2).toString();
    std::tie(customer.addressLine1, customer.addressLine2) =
        addressLines(customer.address, customer.subDistrict, row->value(3).toString(), row->value(4).toString(),
                     row->value(5).toString());
    customer.phone = row->value(6).toString();
    customer.contactName = row->value(7).toString().trimmed();
    customer.contactTitle = row->value(8).toString().trimmed();
    const QString taxId = row->value(9).toString().trimmed();
    // The "-" placeholder is later turned back into empty text by the print row.
    customer.taxId = taxId.isEmpty() ? u"-"_s : taxId;
    const QString branch = row->value(10).toString().trimmed();
    customer.branch = branch.isEmpty() ? u"0"_s : branch;
    customer.paymentTerms = row->value(11).toString();
    customer.priceLevel = row->value(12).toInt();
    return customer;
}

} // namespace InvoiceCustomers
