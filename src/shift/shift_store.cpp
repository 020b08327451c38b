/*
 * Keeps till shifts in the shop database: it opens or continues a till's shift, records cash
 * movements, counts figures and closes a shift with its Z reading. Every read goes through
 * ShiftColumns and readShift, whose column orders must match. A movement or a closing first runs
 * an UPDATE guarded by Status = 0 inside a transaction. That UPDATE both checks that the shift is
 * open and locks its row, so a movement and a closing on one shift wait for each other. Shift ids,
 * movement serials and Z numbers are taken as MAX + 1 inside the statements. Opening and closing
 * retry up to NumberAttempts times when such a number clashes.
 */
#include "shift/shift_store.h"

#include "core/thai_dates.h"
#include "data/database.h"
#include "data/in_transaction.h"
#include "shift/thai_cash.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace {

// Two tills that open or close at the same moment may take the same next number on a
// server; the one that loses tries again with the next.
constexpr int NumberAttempts = 3;

// This order fixes the indexes readShift uses: ShiftId is 0, Status 6, CountedCash 27. Adding a
// column in the middle shifts every later index.
const QString ShiftColumns =
    u"ShiftId, Till, EmployeeId, OpenedDate, OpenedTime, OpeningFloat, Status, ClosedBy, ClosedDate, ClosedTime, "
    "ZNumber, BillCount, FirstBill, LastBill, CashReceived, ChangeGiven, CashIn, CashOut, CashRefunds, "
    "CardSales, TransferSales, PromptPaySales, CreditSales, NetSales, VatTotal, BillDiscounts, LineDiscounts, CountedCash"_s;

Money money(const QSqlQuery &row, int column)
{
    return Money::fromVariant(row.value(column));
}

TillShift readShift(const QSqlQuery &row)
{
    TillShift shift;
    shift.shiftId = row.value(0).toLongLong();
    shift.till = row.value(1).toString();
    shift.employeeId = row.value(2).toLongLong();
    shift.openedDate = row.value(3).toString();
    shift.openedTime = row.value(4).toString();
    shift.openingFloat = money(row, 5);
    shift.closed = row.value(6).toInt() == 1;
    shift.closedBy = row.value(7).toLongLong();
    shift.closedDate = row.value(8).toString();
    shift.closedTime = row.value(9).toString();
    shift.zNumber = row.value(10).toLongLong();
    // The stored figure columns are copied for every shift, open or closed; figures() returns them
    // only for a closed shift. The float has no figure column of its own, so it is copied from the
    // shift.
    ShiftFigures &figures = shift.closedFigures;
    figures.openingFloat = shift.openingFloat;
    figures.billCount = row.value(11).toLongLong();
    figures.firstBill = row.value(12).toLongLong();
    figures.lastBill = row.value(13).toLongLong();
    figures.cashReceived = money(row, 14);
    figures.changeGiven = money(row, 15);
    figures.cashIn = money(row, 16);
    figures.cashOut = money(row, 17);
    figures.cashRefunds = money(row, 18);
    figures.cardSales = money(row, 19);
    figures.transferSales = money(row, 20);
    figures.promptPaySales = money(row, 21);
    figures.creditSales = money(row, 22);
    figures.netSales = money(row, 23);
    figures.vatTotal = money(row, 24);
    figures.billDiscounts = money(row, 25);
    figures.lineDiscounts = money(row, 26);
    shift.countedCash = money(row, 27);
    return shift;
}

// Times are stored as "HH:mm:ss" text, the same format movements() parses back.
QString timeText(const QDateTime &at)
{
    return at.time().toString(u"HH:mm:ss"_s);
}

// Used by addMovement and claimForClosing when their guarded UPDATE changes no row.
QString closedShiftText(qint64 shiftId)
{
    return u"กะที่ %1 ปิดแล้ว ทำรายการเพิ่มหรือพิมพ์รายงาน Z ซ้ำไม่ได้\nShift %1 is closed: it cannot be changed "
           "and its Z reading cannot be made again."_s.arg(shiftId);
}

} // namespace

