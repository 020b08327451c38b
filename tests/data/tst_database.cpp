/*
 * Qt Test suite for the Database layer. Each test with a _data slot runs once for every engine row
 * that TestDatabase::addEngineRows adds. Those tests fetch the engine name, let TestDatabase own a
 * fresh database, and build the Sample table from sampleTable(). They then drive exec, query and
 * scalar and check the results together with lastError and lastFailure. The remaining tests run
 * once, either on SQLite or on files in a QTemporaryDir, and check how Database::open behaves in
 * its different modes.
 */
#include "core/money.h"
#include "data/database.h"
#include "data/failure_message.h"
#include "data/transaction.h"
#include "tests/testutil/test_database.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace Qt::StringLiterals;

class TestDatabaseLayer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every _data slot adds the same engine rows, so each paired test is repeated per engine;
    // slots without a _data partner run only once.
    void bindsValuesVerbatim_data() { TestDatabase::addEngineRows(); }
    void bindsValuesVerbatim();
    void transactionRollsBackUnlessCommitted_data() { TestDatabase::addEngineRows(); }
    void transactionRollsBackUnlessCommitted();
    void listsTablesAndFieldTypes_data() { TestDatabase::addEngineRows(); }
    void listsTablesAndFieldTypes();
    void addsMissingColumnOnce_data() { TestDatabase::addEngineRows(); }
    void addsMissingColumnOnce();
    void returnsEngineErrorText_data() { TestDatabase::addEngineRows(); }
    void returnsEngineErrorText();
    void compacts_data() { TestDatabase::addEngineRows(); }
    void compacts();
    void refusesMissingOrExistingFiles();
    void sqliteFilesUseWalAndFullSync();
    void fullDiskIsToldInThai();
    void inspectingLeavesFileAsItIs();
};

namespace {

// Shared fixture of 11 columns and two indexes; the result of parse is dereferenced without a
// check, so the spec strings must always parse. Branch carries a default of 0, which
// bindsValuesVerbatim reads back, and the column Right is always written through
// dialect().quoteName in these tests.
TableDef sampleTable()
{
    return *TableDef::parse(u"Sample"_s,
                            u"Code Text(13), Name Text, Amount Currency, Qty Single, Price Double, "
                            "Kind Byte, Branch Integer default 0, Ref Long, Notes Memo, Logo LongBinary, Right Integer"_s,
                            u"MyIndex (Code); Second (Ref, Kind)"_s);
}

} // namespace

void TestDatabaseLayer::bindsValuesVerbatim()
{
    QFETCH(QString, engine);
    TestDatabase test(engine);
    QVERIFY2(test.isOpen(), qPrintable(test.error()));
    Database &db = test.db();
    QVERIFY2(db.createTable(sampleTable()), qPrintable(db.lastError()));

    // Holds a quote, a semicolon and a comment marker; since it is bound as a parameter it must
    // come back byte for byte and the table must still exist.
    const QString trickyName = u"O'Reilly; DROP TABLE Sample --"_s;
    // Four decimal places; the round trip through toSqlValue and fromVariant must compare equal,
    // so the stored value may not drop the last digit.
    const Money amount = *Money::fromString(u"1234567.8901"_s);
    const QString right = db.dialect().quoteName(u"Right"_s);
    QVERIFY2(db.exec(u"INSERT INTO Sample (Code, Name, Amount, %1) VALUES (?, ?, ?, ?)"_s.arg(right),
                     {u"A'1"_s, trickyName, amount.toSqlValue(), 3}),
             qPrintable(db.lastError()));

    auto row = db.query(u"SELECT Name, Amount, Branch, %1 FROM Sample WHERE Code = ?"_s.arg(right), {u"A'1"_s});
    QVERIFY(row && row->next());
    QCOMPARE(row->value(0).toString(), trickyName);
    QCOMPARE(Money::fromVariant(row->value(1)), amount);
    // Branch was left out of the insert, so its declared default of 0 must be filled in by the
    // engine.
    QCOMPARE(row->value(2).toInt(), 0);
    QCOMPARE(row->value(3).toInt(), 3);
}

void TestDatabaseLayer::transactionRollsBackUnlessCommitted()
{
    QFETCH(QString, engine);
    TestDatabase test(engine);
    QVERIFY2(test.isOpen(), qPrintable(test.error()));
    Database &db = test.db();
    QVERIFY(db.createTable(sampleTable()));

    {
        // Leaves scope without commit, so the destructor must discard "lost"; only "kept"
        // survives, which gives a row count of 1.
        Transaction abandoned(db);
        QVERIFY(abandoned.isActive());
        QVERIFY(db.exec(u"INSERT INTO Sample (Code) VALUES (?)"_s, {u"lost"_s}));
    }
    {
        Transaction kept(db);
        QVERIFY(db.exec(u"INSERT INTO Sample (Code) VALUES (?)"_s, {u"kept"_s}));
        QVERIFY2(kept.commit(), qPrintable(kept.error()));
    }
    QCOMPARE(db.rowCount(u"Sample"_s), std::optional<qint64>(1));
    QCOMPARE(db.scalar(u"SELECT Code FROM Sample"_s)->toString(), u"kept"_s);

    // a second connection sees only committed work
    QString error;
    // A separate connection to the same database; pending is declared after it, so pending is
    // destroyed first at the end of the test.
    auto other = Database::open(test.connection(), &error);
    QVERIFY2(other, qPrintable(error));
    Transaction pending(db);
    QVERIFY(db.exec(u"INSERT INTO Sample (Code) VALUES (?)"_s, {u"pending"_s}));
    // The uncommitted "pending" row must stay invisible here, so the count stays at 1 rather than
    // 2.
    QCOMPARE(other->rowCount(u"Sample"_s), std::optional<qint64>(1));
}

