#pragma once

#include "invoice/covered_bill.h"

#include <QString>

// The lists the invoice window picks customers and invoices from.
namespace InvoiceLists {

// Code, name, district, province, payment terms, then address, sub-district, postal code,
// phone and contact (hidden): customers whose code begins with the text, by code.
ListQuery customersByCode(const QString &codeStart);
// The same for customers whose name contains the text, by name.
ListQuery customersByName(const QString &namePart);
// Every customer by code.
ListQuery allCustomers();
// Code, name, district, province, contact: every customer by name, to find their invoices.
ListQuery customersToFind();
// Number, date dd/mm/yyyy, net amount, paid amount, remarks: the customer's invoices by number.
ListQuery invoicesOf(const QString &customerId);
// Number, date, customer name, net amount, paid amount, remarks: every invoice by number.
ListQuery allInvoices();

} // namespace InvoiceLists
