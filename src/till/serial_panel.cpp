/*
 * Keeps the list of serial numbers sold with one product of the bill on screen in the work
 * database's ProductSerial, and writes it to the shop register's ProductSerial on OK.
 * copySoldSerials fills the work copy when a bill is shown. open then sets the product, name and
 * bill number that every later call reads, so it comes before enter, rows, remove or confirm.
 * enter checks a typed number against the list and the register before adding it, and remove takes
 * it off the list only. confirm claims the listed numbers in the register in one shop transaction
 * and then renumbers the list.
 */
#include "till/serial_panel.h"

#include "data/database.h"
#include "data/transaction.h"

#include <QSet>
#include <QSqlQuery>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// The Status every row gets when this panel lists it or claims it for the bill.
constexpr int SoldStatus = 2;

// One column list serves both SELECT and INSERT, so rowFrom's indices 0 to 7 and insertRow's
// placeholders line up; it is built once, on first use.
const QString &rowColumns()
{
    static const QString columns = u"ProductCode, SerialNo, Purchase, Sale, Temp, UnitPrice, Status, Serial"_s;
    return columns;
}

SerialRow rowFrom(const QSqlQuery &query)
{
    return SerialRow{query.value(0).toString(), query.value(1).toString(), query.value(2).toLongLong(),
                     query.value(3).toLongLong(), query.value(4).toLongLong(), Money::fromVariant(query.value(5)),
                     query.value(6).toInt(), query.value(7).toInt()};
}

// The where text follows the table name and carries its own ORDER BY. No rows gives an empty list,
// while a failed query gives nullopt with the database's error.
std::optional<QList<SerialRow>> readRows(Database &db, const QString &where, const QVariantList &values,
                                         QString *error)
{
    auto query = db.query(u"SELECT "_s + rowColumns() + u" FROM ProductSerial "_s + where, values);
    if (!query) {
        *error = db.lastError();
        return std::nullopt;
    }
    QList<SerialRow> rows;
    while (query->next())
        rows.append(rowFrom(*query));
    return rows;
}

bool insertRow(Database &db, const SerialRow &row, QString *error)
{
    if (db.exec(u"INSERT INTO ProductSerial ("_s + rowColumns() + u") VALUES (?, ?, ?, ?, ?, ?, ?, ?)"_s,
                {row.productCode, row.serialNo, row.purchase, row.sale, row.temp, row.unitPrice.toSqlValue(),
                 row.status, row.serial}))
        return true;
    *error = db.lastError();
    return false;
}

// Used as the warning box in enter, and through its text only as the error of writeRegister.
Refusal soldWarning(const QString &productName, const QString &serialNo, qint64 billNumber)
{
    return Refusal{u"IT WAS SOLD. "_s, productName + u"\n\nSerial No.  ["_s + serialNo + u"]  \nได้ถูกขายไปแล้ว  Bill No. : "_s
                                           + QString::number(billNumber) + u"\n\n"_s};
}

} // namespace

SerialPanel::SerialPanel(Database &shopDb, Database &workDb)
    : m_shopDb(shopDb)
    , m_workDb(workDb)
{
}

Refusal SerialPanel::noProductMessage()
{
    return Refusal{u"Select 1 Product in below table"_s,
                   u"โปรดคลิกเลือกสินค้า ในตารางก่อน\nYou must select 1 product in below table."_s};
}

bool SerialPanel::copySoldSerials(Database &shopDb, Database &workDb, qint64 billNumber, QString *error)
{
    // The work database's lines hold only the bill on screen, so these are the bill's product
    // codes.
    auto codes = workDb.query(u"SELECT DISTINCT ProductCode FROM SaleOrderDetails"_s);
    if (!codes) {
        *error = workDb.lastError();
        return false;
    }
    QSet<QString> products;
    while (codes->next())
        products.insert(codes->value(0).toString());
    if (products.isEmpty())
        return true; // a new bill: nothing to look up
    // The register is read only once the bill is known to have lines; rows of other products sold
    // on the bill are skipped below.
    const auto sold = readRows(shopDb, u"WHERE Sale = ? ORDER BY ProductCode, SerialNo"_s, {billNumber}, error);
    if (!sold)
        return false;
    // All inserts go into one work-database transaction, and a failed insert returns before
    // commit.
    Transaction transaction(workDb);
    if (!transaction.isActive()) {
        *error = transaction.error();
        return false;
    }
    for (const SerialRow &row : *sold) {
        if (products.contains(row.productCode) && !insertRow(workDb, row, error))
            return false;
    }
    if (transaction.commit())
        return true;
    *error = transaction.error();
    return false;
}