ShiftStore::ShiftStore(Database &shopDb)
    : m_db(shopDb)
{
}

// Copies the database's last error and returns false, so a caller can end with return fail(error).
bool ShiftStore::fail(QString *error)
{
    *error = m_db.lastError();
    return false;
}

std::optional<TillShift> ShiftStore::openShiftOf(const QString &till, QString *error)
{
    // Clearing first lets callers tell "no open shift" (empty *error) from a failed query.
    error->clear();
    auto row = m_db.query(u"SELECT %1 FROM TillShift WHERE Till = ? AND Status = 0"_s.arg(ShiftColumns), {till});
    if (!row) {
        fail(error);
        return std::nullopt;
    }
    // No row is not an error: *error stays empty.
    if (!row->next())
        return std::nullopt;
    return readShift(*row);
}

std::optional<TillShift> ShiftStore::load(qint64 shiftId, QString *error)
{
    error->clear();
    auto row = m_db.query(u"SELECT %1 FROM TillShift WHERE ShiftId = ?"_s.arg(ShiftColumns), {shiftId});
    if (!row) {
        fail(error);
        return std::nullopt;
    }
    // Unlike openShiftOf, a missing shift is an error with its own message.
    if (!row->next()) {
        *error = u"ไม่พบกะที่ %1\nThere is no shift %1."_s.arg(shiftId);
        return std::nullopt;
    }
    return readShift(*row);
}

std::optional<ShiftStart> ShiftStore::openOrContinue(const QString &till, qint64 employeeId, Money openingFloat,
                                                     const QDateTime &now, QString *error)
{
    // A negative or overflowed float is refused before any database work.
    if (openingFloat.isNegative() || openingFloat.overflowed()) {
        *error = u"เงินทอนตั้งต้นต้องไม่ติดลบ\nThe opening float cannot be below zero."_s;
        return std::nullopt;
    }
    // When another till takes the same next ShiftId, or another login opens this till first, the
    // insert fails. The next attempt then finds that open shift or tries the following id.
    for (int attempt = 0; attempt < NumberAttempts; ++attempt) {
        // This call also clears the error a failed insert left in the previous attempt, so an
        // empty *error below still means "none open".
        std::optional<TillShift> open = openShiftOf(till, error);
        if (open)
            return ShiftStart{*open, true};
        if (!error->isEmpty())
            return std::nullopt;
        // the partial unique index keeps a second open shift off the till, whoever inserts first
        const bool inserted = m_db.exec(
            u"INSERT INTO TillShift (ShiftId, Till, EmployeeId, OpenedDate, OpenedTime, OpeningFloat, Status) "
            "SELECT COALESCE(MAX(ShiftId), 0) + 1, ?, ?, ?, ?, ?, 0 FROM TillShift"_s,
            {till, employeeId, ThaiDates::dateKey(now.date()), timeText(now), openingFloat.toSqlValue()});
        // The new row is read back rather than built here, so the caller gets the ShiftId the
        // statement assigned.
        if (inserted) {
            open = openShiftOf(till, error);
            if (open)
                return ShiftStart{*open, false};
            if (error->isEmpty())
                *error = u"The shift just opened on %1 cannot be read back."_s.arg(till);
            return std::nullopt;
        }
        *error = m_db.lastError();
    }
    // After every attempt fails, *error holds the last insert's error.
    return std::nullopt;
}

