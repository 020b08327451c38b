/*
 * Creates shop databases and upgrades them. create makes every ShopSchema table inside one
 * transaction. Seeder then inserts the version row, the walk-in customer, the numbering rows, the
 * options, the shop row, the administrator, the default stock place and the Thai places, stopping
 * at the first failure. createShopFile runs create on a new SQLite file and deletes the file if
 * create fails. upgrade compares the recorded version with the current one. If it is behind, it
 * adds missing tables and columns and records the version in one transaction, and only after the
 * commit adds indexes one at a time.
 */
#include "data/shop_database.h"

#include "core/password_hash.h"
#include "data/database.h"
#include "data/shop_schema.h"
#include "data/thai_places.h"
#include "data/transaction.h"

#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// One DocNumber row as seedDocNumbers inserts it; each field goes to the matching column of that
// insert.
struct DocRow
{
    int code;
    QString name;
    QString prefix;
    int numStart;
};

// Numbering rows of a new shop; a row's position in code order is the row number
// that document numbers name (7 full tax invoices, 14 sales bills, 21 scale barcodes).
const QList<DocRow> &docRows()
{
    // Codes run from 1 to 21 without a gap, which keeps each code equal to its position. Row 14
    // has no prefix.
    static const QList<DocRow> rows = {
        {1, u"ใบสั่งซื้อ"_s, u"PO"_s, 1},
        {2, u"ใบรับสินค้า"_s, u"RC"_s, 1},
        {3, u"ใบเสนอราคา"_s, u"QT"_s, 1},
        {4, u"ใบสั่งขาย"_s, u"SO"_s, 1},
        {5, u"ใบส่งของชั่วคราว"_s, u"DO"_s, 1},
        {6, u"ใบแจ้งหนี้"_s, u"BL"_s, 1},
        {7, u"ใบกำกับภาษีเต็มรูป"_s, u"IV"_s, 1},
        {8, u"ใบเสร็จรับเงิน"_s, u"RE"_s, 1},
        {9, u"ใบลดหนี้"_s, u"CN"_s, 1},
        {10, u"ใบเพิ่มหนี้"_s, u"DN"_s, 1},
        {11, u"ใบรับคืนสินค้า"_s, u"SR"_s, 1},
        {12, u"ใบเบิกสินค้า"_s, u"WD"_s, 1},
        {13, u"ใบโอนสินค้า"_s, u"TF"_s, 1},
        {14, u"บิลขายหน้าร้าน (POS)"_s, QString(), 1},
        {15, u"ใบสำคัญจ่าย"_s, u"PV"_s, 1},
        {16, u"ใบสำคัญรับ"_s, u"RV"_s, 1},
        {17, u"ใบวางบิล"_s, u"BN"_s, 1},
        {18, u"ใบปรับปรุงสต็อก"_s, u"AJ"_s, 1},
        {19, u"ใบจ่ายชำระหนี้"_s, u"PY"_s, 1},
        {20, u"ใบสำคัญทั่วไป"_s, u"JV"_s, 1},
        {21, u"ตั้งค่าสำหรับ Barcode จากเครื่องชั่งน้ำหนัก"_s, u"22"_s, 13},
    };
    return rows;
}

// One SystemConfig row: the option's code, its name and its value as text.
struct OptionRow
{
    int code;
    QString name;
    QString value;
};

// The shop-wide options with the values the configuration loader assumes when missing.
const QList<OptionRow> &optionRows()
{
    // The codes are not contiguous: 3, 4, 14 to 18, 20, 26 and 28 are absent, so nothing may rely
    // on code order matching position.
    static const QList<OptionRow> rows = {
        {1, u"IdStyle"_s, u"0"_s},     {2, u"gDateStyle"_s, u"0"_s},   {5, u"QtyDecimal"_s, u"0"_s},
        {6, u"PriceDecimal"_s, u"2"_s}, {7, u"gSaleSpecial"_s, u"0"_s}, {8, u"gDiscount"_s, u"0"_s},
        {9, u"gRemark"_s, u"0"_s},     {10, u"POSCash"_s, u"1"_s},     {11, u"StockAlert"_s, u"1"_s},
        {12, u"SN"_s, QString()},      {13, u"POSEdit"_s, u"0"_s},     {19, u"AutoStock"_s, u"0"_s},
        {21, u"CashOpen"_s, u"0"_s},   {22, u"VatbyPro"_s, QString()}, {23, u"2Slip"_s, u"0"_s},
        {24, u"POSOnly"_s, u"0"_s},    {25, u"POSorTmp"_s, QString()}, {27, u"CustCredit"_s, u"0"_s},
        {29, u"LockPrice"_s, u"0"_s},  {30, u"ByPack"_s, u"0"_s},      {31, u"MeQuan"_s, u"0"_s},
        {32, u"SpcCmd"_s, u"0"_s},
    };
    return rows;
}

