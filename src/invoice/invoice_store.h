#pragma once

#include "invoice/invoice_header.h"

#include <QString>

#include <optional>

class Database;

// Reads and writes invoice headers (SalePOSINV) of the shop database. A failing call returns
// false or nullopt with the engine's text in lastError().
class InvoiceStore
{
public:
    explicit InvoiceStore(Database &shopDb);

    QString lastError() const { return m_error; }

    // nullopt with an empty lastError() when there is no such invoice.
    std::optional<InvoiceHeader> load(qint64 number);
    // Stores a new header under its number unless a unique key (its number or its covered bill)
    // is taken: false then, and nothing is stored.
    std::optional<bool> insert(const InvoiceHeader &header);
    // Writes every field of the header but its number and covered bill (see CoveredBill::claim).
    bool save(const InvoiceHeader &header);
    // How many invoices there are.
    std::optional<qint64> count();
    // Deletes blank rows (number 0) that an interrupted insert may have left.
    bool removeBlankRows();

private:
    Database &m_db;
    QString m_error;
};