std::optional<CashMovement> ShiftStore::addMovement(qint64 shiftId, const CashMovement &movement, QString *error)
{
    error->clear();
    // Zero, negative and overflowed amounts are refused before the transaction.
    if (movement.amount <= Money() || movement.amount.overflowed()) {
        *error = u"จำนวนเงินต้องมากกว่าศูนย์\nThe amount must be above zero."_s;
        return std::nullopt;
    }
    CashMovement recorded = movement;
    const bool written = inTransaction(m_db, error, [&] {
        // locks the open shift's row, so that closing waits for the movement or refuses it
        const std::optional<int> open =
            m_db.execCounted(u"UPDATE TillShift SET Status = 0 WHERE ShiftId = ? AND Status = 0"_s, {shiftId});
        // nullopt is a database error. Zero changed rows means the shift is not open, and the
        // closed-shift message is given.
        if (!open)
            return false;
        if (*open == 0) {
            *error = closedShiftText(shiftId);
            return false;
        }
        // The serial is the shift's highest plus one, so a shift's first movement gets 1. The kind
        // is stored as its enum number, and the reason is trimmed and cut to 125 characters.
        if (!m_db.exec(u"INSERT INTO CashMovement (ShiftId, Serial, Kind, Amount, Reason, EmployeeId, Approver, "
                       "OnDate, OnTime) SELECT ?, COALESCE(MAX(Serial), 0) + 1, ?, ?, ?, ?, ?, ?, ? "
                       "FROM CashMovement WHERE ShiftId = ?"_s,
                       {shiftId, int(movement.kind), movement.amount.toSqlValue(), movement.reason.trimmed().left(125),
                        movement.employeeId, movement.approverId, ThaiDates::dateKey(movement.at.date()),
                        timeText(movement.at), shiftId}))
            return false;
        // Read back inside the same transaction, with the row lock held, so this is the serial
        // just written.
        const std::optional<QVariant> serial =
            m_db.scalar(u"SELECT MAX(Serial) FROM CashMovement WHERE ShiftId = ?"_s, {shiftId});
        if (!serial)
            return false;
        recorded.serial = serial->toLongLong();
        return true;
    });
    if (!written)
        return std::nullopt;
    return recorded;
}

std::optional<QList<CashMovement>> ShiftStore::movements(qint64 shiftId, QString *error)
{
    auto rows = m_db.query(u"SELECT Serial, Kind, Amount, Reason, EmployeeId, Approver, OnDate, OnTime "
                           "FROM CashMovement WHERE ShiftId = ? ORDER BY Serial"_s,
                           {shiftId});
    if (!rows) {
        fail(error);
        return std::nullopt;
    }
    QList<CashMovement> list;
    while (rows->next()) {
        CashMovement movement;
        movement.serial = rows->value(0).toLongLong();
        movement.kind = CashMovement::Kind(rows->value(1).toInt());
        movement.amount = Money::fromVariant(rows->value(2));
        movement.reason = rows->value(3).toString();
        movement.employeeId = rows->value(4).toLongLong();
        movement.approverId = rows->value(5).toLongLong();
        const std::optional<QDate> date = ThaiDates::fromDateKey(rows->value(6).toString());
        // An unreadable date key gives an invalid QDate rather than a failure.
        movement.at = QDateTime(date.value_or(QDate()), QTime::fromString(rows->value(7).toString(), u"HH:mm:ss"_s));
        list.append(movement);
    }
    return list;
}

std::optional<ShiftFigures> ShiftStore::figures(qint64 shiftId, QString *error)
{
    const std::optional<TillShift> shift = load(shiftId, error);
    if (!shift)
        return std::nullopt;
    // A closed shift returns what its Z reading stored; an open shift is counted from its bills
    // and movements each time.
    if (shift->closed)
        return shift->closedFigures;
    return countFigures(*shift, error);
}