void TestDatabaseLayer::listsTablesAndFieldTypes()
{
    QFETCH(QString, engine);
    TestDatabase test(engine);
    QVERIFY2(test.isOpen(), qPrintable(test.error()));
    Database &db = test.db();
    QVERIFY(db.createTable(sampleTable()));
    QVERIFY(db.exec(u"INSERT INTO Sample (Code) VALUES (?)"_s, {u"x"_s}));

    // Table names are matched without regard to case: SAMPLE and sample both find Sample.
    QVERIFY(db.hasTable(u"SAMPLE"_s));
    QCOMPARE(db.rowCount(u"sample"_s), std::optional<qint64>(1));
    const auto fields = db.fields(u"Sample"_s);
    QVERIFY2(fields, qPrintable(db.lastError()));
    QStringList types;
    for (const FieldInfo &field : *fields)
        types << field.typeName;
    // PostgreSQL has no one-byte integer, so Byte reads back as Integer there
    const QString byteType = engine == u"postgres" ? u"Integer"_s : u"Byte"_s;
    // Order follows the declaration; Name was declared as plain Text and reads back as Text(255).
    QCOMPARE(types, (QStringList{u"Text(13)"_s, u"Text(255)"_s, u"Currency"_s, u"Single"_s, u"Double"_s, byteType,
                                 u"Integer"_s, u"Long"_s, u"Memo"_s, u"LongBinary"_s, u"Integer"_s}));
    // An unknown table gives an empty optional instead of an empty list.
    QVERIFY(!db.fields(u"NoSuchTable"_s));
}

void TestDatabaseLayer::addsMissingColumnOnce()
{
    QFETCH(QString, engine);
    TestDatabase test(engine);
    QVERIFY2(test.isOpen(), qPrintable(test.error()));
    Database &db = test.db();
    QVERIFY(db.createTable(sampleTable()));

    const FieldDef officer{u"Officer"_s, FieldType::Integer, 0, u"0"_s};
    // The second call, with a lower-case table name, must find Officer and succeed without adding
    // it again.
    QVERIFY2(db.addColumnIfMissing(u"Sample"_s, officer), qPrintable(db.lastError()));
    QVERIFY2(db.addColumnIfMissing(u"sample"_s, officer), qPrintable(db.lastError()));
    // CODE matches the existing Code without regard to case, so the call succeeds and adds
    // nothing; the count is 11 + 1 = 12.
    QVERIFY(db.addColumnIfMissing(u"Sample"_s, FieldDef{u"CODE"_s, FieldType::Text, 13, {}}));
    QVERIFY(db.hasField(u"Sample"_s, u"officer"_s));
    QCOMPARE(db.fields(u"Sample"_s)->size(), sampleTable().fields.size() + 1);
    // A table that does not exist makes the call fail rather than create anything.
    QVERIFY(!db.addColumnIfMissing(u"Missing"_s, officer));
}

void TestDatabaseLayer::returnsEngineErrorText()
{
    QFETCH(QString, engine);
    TestDatabase test(engine);
    QVERIFY2(test.isOpen(), qPrintable(test.error()));
    Database &db = test.db();

    QVERIFY(!db.exec(u"SELECT * FROM NoSuchTable WHERE a = ?"_s, {1}));
    // Engines differ in the case they use when naming the table in the message, so the check
    // ignores case.
    QVERIFY2(db.lastError().contains(u"nosuchtable"_s, Qt::CaseInsensitive), qPrintable(db.lastError()));
    QVERIFY(!db.query(u"SELEKT 1"_s));
    QVERIFY(!db.lastError().isEmpty());
    // A successful statement must clear the earlier error text.
    QVERIFY(db.exec(u"CREATE TABLE T (A INTEGER)"_s));
    QVERIFY(db.lastError().isEmpty());
}

