/*
 * Records a stock receipt: each received line adds to its product's stock and writes one LogFile
 * row, all under one receipt number inside a single transaction. commit first makes sure LogFile
 * has its ProductCode column, then takes the next number, then walks the lines, returning before
 * commit on the first failure so no line is committed.
 */
#include "products/stock_receipt.h"

#include "core/job_codes.h"
#include "core/thai_dates.h"
#include "data/database.h"
#include "data/shop_schema.h"
#include "data/transaction.h"

using namespace Qt::StringLiterals;

namespace {

// The supplier's document number is cut to this many characters before it is logged.
constexpr int DocumentNoLength = 20;

// Shops made before receipts were logged have no LogFile.ProductCode yet.
bool ensureLogHasProductCode(Database &db)
{
    const TableDef *log = ShopSchema::table(u"LogFile"_s);
    const FieldDef *field = log ? log->field(u"ProductCode"_s) : nullptr;
    // Called before the transaction opens, so the column change is not part of any receipt's
    // transaction; false when the schema lacks the field or the column cannot be added.
    return field && db.addColumnIfMissing(u"LogFile"_s, *field);
}

bool addToStock(Database &db, const ReceivedLine &line, QString *error)
{
    // Adding in SQL rather than writing a value read earlier keeps concurrent sales on the same
    // row; COALESCE makes a null stock count as 0.
    const std::optional<int> changed = db.execCounted(
        u"UPDATE Products SET StockQuantity = COALESCE(StockQuantity, 0) + ?, "
        "StockWeight = COALESCE(StockWeight, 0) + ? WHERE ProductCode = ?"_s,
        {line.quantity, line.weight, line.productCode});
    if (!changed) {
        *error = db.lastError();
        return false;
    }
    // No matched row means the code is not in the register; returning false here stops commit
    // before it commits.
    if (*changed == 0) {
        *error = u"ไม่มีสินค้ารหัส [%1] ในทะเบียนสินค้า"_s.arg(line.productCode);
        return false;
    }
    return true;
}

bool logLine(Database &db, const StockReceiptRequest &request, const ReceivedLine &line, qint64 receiptNo,
             QString *error)
{
    // Date goes through ThaiDates::dateKey and time is kept to the minute as "HH:mm".
    if (db.exec(u"INSERT INTO LogFile (JobCode, OnDate, OnTime, Serial, RefferenceId, EmployeeId, ProductCode, "
                "Quantity, QuantityB) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                {JobCode::StockReceipt, ThaiDates::dateKey(request.at.date()), request.at.time().toString(u"HH:mm"_s),
                 receiptNo, request.documentNo.left(DocumentNoLength), request.employeeId, line.productCode,
                 line.quantity, line.weight}))
        return true;
    *error = db.lastError();
    return false;
}

std::optional<qint64> nextReceiptNo(Database &db, QString *error)
{
    const std::optional<QVariant> last = db.scalar(u"SELECT MAX(Serial) FROM LogFile WHERE JobCode = ?"_s,
                                                   {JobCode::StockReceipt});
    if (!last) {
        *error = db.lastError();
        return std::nullopt;
    }
    // With no earlier receipt MAX gives null, which toLongLong reads as 0, so the first receipt is
    // 1; after receipt 41 the next is 42.
    return last->toLongLong() + 1;
}

} // namespace

namespace StockReceipt {

std::optional<qint64> commit(Database &shopDb, const StockReceiptRequest &request, QString *error)
{
    if (request.lines.isEmpty()) {
        *error = u"ไม่มีรายการรับสินค้า"_s;
        return std::nullopt;
    }
    if (!ensureLogHasProductCode(shopDb)) {
        *error = shopDb.lastError();
        return std::nullopt;
    }
    Transaction transaction(shopDb);
    if (!transaction.isActive()) {
        *error = transaction.error();
        return std::nullopt;
    }
    // The number is read inside the transaction, just before the lines that will carry it are
    // written.
    const std::optional<qint64> receiptNo = nextReceiptNo(shopDb, error);
    if (!receiptNo)
        return std::nullopt;
    for (const ReceivedLine &line : request.lines) {
        // Each line's stock update runs before its log row, and the first failure returns with
        // *error already set by the helper.
        if (!addToStock(shopDb, line, error) || !logLine(shopDb, request, line, *receiptNo, error))
            return std::nullopt;
    }
    if (!transaction.commit()) {
        *error = transaction.error();
        return std::nullopt;
    }
    return receiptNo;
}

} // namespace StockReceipt
