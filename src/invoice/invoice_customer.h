#pragma once

#include <QString>

#include <optional>

class Database;

// The customer of an invoice as the window shows it and the printout prints it.
struct InvoiceCustomer
{
    // What the label shows for a code that is not in the register.
    static inline const QString NotFound = QStringLiteral("ไม่พบชื่อลูกค้า");

    bool found = false;
    QString id;
    QString name;
    QString addressLine1;
    QString addressLine2;
    QString phone;
    QString address;      // Address as stored
    QString subDistrict;  // SubDistrict as stored
    QString contactName;
    QString contactTitle;
    QString taxId = QStringLiteral("-");   // AccountCode, "-" when empty
    QString branch = QStringLiteral("-");  // State2, "0" when empty, "-" when not found
    QString paymentTerms;                  // Fax
    int priceLevel = 0;

    // The label beside the code box: the name and the phone, or NotFound.
    QString label() const;
};

// LoadInvoiceCustomer: the customer by exact code, with the printed address lines.
namespace InvoiceCustomers {

// Line 1 is the address; an address over 34 characters keeps its line, and the sub-district
// begins line 2, otherwise it follows the address on line 1. Line 2 ends with district,
// province and postal code.
std::pair<QString, QString> addressLines(const QString &address, const QString &subDistrict,
                                         const QString &district, const QString &province,
                                         const QString &postalCode);

// A customer that is not in the register has found false; nullopt when it cannot be read.
std::optional<InvoiceCustomer> load(Database &shopDb, const QString &customerId);

} // namespace InvoiceCustomers