void TestDatabaseLayer::compacts()
{
    QFETCH(QString, engine);
    TestDatabase test(engine);
    QVERIFY2(test.isOpen(), qPrintable(test.error()));
    Database &db = test.db();
    QVERIFY(db.createTable(sampleTable()));
    QVERIFY(db.exec(u"INSERT INTO Sample (Code, Name) VALUES (?, ?)"_s, {u"1"_s, u"สินค้าทดสอบ"_s}));
    QVERIFY2(db.compact(), qPrintable(db.lastError()));

    const QString copyPath = test.folder() + u"/copy.db"_s;
    // PostgreSQL refuses vacuumInto; on SQLite the first call writes the copy and a second call to
    // the same path fails because the file is already there.
    if (engine == u"postgres") {
        QVERIFY(!db.vacuumInto(copyPath));
        return;
    }
    QVERIFY2(db.vacuumInto(copyPath), qPrintable(db.lastError()));
    QVERIFY(!db.vacuumInto(copyPath));
    QString error;
    // Opening the copy by path shows the Thai text survived the vacuum.
    auto copy = Database::open(copyPath, &error);
    QVERIFY2(copy, qPrintable(error));
    QCOMPARE(copy->scalar(u"SELECT Name FROM Sample"_s)->toString(), u"สินค้าทดสอบ"_s);
}

void TestDatabaseLayer::refusesMissingOrExistingFiles()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"shop.db"_s);
    QString error;
    // The default mode refuses a missing file and must not leave one behind.
    QVERIFY(!Database::open(path, &error));
    QVERIFY(error.contains(u"does not exist"_s));
    QVERIFY(!QFileInfo::exists(path));

    error.clear();
    // CreateNew makes the file; a second CreateNew on the same path fails with "already exists".
    QVERIFY(Database::open(path, &error, Database::OpenMode::CreateNew));
    QVERIFY(!Database::open(path, &error, Database::OpenMode::CreateNew));
    QVERIFY(error.contains(u"already exists"_s));

    // A malformed postgresql URL must fail to open instead of falling back to a file path.
    QVERIFY(!Database::open(u"postgresql://[bad"_s, &error));
}

void TestDatabaseLayer::sqliteFilesUseWalAndFullSync()
{
    TestDatabase test(u"sqlite"_s);
    QVERIFY2(test.isOpen(), qPrintable(test.error()));
    // In SQLite's numbering synchronous 2 is FULL; both settings must be applied on open.
    QCOMPARE(test.db().scalar(u"PRAGMA journal_mode"_s)->toString(), u"wal"_s);
    QCOMPARE(test.db().scalar(u"PRAGMA synchronous"_s)->toInt(), 2);
}

void TestDatabaseLayer::fullDiskIsToldInThai()
{
    TestDatabase test(u"sqlite"_s);
    QVERIFY2(test.isOpen(), qPrintable(test.error()));
    Database &db = test.db();
    QVERIFY(db.createTable(sampleTable()));
    // the file may grow no further: as good as a full disk
    const qint64 pages = db.scalar(u"PRAGMA page_count"_s)->toLongLong();
    // Capping max_page_count at the current count makes any insert that needs a new page fail.
    QVERIFY(db.exec(u"PRAGMA max_page_count = %1"_s.arg(pages)));
    const QString longName(4000, u'ก');
    bool full = false;
    // Rows of 4000 characters each fill the remaining page space fast; the loop gives up after 100
    // rows and stops at the first failure.
    for (int row = 0; row < 100 && !full; ++row)
        full = !db.exec(u"INSERT INTO Sample (Code, Name) VALUES (?, ?)"_s, {QString::number(row), longName});
    QVERIFY(full);
    // The engine error must be classified as DiskFull, and FailureMessage::explain must turn it
    // into a message with the expected fixed Thai prefix and phrase.
    QCOMPARE(db.lastFailure(), Database::Failure::DiskFull);
    const QString told = FailureMessage::explain(db, db.lastError());
    QVERIFY2(told.startsWith(u"พื้นที่ดิสก์เต็ม"_s), qPrintable(told));
    QVERIFY(told.contains(u"บันทึกอีกครั้ง"_s));
    // A later successful statement resets lastFailure to None.
    QVERIFY(db.exec(u"SELECT 1"_s));
    QCOMPARE(db.lastFailure(), Database::Failure::None);
}

void TestDatabaseLayer::inspectingLeavesFileAsItIs()
{
    QTemporaryDir folder;
    // A zero-byte file, which SQLite can open as an empty database.
    const QString empty = folder.filePath(u"empty.db"_s);
    QFile file(empty);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QString error;
    {
        auto inspected = Database::open(empty, &error, Database::OpenMode::Inspect);
        QVERIFY2(inspected, qPrintable(error));
        QVERIFY(inspected->tableNames().isEmpty());
    }
    // After the inspecting connection goes out of scope the file is still 0 bytes and has no -wal
    // side file, so Inspect neither writes nor switches the journal mode.
    QCOMPARE(QFileInfo(empty).size(), 0);
    QVERIFY(!QFileInfo::exists(empty + u"-wal"_s));
    // Inspect on a missing path fails and does not create the file.
    QVERIFY(!Database::open(folder.filePath(u"missing.db"_s), &error, Database::OpenMode::Inspect));
    QVERIFY(!QFileInfo::exists(folder.filePath(u"missing.db"_s)));
}

QTEST_GUILESS_MAIN(TestDatabaseLayer)
#include "tst_database.moc"
