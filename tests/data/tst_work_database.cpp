#include "data/work_database.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestWorkDatabase : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void createsEveryListedTableFieldAndIndex();
    void keepsListedFields_data();
    void keepsListedFields();
    void keepsListedIndexNames();
    void firstTableTakesGivenName();
    void tempDateHoldsTodayOnce();
    void dropsRowsOfPreviousRun_data();
    void dropsRowsOfPreviousRun();
    void createsMissingFolder();
    void reportsWhatBlocksRebuild_data();
    void reportsWhatBlocksRebuild();
    void reportsFolderThatCannotBeMade();
};

namespace {

const QString provinces = u"Provinces"_s;

// Members are built in declaration order, so the folder exists before path is taken from it and
// error exists before rebuild writes to it. db is destroyed first, closing the file before the
// folder goes.
struct BuiltDatabase
{
    QTemporaryDir folder;
    QString path = folder.filePath(u"Kelt23N.db"_s);
    QString error;
    std::unique_ptr<Database> db = WorkDatabase::rebuild(path, provinces, &error);
};

// Returns the first column of each row as text; a failed query gives the same empty list as no
// rows.
QStringList column(Database &db, const QString &sql, const QVariantList &values = {})
{
    QStringList result;
    auto query = db.query(sql, values);
    while (query && query->next())
        result << query->value(0).toString();
    return result;
}

// Relies on sqlite_master rowids rising with each table created, which makes them the creation
// order.
QStringList tableNamesInCreationOrder(Database &db)
{
    return column(db, u"SELECT name FROM sqlite_master WHERE type = ? ORDER BY rowid"_s, {u"table"_s});
}

// "Name (A, B)" for each index of the table, by name.
QStringList indexesOf(Database &db, const QString &table)
{
    QStringList result;
    const QStringList names = column(db, u"SELECT name FROM pragma_index_list(?) ORDER BY name"_s, {table});
    for (const QString &name : names) {
        const QStringList fields = column(db, u"SELECT name FROM pragma_index_info(?) ORDER BY seqno"_s, {name});
        result << u"%1 (%2)"_s.arg(name, fields.join(u", "_s));
    }
    return result;
}

// Expected names join table and index, so index Second of Products becomes Products_Second.
// Sorting lines this list up with the name order of indexesOf.
QStringList listedIndexes(const TableDef &table)
{
    QStringList result;
    for (const IndexDef &index : table.indexes)
        result << u"%1_%2 (%3)"_s.arg(table.name, index.name, index.fields.join(u", "_s));
    result.sort();
    return result;
}

} // namespace

void TestWorkDatabase::createsEveryListedTableFieldAndIndex()
{
    BuiltDatabase built;
    QVERIFY2(built.db, qPrintable(built.error));
    QString error;
    const auto tables = WorkDatabase::tables(provinces, &error);
    QVERIFY2(tables, qPrintable(error));
    QCOMPARE(tables->size(), 50);

    QStringList listedNames;
    for (const TableDef &table : *tables) {
        listedNames << table.name;
        const auto fields = built.db->fields(table.name);
        QVERIFY2(fields, qPrintable(built.db->lastError()));
        QStringList created, listed;
        // Names and types as created must match the list in order, with jetTypeName turning each
        // listed type and size into the reported name, as in CusID Text(15).
        for (const FieldInfo &field : *fields)
            created << field.name + u' ' + field.typeName;
        for (const FieldDef &field : table.fields)
            listed << field.name + u' ' + jetTypeName(field.type, field.size);
        QCOMPARE(created, listed);
        QCOMPARE(indexesOf(*built.db, table.name), listedIndexes(table));
    }
    QCOMPARE(tableNamesInCreationOrder(*built.db), listedNames);
}