std::optional<ShiftFigures> ShiftStore::countFigures(const TillShift &shift, QString *error)
{
    // a cash bill's change is what was received above its amount; never below nothing
    auto bills = m_db.query(
        u"SELECT COUNT(*), MIN(RefferenceId), MAX(RefferenceId), "
        "SUM(CASE WHEN Payby = 0 AND Status = 2 THEN (CASE WHEN Cash > PayAmount THEN Cash ELSE PayAmount END) ELSE 0 END), "
        "SUM(CASE WHEN Payby = 0 AND Status = 2 AND Cash > PayAmount THEN Cash - PayAmount ELSE 0 END), "
        "SUM(CASE WHEN Payby = 1 THEN PayAmount ELSE 0 END), "
        "SUM(CASE WHEN Payby = 3 THEN PayAmount ELSE 0 END), "
        "SUM(CASE WHEN Payby = 4 THEN PayAmount ELSE 0 END), "
        "SUM(CASE WHEN Payby = 2 THEN NetAmount ELSE 0 END), "
        "SUM(NetAmount), SUM(VatTotal), SUM(Discount), SUM(SumDisc) "
        "FROM SaleOrder WHERE ShiftId = ?"_s,
        {shift.shiftId});
    // The aggregate query always yields one row. Without bills COUNT is 0 and MIN/MAX are NULL,
    // which read as 0 for firstBill and lastBill.
    if (!bills || !bills->next()) {
        fail(error);
        return std::nullopt;
    }
    ShiftFigures figures;
    figures.openingFloat = shift.openingFloat;
    figures.billCount = bills->value(0).toLongLong();
    figures.firstBill = bills->value(1).toLongLong();
    figures.lastBill = bills->value(2).toLongLong();
    // For cash bills (Payby 0, Status 2) the amount received is the greater of Cash and PayAmount,
    // and the change is the excess. A bill of 420 paid with 500 adds 500 received and 80 change,
    // so cashSales is 420. Card is Payby 1, transfer 3 and PromptPay 4, while credit (Payby 2)
    // sums NetAmount.
    figures.cashReceived = money(*bills, 3);
    figures.changeGiven = money(*bills, 4);
    figures.cardSales = money(*bills, 5);
    figures.transferSales = money(*bills, 6);
    figures.promptPaySales = money(*bills, 7);
    figures.creditSales = money(*bills, 8);
    figures.netSales = money(*bills, 9);
    figures.vatTotal = money(*bills, 10);
    figures.billDiscounts = money(*bills, 11);
    figures.lineDiscounts = money(*bills, 12);

    auto moved = m_db.query(u"SELECT Kind, SUM(Amount) FROM CashMovement WHERE ShiftId = ? GROUP BY Kind"_s,
                            {shift.shiftId});
    if (!moved) {
        fail(error);
        return std::nullopt;
    }
    // A kind with no rows keeps its default; a stored kind other than the three listed matches no
    // case and is dropped.
    while (moved->next()) {
        const Money amount = money(*moved, 1);
        switch (CashMovement::Kind(moved->value(0).toInt())) {
        case CashMovement::Kind::In: figures.cashIn = amount; break;
        case CashMovement::Kind::Out: figures.cashOut = amount; break;
        case CashMovement::Kind::Refund: figures.cashRefunds = amount; break;
        }
    }
    return figures;
}

std::optional<ShiftClosing> ShiftStore::close(qint64 shiftId, const CashCount &count, qint64 closedBy,
                                              const QDateTime &now, QString *error)
{
    error->clear();
    // A count, by pieces or as one total, is required before anything is written.
    if (!count.isEntered()) {
        *error = u"โปรดนับเงินในลิ้นชักก่อนปิดกะ\nCount the drawer before closing the shift."_s;
        return std::nullopt;
    }
    for (int attempt = 0; attempt < NumberAttempts; ++attempt) {
        ShiftClosing closing;
        bool refused = false;
        // The order matters. The claim sets Status 1 and the Z number first and locks the row, so
        // a concurrent addMovement waits and is then refused. The figures and movements read next
        // therefore cannot change underneath. Any step returning false ends the transaction
        // without a closing.
        const bool closed = inTransaction(m_db, error, [&] {
            if (!claimForClosing(shiftId, closedBy, now, error)) {
                // claimForClosing leaves *error empty on a database failure such as a clashing Z
                // number, so only the not-open refusal stops the loop. Any other failure gets
                // another attempt.
                refused = !error->isEmpty();
                return false;
            }
            std::optional<TillShift> shift = load(shiftId, error);
            if (!shift)
                return false;
            std::optional<ShiftFigures> figures = countFigures(*shift, error);
            // Movements are read only when the figures succeeded, so the first error is the one
            // kept.
            std::optional<QList<CashMovement>> movements = figures ? this->movements(shiftId, error) : std::nullopt;
            if (!movements || !storeFigures(shiftId, *figures, count.total(), error) || !storeCount(shiftId, count, error))
                return false;
            // The returned shift is brought up to date in memory rather than loaded again.
            shift->closedFigures = *figures;
            shift->countedCash = count.total();
            closing = ShiftClosing{*shift, *figures, count.total(), *movements};
            return true;
        });
        if (closed)
            return closing;
        if (refused)
            return std::nullopt;
    }
    return std::nullopt;
}