bool SerialPanel::open(const QString &productCode, const QString &productName, qint64 billNumber, QString *error)
{
    // Stored before the read, so the panel keeps this product and bill even when open fails.
    m_productCode = productCode;
    m_productName = productName;
    m_billNumber = billNumber;
    const auto sold = readRows(m_shopDb, u"WHERE ProductCode = ? AND Sale = ? ORDER BY SerialNo"_s,
                               {productCode, billNumber}, error);
    if (!sold)
        return false;
    int position = 0;
    for (SerialRow row : *sold) {
        // Positions count every sold row in SerialNo order, so the third sold number gets 3, but
        // only numbers not yet listed are added with theirs.
        row.serial = ++position;
        // localRow answers nullopt both for no row and for a failed read, so the error is cleared
        // first; a non-empty error afterwards means failure.
        error->clear();
        const auto listed = localRow(row.serialNo, error);
        if (!error->isEmpty())
            return false;
        if (!listed && !addLocal(row, error))
            return false;
    }
    return true;
}

QString SerialPanel::caption() const
{
    return m_productCode + u" : "_s + m_productName;
}

std::optional<QList<SerialRow>> SerialPanel::rows(QString *error)
{
    return readRows(m_workDb, u"WHERE ProductCode = ? ORDER BY Serial"_s, {m_productCode}, error);
}

SerialEntryOutcome SerialPanel::enter(const QString &text, bool skipRegisterCheck, bool confirmed)
{
    SerialEntryOutcome outcome;
    // Surrounding blanks are dropped and the number is cut to SerialWidth; an empty entry returns
    // Action::None without touching either database.
    outcome.serialNo = text.trimmed().left(SerialWidth);
    if (outcome.serialNo.isEmpty())
        return outcome;
    // Marks the outcome failed and returns a copy of it, so each failing step can return in one
    // line.
    const auto fail = [&outcome](const QString &error) {
        outcome.action = SerialEntryOutcome::Action::Failed;
        outcome.error = error;
        return outcome;
    };

    QString error;
    const auto listed = localRow(outcome.serialNo, &error);
    if (!error.isEmpty())
        return fail(error);
    // A number already on this product's list is refused before the register is consulted.
    if (listed) {
        outcome.action = SerialEntryOutcome::Action::AlreadyListed;
        outcome.warning = Refusal{u"It is in the table, Now !"_s,
                                  u"Serial No. : "_s + outcome.serialNo + u"\nมีในตารางนี้แล้ว\n  No.  "_s
                                      + QString::number(listed->serial)};
        return outcome;
    }
    const auto registered = registerRow(outcome.serialNo, &error);
    if (!registered)
        return fail(error);
    // When the number is missing from the register and the check is not skipped, the caller asks;
    // on Yes it calls enter again with confirmed set, which passes this point.
    if (!*registered && !skipRegisterCheck && !confirmed) {
        outcome.action = SerialEntryOutcome::Action::AskNotInRegister;
        outcome.question = Question{u"ไม่พบ Serial No."_s,
                                    m_productName + u"\nไม่มี Serial No.  ["_s + outcome.serialNo
                                        + u"]  ในทะเบียน\n\nคุณต้องการใส่ Serial No. นี้ \nไว้ในตารางขายก่อนหรือไม่ ?\n"_s};
        return outcome;
    }
    // A number this bill sold before is its own, not sold elsewhere.
    if (*registered && (*registered)->sale != 0 && (*registered)->sale != m_billNumber) {
        outcome.action = SerialEntryOutcome::Action::SoldElsewhere;
        outcome.warning = soldWarning(m_productName, outcome.serialNo, (*registered)->sale);
        return outcome;
    }

    const auto listedRows = rows(&error);
    if (!listedRows)
        return fail(error);
    SerialRow row;
    row.productCode = m_productCode;
    row.serialNo = outcome.serialNo;
    row.sale = m_billNumber;
    row.status = SoldStatus;
    // Appended after the current list, so with three rows listed the new one gets position 4;
    // confirm's renumber later rewrites positions.
    row.serial = int(listedRows->size()) + 1;
    // A registered number brings its purchase document, temp and price; an unregistered one enters
    // the list with those left at their defaults.
    if (*registered) {
        row.purchase = (*registered)->purchase;
        row.temp = (*registered)->temp;
        row.unitPrice = (*registered)->unitPrice;
    }
    if (!addLocal(row, &error))
        return fail(error);
    outcome.action = SerialEntryOutcome::Action::Added;
    return outcome;
}

Question SerialPanel::removeQuestion(const QString &serialNo) const
{
    return Question{u"Delete "_s + serialNo, u"โปรดยืนยันการลบ\nSerial No. "_s + serialNo};
}

bool SerialPanel::remove(const QString &serialNo, QString *error)
{
    // Removes the number from the panel's list only; the register keeps this bill's sale until
    // confirm frees it.
    if (m_workDb.exec(u"DELETE FROM ProductSerial WHERE ProductCode = ? AND SerialNo = ?"_s, {m_productCode, serialNo}))
        return true;
    *error = m_workDb.lastError();
    return false;
}