// Each row gives a table, its field count, a zero-based position and the name and type expected
// there. SaleOrder has 68 fields, so position 67 is its last, PayQr.
void TestWorkDatabase::keepsListedFields_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("fieldCount");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("field");

    QTest::newRow("bill lines end in the customer") << u"SaleOrderDetails"_s << 45 << 44 << u"CusID Text(15)"_s;
    QTest::newRow("bill line prices are Double") << u"SaleOrderDetails"_s << 45 << 5 << u"UnitPrice Double"_s;
    QTest::newRow("sale detail prices are Currency") << u"SaleDetail"_s << 45 << 5 << u"UnitPrice Currency"_s;
    QTest::newRow("shop logo is a picture") << u"Company"_s << 25 << 11 << u"Logo LongBinary"_s;
    QTest::newRow("bill header begins with its number") << u"SaleOrder"_s << 68 << 0 << u"RefferenceId Long"_s;
    QTest::newRow("bill header date") << u"SaleOrder"_s << 68 << 43 << u"Date01 Date"_s;
    QTest::newRow("bill header ends with its PromptPay code") << u"SaleOrder"_s << 68 << 67
                                                              << u"PayQr LongBinary"_s;
    QTest::newRow("quotation text is Memo") << u"SaleReduce"_s << 58 << 21 << u"QuoteTEXT Memo"_s;
    QTest::newRow("products end in a second code") << u"Products"_s << 78 << 77 << u"Code2 Text(35)"_s;
    QTest::newRow("date range") << u"TempDate"_s << 2 << 1 << u"EndDate Date"_s;
    QTest::newRow("printed customer list ends in the zone") << u"Customers"_s << 16 << 15 << u"Zone Long"_s;
    QTest::newRow("tax invoice header as a bill's") << u"TaxInvoice"_s << 68 << 43 << u"Date01 Date"_s;
    QTest::newRow("sales report lines as a bill's") << u"SalesReportDetails"_s << 45 << 5 << u"UnitPrice Double"_s;
    QTest::newRow("purchase history lines as a bill's")
        << u"CustomerHistoryDetails"_s << 45 << 44 << u"CusID Text(15)"_s;
}

void TestWorkDatabase::keepsListedFields()
{
    QFETCH(QString, table);
    QFETCH(int, fieldCount);
    QFETCH(int, position);
    QFETCH(QString, field);
    BuiltDatabase built;
    QVERIFY2(built.db, qPrintable(built.error));

    const auto fields = built.db->fields(table);
    QVERIFY2(fields, qPrintable(built.db->lastError()));
    // The count is checked first so that at(position) never reads past the end.
    QCOMPARE(fields->size(), fieldCount);
    const FieldInfo &info = fields->at(position);
    QCOMPARE(info.name + u' ' + info.typeName, field);
}

void TestWorkDatabase::keepsListedIndexNames()
{
    BuiltDatabase built;
    QVERIFY2(built.db, qPrintable(built.error));
    const QStringList names = column(*built.db, u"SELECT name FROM pragma_index_list(?) ORDER BY name"_s,
                                     {u"Products"_s});
    QCOMPARE(names, (QStringList{u"Products_Fifth"_s, u"Products_Fourth"_s, u"Products_MyIndex"_s,
                                 u"Products_Second"_s, u"Products_Sixth"_s, u"Products_Third"_s}));
}

void TestWorkDatabase::firstTableTakesGivenName()
{
    QTemporaryDir folder;
    QString error;
    // Changwat replaces Provinces as the first table, and Districts still follows it.
    const auto db = WorkDatabase::rebuild(folder.filePath(u"Kelt23N.db"_s), u"Changwat"_s, &error);
    QVERIFY2(db, qPrintable(error));
    const QStringList names = tableNamesInCreationOrder(*db);
    QCOMPARE(names.first(), u"Changwat"_s);
    QVERIFY(!names.contains(provinces));
    QCOMPARE(names.at(1), u"Districts"_s);
}

void TestWorkDatabase::tempDateHoldsTodayOnce()
{
    // Today is taken as ISO text, the form in which the row's dates read back.
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    BuiltDatabase built;
    QVERIFY2(built.db, qPrintable(built.error));

    QCOMPARE(built.db->rowCount(u"TempDate"_s), 1);
    auto row = built.db->query(u"SELECT StartDate, EndDate FROM TempDate"_s);
    QVERIFY(row && row->next());
    QCOMPARE(row->value(0).toString(), today);
    QCOMPARE(row->value(1).toString(), today);
}

void TestWorkDatabase::dropsRowsOfPreviousRun_data()
{
    QTest::addColumn<bool>("keepPreviousOpen");
    QTest::newRow("previous run closed its file") << false;
    QTest::newRow("previous connection still open") << true;
}