// Runs the seed inserts on one database and writes the first failure into the caller's error. It
// holds only a reference and a pointer, so the database and the error must outlive it.
class Seeder
{
public:
    Seeder(Database &db, QString *error) : m_db(db), m_error(error) {}

    bool seedAll(const FirstAdministrator &admin)
    {
        // The && chain stops at the first step that fails, leaving that step's message in
        // *m_error. ThaiPlaces::seed writes to the same error.
        return seedVersion() && seedWalkInCustomer() && seedDocNumbers() && seedOptions() && seedCompany()
               && seedAdministrator(admin) && seedBranchPlace() && ThaiPlaces::seed(m_db, m_error);
    }

private:
    bool exec(const QString &sql, const QVariantList &values)
    {
        if (m_db.exec(sql, values))
            return true;
        *m_error = m_db.lastError();
        return false;
    }

    bool seedVersion()
    {
        // Recording the current version means a later upgrade of this database finds nothing to
        // do.
        return exec(u"INSERT INTO SchemaVersion (Version) VALUES (?)"_s, {ShopSchema::CurrentVersion});
    }

    bool seedWalkInCustomer()
    {
        return exec(u"INSERT INTO Customers (CustomerId, CustomerName, State2) VALUES ('000', ?, '0')"_s,
                    {u"เงินสด/หน้าร้าน"_s});
    }

    bool seedDocNumbers()
    {
        for (const DocRow &row : docRows()) {
            // Row 21 gets an empty separator; every other row gets "/".
            if (!exec(u"INSERT INTO DocNumber (DocCode, DocName, DocPreChar, DivChar, NumStart) VALUES (?, ?, ?, ?, ?)"_s,
                      {row.code, row.name, row.prefix, row.code == 21 ? QString() : u"/"_s, row.numStart}))
                return false;
        }
        return true;
    }

    bool seedOptions()
    {
        for (const OptionRow &row : optionRows()) {
            if (!exec(u"INSERT INTO SystemConfig (SystemCode1, SystemName, SystemValue1) VALUES (?, ?, ?)"_s,
                      {row.code, row.name, row.value}))
                return false;
        }
        return true;
    }

    bool seedCompany()
    {
        return exec(u"INSERT INTO Company (CompanyNo, CompanyName, Branch, CDKEY) VALUES (1, ?, 0, ?)"_s,
                    {u"ร้านค้าใหม่"_s, u"สำนักงานใหญ่"_s});
    }

    bool seedAdministrator(const FirstAdministrator &admin)
    {
        // Right is passed through the dialect's quoting because RIGHT is an SQL keyword, as in
        // RIGHT JOIN.
        const QString right = m_db.dialect().quoteName(u"Right"_s);
        // Only the hash of the password is stored. Right and every rights flag are 1, and Branch
        // is 0.
        return exec(u"INSERT INTO Employees (EmployeeId, EmployeeName, Password, %1, Branch, PurRight1, PurRight2, "
                    "SaleRight1, SaleRight2, InvRight1, InvRight2, AccRight1, AccRight2, POSRight1, POSRight2, "
                    "POSRight3) VALUES (?, ?, ?, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1)"_s.arg(right),
                    {admin.id, admin.name, PasswordHash::hash(admin.password)});
    }

    // The stock place that product search lists by default.
    bool seedBranchPlace()
    {
        return exec(u"INSERT INTO ProductPlace (Control, PlaceName, Cat) VALUES (1, ?, 1)"_s, {u"หน้าร้าน"_s});
    }

    Database &m_db;
    QString *m_error;
};

