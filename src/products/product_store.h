#pragma once

#include "products/product_record.h"

#include <QString>

#include <optional>

class Database;

// Why a product could not be deleted, or that it was.
struct RemoveOutcome
{
    enum class Status { Removed, OnBill, InSet, Failed };
    Status status = Status::Failed;
    QString error;   // the engine's text when Failed
};

// One product of the register read and written with every field of ProductFields.
namespace ProductStore {

// nullopt with *error empty when there is no such product, with the engine's text on failure.
std::optional<ProductRecord> load(Database &shopDb, const QString &code, QString *error);
// A new product; refused with a message when the code is empty or already in the register.
bool add(Database &shopDb, const ProductRecord &record, QString *error);
// Writes every field but the code and the stock, which only sales and receipts change.
bool update(Database &shopDb, const ProductRecord &record, QString *error);
// Deletes a product with its set components and unsold serial numbers, in one transaction.
// Refused while the product is on any bill or is a component of a set.
RemoveOutcome remove(Database &shopDb, const QString &code);

} // namespace ProductStore