bool ShiftStore::claimForClosing(qint64 shiftId, qint64 closedBy, const QDateTime &now, QString *error)
{
    error->clear();
    // Z numbers form one series over all tills: after Z 41 on any till, the next closing anywhere
    // gets 42.
    const std::optional<int> changed = m_db.execCounted(
        u"UPDATE TillShift SET Status = 1, ClosedBy = ?, ClosedDate = ?, ClosedTime = ?, "
        "ZNumber = (SELECT COALESCE(MAX(ZNumber), 0) + 1 FROM TillShift) WHERE ShiftId = ? AND Status = 0"_s,
        {closedBy, ThaiDates::dateKey(now.date()), timeText(now), shiftId});
    if (!changed)
        return false;  // db's error: a Z number taken at the same moment is tried again
    // Zero rows means the shift is absent or no longer open; it is refused with the closed-shift
    // message.
    if (*changed == 0) {
        *error = closedShiftText(shiftId);
        return false;
    }
    return true;
}

bool ShiftStore::storeFigures(qint64 shiftId, const ShiftFigures &figures, Money counted, QString *error)
{
    // Expected cash and over/short are computed here and stored beside the raw figures. For
    // example float 1000, received 5000, change 300, in 200, out 500 and refunds 100 give an
    // expected 5300, and a count of 5280 stores −20.
    if (m_db.exec(u"UPDATE TillShift SET BillCount = ?, FirstBill = ?, LastBill = ?, CashReceived = ?, "
                  "ChangeGiven = ?, CashIn = ?, CashOut = ?, CashRefunds = ?, CardSales = ?, TransferSales = ?, "
                  "PromptPaySales = ?, CreditSales = ?, NetSales = ?, VatTotal = ?, BillDiscounts = ?, LineDiscounts = ?, "
                  "ExpectedCash = ?, CountedCash = ?, OverShort = ? WHERE ShiftId = ?"_s,
                  {figures.billCount, figures.firstBill, figures.lastBill, figures.cashReceived.toSqlValue(),
                   figures.changeGiven.toSqlValue(), figures.cashIn.toSqlValue(), figures.cashOut.toSqlValue(),
                   figures.cashRefunds.toSqlValue(), figures.cardSales.toSqlValue(),
                   figures.transferSales.toSqlValue(), figures.promptPaySales.toSqlValue(),
                   figures.creditSales.toSqlValue(),
                   figures.netSales.toSqlValue(), figures.vatTotal.toSqlValue(), figures.billDiscounts.toSqlValue(),
                   figures.lineDiscounts.toSqlValue(), figures.expectedCash().toSqlValue(), counted.toSqlValue(),
                   figures.overShort(counted).toSqlValue(), shiftId}))
        return true;
    return fail(error);
}

bool ShiftStore::storeCount(qint64 shiftId, const CashCount &count, QString *error)
{
    // One ShiftCount row per denomination in the count's map. A failed insert stops the loop and
    // makes close's transaction fail.
    const QMap<qint64, qint64> &pieces = count.pieces();
    for (auto it = pieces.cbegin(); it != pieces.cend(); ++it) {
        if (!m_db.exec(u"INSERT INTO ShiftCount (ShiftId, Denomination, Pieces) VALUES (?, ?, ?)"_s,
                       {shiftId, it.key(), it.value()}))
            return fail(error);
    }
    return true;
}
