/*
 * Loads, adds, updates and removes single products in the Products table by product code. Every
 * statement reads or binds columns through ProductSql with a field list: all fields for load and
 * add, all except Code and Stock for update. Removal runs its checks and deletes inside one
 * Transaction. It refuses a product found on a sale detail or in a ProductPack set, reported
 * through RemoveOutcome.
 */
#include "products/product_store.h"

#include "data/database.h"
#include "data/transaction.h"
#include "products/product_sql.h"
#include "products/product_values.h"

using namespace Qt::StringLiterals;

namespace {

// Code is the WHERE key and Stock is set only when a product is added, so neither is written by an
// update.
QList<ProductField> updatedFields()
{
    QList<ProductField> fields = ProductSql::allFields();
    fields.removeAll(ProductField::Code);
    fields.removeIf([](ProductField field) { return ProductFields::isSetOnlyWhenAdded(field); });
    return fields;
}

// nullopt means the query failed; otherwise the result is whether a valid value came back, which
// means a matching row.
std::optional<bool> exists(Database &db, const QString &sql, const QString &code)
{
    const std::optional<QVariant> found = db.scalar(sql, {code});
    if (!found)
        return std::nullopt;
    return found->isValid();
}

} // namespace

namespace ProductStore {

std::optional<ProductRecord> load(Database &shopDb, const QString &code, QString *error)
{
    const QList<ProductField> fields = ProductSql::allFields();
    auto row = shopDb.query(u"SELECT %1 FROM Products WHERE ProductCode = ?"_s.arg(ProductSql::columnList(shopDb, fields)),
                            {code});
    // The error is cleared so that a caller can tell "not found" (nullopt with an empty error)
    // from a failed query (nullopt with a message).
    error->clear();
    if (!row) {
        *error = shopDb.lastError();
        return std::nullopt;
    }
    if (!row->next())
        return std::nullopt;
    ProductRecord record;
    for (int index = 0; index < fields.size(); ++index) {
        const ProductFieldInfo &info = ProductFields::info(fields.at(index));
        record.set(info.field, ProductValues::fromDatabase(info, row->value(index)));
    }
    return record;
}

bool add(Database &shopDb, const ProductRecord &record, QString *error)
{
    if (record.code().isEmpty()) {
        *error = u"ไม่มีรหัสสินค้า (missing product code)"_s;
        return false;
    }
    const std::optional<bool> taken =
        exists(shopDb, u"SELECT ProductCode FROM Products WHERE ProductCode = ?"_s, record.code());
    // When the lookup fails, taken is nullopt, so this passes. The insert below is then skipped,
    // and the database's last error is reported.
    if (taken.value_or(false)) {
        *error = u"รหัสสินค้า [%1] มีในทะเบียนแล้ว (the code is already in the register)"_s.arg(record.code());
        return false;
    }
    const QList<ProductField> fields = ProductSql::allFields();
    const QString marks = QStringList(fields.size(), u"?"_s).join(u", "_s);
    // A new product binds every field, Stock included.
    if (taken && shopDb.exec(u"INSERT INTO Products (%1) VALUES (%2)"_s.arg(ProductSql::columnList(shopDb, fields), marks),
                             ProductSql::boundValues(record, fields)))
        return true;
    *error = shopDb.lastError();
    return false;
}

bool update(Database &shopDb, const ProductRecord &record, QString *error)
{
    const QList<ProductField> fields = updatedFields();
    // The values follow the SET list, and the code is appended for the WHERE placeholder.
    if (shopDb.exec(u"UPDATE Products SET %1 WHERE ProductCode = ?"_s.arg(ProductSql::columnList(shopDb, fields, u" = ?"_s)),
                    ProductSql::boundValues(record, fields) << record.code()))
        return true;
    *error = shopDb.lastError();
    return false;
}

RemoveOutcome remove(Database &shopDb, const QString &code)
{
    const auto failed = [&shopDb] { return RemoveOutcome{RemoveOutcome::Status::Failed, shopDb.lastError()}; };
    Transaction transaction(shopDb);
    if (!transaction.isActive())
        return {RemoveOutcome::Status::Failed, transaction.error()};
    // The checks run inside the transaction. A sale detail row is reported before set membership,
    // and a failed check returns before anything is deleted.
    const std::optional<bool> onBill =
        exists(shopDb, u"SELECT ProductCode FROM SaleOrderDetails WHERE ProductCode = ? LIMIT 1"_s, code);
    const std::optional<bool> inSet =
        exists(shopDb, u"SELECT LinkCode FROM ProductPack WHERE ProductCode = ? LIMIT 1"_s, code);
    if (!onBill || !inSet)
        return failed();
    if (*onBill)
        return {RemoveOutcome::Status::OnBill, {}};
    if (*inSet)
        return {RemoveOutcome::Status::InSet, {}};
    // The ProductPack rows keyed by this code as LinkCode go first. Serials with Sale empty or 0
    // are deleted while sold ones stay, and the product row goes last. Any failure returns before
    // commit.
    if (!shopDb.exec(u"DELETE FROM ProductPack WHERE LinkCode = ?"_s, {code})
        || !shopDb.exec(u"DELETE FROM ProductSerial WHERE ProductCode = ? AND COALESCE(Sale, 0) = 0"_s, {code})
        || !shopDb.exec(u"DELETE FROM Products WHERE ProductCode = ?"_s, {code}))
        return failed();
    if (!transaction.commit())
        return {RemoveOutcome::Status::Failed, transaction.error()};
    return {RemoveOutcome::Status::Removed, {}};
}

} // namespace ProductStore