bool SerialPanel::confirm(Money unitPrice, QString *error)
{
    error->clear();
    // With no bill number there is nothing to claim, so OK succeeds without writing.
    if (m_billNumber <= 0)
        return true;
    Transaction transaction(m_shopDb);
    if (!transaction.isActive()) {
        *error = transaction.error();
        return false;
    }
    if (!writeRegister(unitPrice, error))
        return false;
    if (!transaction.commit()) {
        *error = transaction.error();
        return false;
    }
    // The list is renumbered in its own work-database transaction after the shop commit, so a
    // failure here leaves the register already written.
    return renumber(error);
}

// Inside the caller's transaction on the shop database.
bool SerialPanel::writeRegister(Money unitPrice, QString *error)
{
    // This bill's numbers of the product that never came through a purchase are deleted first, and
    // then the rest are freed. Deleting after freeing would no longer match them by Sale and would
    // leave them as unsold register rows.
    if (!m_shopDb.exec(u"DELETE FROM ProductSerial WHERE ProductCode = ? AND Purchase = 0 AND Sale = ?"_s,
                       {m_productCode, m_billNumber})
        || !m_shopDb.exec(u"UPDATE ProductSerial SET Sale = 0 WHERE ProductCode = ? AND Sale = ?"_s,
                          {m_productCode, m_billNumber})) {
        *error = m_shopDb.lastError();
        return false;
    }
    const auto listed = readRows(m_workDb, u"WHERE ProductCode = ? ORDER BY SerialNo"_s, {m_productCode}, error);
    if (!listed)
        return false;
    for (SerialRow row : *listed) {
        // Only an unsold number is taken, so that two tills never sell the same one.
        const auto claimed = m_shopDb.execCounted(
            u"UPDATE ProductSerial SET Sale = ?, UnitPrice = ?, Status = ? "
            "WHERE ProductCode = ? AND SerialNo = ? AND Sale = 0"_s,
            {m_billNumber, unitPrice.toSqlValue(), SoldStatus, m_productCode, row.serialNo});
        if (!claimed) {
            *error = m_shopDb.lastError();
            return false;
        }
        // A counted update of at least one row means the number was unsold and is now this bill's.
        if (*claimed > 0)
            continue;
        // No row was updated, so the number is either sold on another bill (this bill's were all
        // freed above) or absent from the register.
        const auto registered = registerRow(row.serialNo, error);
        if (!registered)
            return false;
        if (*registered) {
            const Refusal sold = soldWarning(m_productName, row.serialNo, (*registered)->sale);
            *error = sold.text;
            return false;
        }
        // An absent number is inserted as sold here, with position 0 in the register and the
        // panel's purchase and temp values.
        row.serial = 0;
        row.sale = m_billNumber;
        row.unitPrice = unitPrice;
        row.status = SoldStatus;
        if (!insertRow(m_shopDb, row, error))
            return false;
    }
    return true;
}

bool SerialPanel::renumber(QString *error)
{
    // Positions are rewritten as 1, 2, 3 and so on in SerialNo order, replacing those given by
    // open and enter.
    const auto listed = readRows(m_workDb, u"WHERE ProductCode = ? ORDER BY SerialNo"_s, {m_productCode}, error);
    if (!listed)
        return false;
    Transaction transaction(m_workDb);
    if (!transaction.isActive()) {
        *error = transaction.error();
        return false;
    }
    int position = 0;
    for (const SerialRow &row : *listed) {
        if (!m_workDb.exec(u"UPDATE ProductSerial SET Serial = ? WHERE ProductCode = ? AND SerialNo = ?"_s,
                           {++position, m_productCode, row.serialNo})) {
            *error = m_workDb.lastError();
            return false;
        }
    }
    if (transaction.commit())
        return true;
    *error = transaction.error();
    return false;
}

std::optional<SerialRow> SerialPanel::localRow(const QString &serialNo, QString *error)
{
    const auto found = readRows(m_workDb, u"WHERE ProductCode = ? AND SerialNo = ?"_s, {m_productCode, serialNo}, error);
    if (!found || found->isEmpty())
        return std::nullopt;
    return found->constFirst();
}

// The register's row of the number: nullopt on failure, an empty optional when there is none.
std::optional<std::optional<SerialRow>> SerialPanel::registerRow(const QString &serialNo, QString *error)
{
    const auto found =
        readRows(m_shopDb, u"WHERE ProductCode = ? AND SerialNo = ?"_s, {m_productCode, serialNo}, error);
    if (!found)
        return std::nullopt;
    // No match is an engaged outer optional holding an empty one, so callers can tell it from a
    // failed read.
    if (found->isEmpty())
        return std::optional<SerialRow>();
    return std::optional<SerialRow>(found->constFirst());
}

bool SerialPanel::addLocal(const SerialRow &row, QString *error)
{
    return insertRow(m_workDb, row, error);
}