void TestWorkDatabase::dropsRowsOfPreviousRun()
{
    QFETCH(bool, keepPreviousOpen);
    BuiltDatabase previous;
    QVERIFY2(previous.db, qPrintable(previous.error));
    QVERIFY(previous.db->exec(u"INSERT INTO SaleOrderDetails (RefferenceId, ProductCode) VALUES (?, ?)"_s,
                              {1, u"P1"_s}));
    QVERIFY(previous.db->exec(u"INSERT INTO TempDate (StartDate, EndDate) VALUES (?, ?)"_s,
                              {u"2001-01-01"_s, u"2001-01-31"_s}));
    // In the open case the earlier connection still holds the file while rebuild runs. Either way
    // the old detail row must be gone and TempDate must hold a single row.
    if (!keepPreviousOpen)
        previous.db.reset();

    QString error;
    const auto db = WorkDatabase::rebuild(previous.path, provinces, &error);
    QVERIFY2(db, qPrintable(error));
    QCOMPARE(db->rowCount(u"SaleOrderDetails"_s), 0);
    QCOMPARE(db->rowCount(u"TempDate"_s), 1);
}

void TestWorkDatabase::createsMissingFolder()
{
    QTemporaryDir root;
    // Neither TempDIR nor nested exists, so rebuild must make two folder levels before the file.
    const QString path = root.filePath(u"TempDIR/nested/Kelt23N.db"_s);
    QString error;
    const auto db = WorkDatabase::rebuild(path, provinces, &error);
    QVERIFY2(db, qPrintable(error));
    QVERIFY(QFile::exists(path));
    QVERIFY(db->hasTable(u"SaleOrderDetails"_s));
}

void TestWorkDatabase::reportsWhatBlocksRebuild_data()
{
    QTest::addColumn<QString>("folderInPlaceOf");
    QTest::addColumn<bool>("readOnlyFolder");
    QTest::newRow("folder in the file's place") << u"Kelt23N.db"_s << false;
    QTest::newRow("folder in the journal's place") << u"Kelt23N.db-wal"_s << false;
    QTest::newRow("read-only folder") << QString() << true;
}

// A blocked rebuild must fail loudly instead of handing back last run's file.
void TestWorkDatabase::reportsWhatBlocksRebuild()
{
    QFETCH(QString, folderInPlaceOf);
    QFETCH(bool, readOnlyFolder);
    BuiltDatabase previous;
    QVERIFY2(previous.db, qPrintable(previous.error));
    previous.db.reset();
    QDir folder(previous.folder.path());
    if (!folderInPlaceOf.isEmpty()) {
        // The old file goes first so that a folder of that name can be made, and the inside
        // subfolder keeps that folder from being empty.
        QFile::remove(folder.filePath(folderInPlaceOf));
        QVERIFY(folder.mkpath(folderInPlaceOf + u"/inside"_s));
    }
    if (readOnlyFolder) {
        // Owner read and execute only. If a probe can still be opened for writing, this user
        // ignores folder permissions, so access is restored and the case skipped.
        QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
        const bool ignoresPermissions = QFile(folder.filePath(u"probe"_s)).open(QIODevice::WriteOnly);
        if (ignoresPermissions) {
            QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QSKIP("this user may write into read-only folders");
        }
    }

    QString error;
    const auto db = WorkDatabase::rebuild(previous.path, provinces, &error);
    // Write access is restored before any check, so the temporary folder can still be removed if a
    // check fails and returns early.
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!db);
    QVERIFY2(error.contains(u"Cannot delete"_s), qPrintable(error));
}

void TestWorkDatabase::reportsFolderThatCannotBeMade()
{
    QTemporaryDir root;
    // A plain file named TempDIR occupies the place where the folder must go.
    QFile blocker(root.filePath(u"TempDIR"_s));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    QString error;
    const auto db = WorkDatabase::rebuild(root.filePath(u"TempDIR/Kelt23N.db"_s), provinces, &error);
    QVERIFY(!db);
    QVERIFY2(error.contains(u"Cannot create the folder"_s), qPrintable(error));
}

QTEST_GUILESS_MAIN(TestWorkDatabase)
#include "tst_work_database.moc"