// Stops at the first table the database refuses, for example with "Table Products: " followed by
// the engine's text.
bool createTables(Database &db, QString *error)
{
    for (const TableDef &table : ShopSchema::tables()) {
        if (!db.createTable(table)) {
            *error = u"Table %1: %2"_s.arg(table.name, db.lastError());
            return false;
        }
    }
    return true;
}

// A missing table is created whole with all its fields. An existing table only gets the columns it
// lacks, so its rows are kept.
bool addMissingPieces(Database &db, const TableDef &table, QString *error)
{
    if (!db.hasTable(table.name)) {
        if (db.createTable(table))
            return true;
        *error = u"Table %1: %2"_s.arg(table.name, db.lastError());
        return false;
    }
    for (const FieldDef &field : table.fields) {
        if (!db.addColumnIfMissing(table.name, field)) {
            *error = u"Column %1.%2: %3"_s.arg(table.name, field.name, db.lastError());
            return false;
        }
    }
    return true;
}

// Indexes added since a database was made; outside a transaction, since one that an old
// database's rows break (two invoices of one number) is logged and the others still made.
void addMissingIndexes(Database &db)
{
    for (const TableDef &table : ShopSchema::tables()) {
        for (const QString &statement : db.dialect().createIndexSql(table))
            db.execOrLog(statement, {}, u"Adding an index of %1"_s.arg(table.name));
    }
}

bool recordVersion(Database &db, QString *error)
{
    // Deleting first leaves exactly one row with the current version, however many rows an older
    // database had.
    if (db.exec(u"DELETE FROM SchemaVersion"_s)
        && db.exec(u"INSERT INTO SchemaVersion (Version) VALUES (?)"_s, {ShopSchema::CurrentVersion}))
        return true;
    *error = db.lastError();
    return false;
}

} // namespace

namespace ShopDatabase {

bool create(Database &db, const FirstAdministrator &admin, QString *error)
{
    // Tables and seeds share one transaction. Every early return below leaves without committing,
    // so nothing made here stays.
    Transaction transaction(db);
    if (!transaction.isActive()) {
        *error = transaction.error();
        return false;
    }
    if (!createTables(db, error) || !Seeder(db, error).seedAll(admin))
        return false;
    if (!transaction.commit()) {
        *error = transaction.error();
        return false;
    }
    return true;
}

std::unique_ptr<Database> createShopFile(const QString &path, const FirstAdministrator &admin, QString *error)
{
    // Refusing an existing path keeps another file from being overwritten, and from being deleted
    // by the clean-up below.
    if (QFileInfo::exists(path)) {
        *error = u"The file %1 already exists."_s.arg(path);
        return nullptr;
    }
    auto db = Database::open(path, error, Database::OpenMode::CreateNew);
    if (!db)
        return nullptr;
    if (create(*db, admin, error))
        return db;
    // The database is closed before its file is removed. A failure to remove the file is added to
    // the first error rather than replacing it.
    db.reset();
    QString removeError;
    if (!Database::removeSqliteFile(path, &removeError))
        *error += u"\n"_s + removeError;
    return nullptr;
}

std::optional<int> schemaVersion(Database &db)
{
    // A database without this table counts as version 0, so upgrade runs in full on it.
    if (!db.hasTable(u"SchemaVersion"_s))
        return 0;
    const std::optional<QVariant> version = db.scalar(u"SELECT MAX(Version) FROM SchemaVersion"_s);
    if (!version)
        return std::nullopt;
    // An empty table gives a NULL MAX, which toInt turns into 0.
    return version->toInt();
}

bool upgrade(Database &db, QString *error)
{
    const std::optional<int> version = schemaVersion(db);
    if (!version) {
        *error = db.lastError();
        return false;
    }
    // An equal or higher version leaves everything untouched, indexes included.
    if (*version >= ShopSchema::CurrentVersion)
        return true;
    Transaction transaction(db);
    if (!transaction.isActive()) {
        *error = transaction.error();
        return false;
    }
    for (const TableDef &table : ShopSchema::tables()) {
        if (!addMissingPieces(db, table, error))
            return false;
    }
    if (!recordVersion(db, error))
        return false;
    if (!transaction.commit()) {
        *error = transaction.error();
        return false;
    }
    // Runs after the commit, and each failed index is only logged, so upgrade returns true even
    // when some index could not be made.
    addMissingIndexes(db);
    return true;
}

} // namespace ShopDatabase
