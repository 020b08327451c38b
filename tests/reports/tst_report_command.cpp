/*
 * Runs the program as a separate process through runProgram with --report arguments, and checks
 * its exit code, error text and output files. Successful runs read the shop database that the
 * fixture filled, named with --database, over a period given by --from and --to. One test also
 * builds the same report in-process with SalesReportBuilder and writes it with SalesReportExport,
 * so the program's CSV can be compared with it. Failing runs are told apart by exit code: 2 for
 * refused arguments and 1 for an input the program cannot use.
 */
#include "reports/sales_report_builder.h"
#include "reports/sales_report_export.h"
#include "tests/program_run.h"
#include "tests/reports/report_fixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// ombrapos --report: each kind written by the program as a separate process.
class TestReportCommand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void totalsEqualTheWindows_data();
    void totalsEqualTheWindows();
    void writesEachFileKind_data();
    void writesEachFileKind();
    void refusesBadArguments_data();
    void refusesBadArguments();
    void readsEveryBillOfTheWidestRange_data() { TestDatabase::addEngineRows(); }
    void readsEveryBillOfTheWidestRange();
    void leavesItsInputAsItWas_data();
    void leavesItsInputAsItWas();
};

namespace {

// Shared period of 1 to 3 March 2024 plus the database to read. The refusal rows build their own
// lists instead, because they leave out --database.
QStringList periodArguments(const QString &database)
{
    return {u"--from"_s, u"2024-03-01"_s, u"--to"_s, u"2024-03-03"_s, u"--database"_s, database};
}

QString lastLine(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return u"<unreadable>"_s;
    return QString::fromUtf8(file.readAll()).split(u"\r\n"_s, Qt::SkipEmptyParts).value(-1);
}

} // namespace

// One row per report kind and engine. Each row pairs the command-line options for that kind with
// the BillFilter the in-process request must use to match them: --paid maps to Paid, --unpaid to
// Unpaid, and neither option to All.
void TestReportCommand::totalsEqualTheWindows_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<SalesReportKind>("kind");
    QTest::addColumn<QStringList>("choice");
    QTest::addColumn<BillFilter>("filter");
    for (const QString &engine : TestDatabase::engines()) {
        // The row name is formatted through %s, so the engine name is converted to UTF-8 bytes
        // that stay alive in name for the addRow calls.
        const QByteArray name = engine.toUtf8();
        const char *e = name.constData();
        QTest::addRow("%s: bills", e) << engine << SalesReportKind::Bills << QStringList() << BillFilter::All;
        QTest::addRow("%s: bills, unpaid", e) << engine << SalesReportKind::Bills << QStringList{u"--unpaid"_s}
                                              << BillFilter::Unpaid;
        QTest::addRow("%s: products", e) << engine << SalesReportKind::Products << QStringList() << BillFilter::All;
        QTest::addRow("%s: customer", e) << engine << SalesReportKind::Customer
                                         << QStringList{u"--customer"_s, u"C1"_s} << BillFilter::All;
        QTest::addRow("%s: prefix, paid", e) << engine << SalesReportKind::CustomerPrefix
                                             << QStringList{u"--prefix"_s, u"C1"_s, u"--paid"_s} << BillFilter::Paid;
        QTest::addRow("%s: group", e) << engine << SalesReportKind::CustomerGroup
                                      << QStringList{u"--group"_s, u"5"_s} << BillFilter::All;
        QTest::addRow("%s: salesperson", e) << engine << SalesReportKind::Salesperson
                                            << QStringList{u"--salesperson"_s, u"8"_s} << BillFilter::All;
    }
}

void TestReportCommand::totalsEqualTheWindows()
{
    QFETCH(QString, engine);
    QFETCH(SalesReportKind, kind);
    QFETCH(QStringList, choice);
    QFETCH(BillFilter, filter);
    ReportFixture fixture(engine);
    QVERIFY2(fixture.isReady() && fixture.addSmallShop(), qPrintable(fixture.error()));
    const QString programCsv = fixture.folder() + u"/program.csv"_s;
    // The program gets the kind's name from SalesReportKinds, the per-kind options, the shared
    // period and the CSV path.
    const ProgramRun run = runProgram(QStringList{u"--report"_s, SalesReportKinds::name(kind)} + choice
                               + periodArguments(fixture.shopConnection()) + QStringList{u"--csv"_s, programCsv});
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));

    // Every choice field is filled whatever the kind, with the same values the command line passed
    // (C1, group 5, salesperson 8). This keeps the in-process request matched to the process for
    // every row.
    SalesReportRequest request = ReportFixture::request(kind);
    request.filter = filter;
    request.customerId = u"C1"_s;
    request.customerName = u"ร้านหนึ่ง"_s;
    request.groupId = u"5"_s;
    request.salespersonId = 8;
    request.salespersonName = u"สมหญิง"_s;
    QString error;
    const auto result = SalesReportBuilder(fixture.shop(), fixture.work()).build(request, &error);
    QVERIFY2(result, qPrintable(error));
    const QString windowCsv = fixture.folder() + u"/window.csv"_s;
    // The in-process result goes through SalesReportTable::of and SalesReportExport::writeCsv into
    // a second file in the same folder.
    QVERIFY2(SalesReportExport::writeCsv(SalesReportTable::of(*result), windowCsv, &error), qPrintable(error));
    QCOMPARE(lastLine(programCsv), lastLine(windowCsv));
}

// Expected leading bytes per output option: the PDF header, the ZIP signature that an XLSX file
// starts with, and the UTF-8 byte order mark for CSV.
void TestReportCommand::writesEachFileKind_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QByteArray>("start");
    for (const QString &engine : TestDatabase::engines()) {
        const QByteArray name = engine.toUtf8();
        const char *e = name.constData();
        QTest::addRow("%s: pdf", e) << engine << u"--pdf"_s << QByteArray("%PDF");
        QTest::addRow("%s: xlsx", e) << engine << u"--xlsx"_s << QByteArray("PK");
        QTest::addRow("%s: csv", e) << engine << u"--csv"_s << QByteArray("\xEF\xBB\xBF");
    }
}

void TestReportCommand::writesEachFileKind()
{
    QFETCH(QString, engine);
    QFETCH(QString, option);
    QFETCH(QByteArray, start);
    ReportFixture fixture(engine);
    QVERIFY2(fixture.isReady() && fixture.addSmallShop(), qPrintable(fixture.error()));
    const QString out = fixture.folder() + u"/report.out"_s;
    // Both kinds write to the same path in turn, so each pass reads the file that run just wrote
    // over. Only the leading bytes are checked.
    for (const QString &kind : {u"bills"_s, u"products"_s}) {
        const ProgramRun run = runProgram(QStringList{u"--report"_s, kind} + periodArguments(fixture.shopConnection())
                                   + QStringList{option, out});
        QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.read(start.size()) == start);
    }
}

// None of these rows names a database, so each must be refused on its arguments alone. Messages
// are matched as substrings, which lets rows such as 'above 0' or 'weekly' check only the telling
// part.
void TestReportCommand::refusesBadArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    const QStringList period{u"--from"_s, u"2024-03-01"_s, u"--to"_s, u"2024-03-03"_s};
    const QStringList csv{u"--csv"_s, u"out.csv"_s};
    QTest::newRow("unknown kind") << QStringList{u"--report"_s, u"weekly"_s} + period + csv
                                  << u"Unknown report kind \"weekly\""_s;
    QTest::newRow("no output") << QStringList{u"--report"_s, u"bills"_s} + period
                               << u"Give exactly one of --pdf, --csv or --xlsx"_s;
    QTest::newRow("two outputs") << QStringList{u"--report"_s, u"bills"_s} + period + csv
                                        + QStringList{u"--pdf"_s, u"a.pdf"_s}
                                 << u"Give exactly one of --pdf, --csv or --xlsx"_s;
    // A Buddhist-era date in slash form is refused, because --from takes only the YYYY-MM-DD form.
    QTest::newRow("Buddhist-era date") << QStringList{u"--report"_s, u"bills"_s, u"--from"_s, u"2567/03/01"_s,
                                                      u"--to"_s, u"2024-03-03"_s} + csv
                                       << u"--from needs a date as YYYY-MM-DD"_s;
    // Accepted years run from 1900 to 2200. The widest-range test below passes both ends and
    // expects success.
    QTest::newRow("year below 1900") << QStringList{u"--report"_s, u"bills"_s, u"--from"_s, u"0456-01-01"_s,
                                                    u"--to"_s, u"2099-12-31"_s} + csv
                                     << u"--from needs a date between 1900 and 2200"_s;
    QTest::newRow("year beyond 2200") << QStringList{u"--report"_s, u"bills"_s, u"--from"_s, u"2024-03-01"_s,
                                                     u"--to"_s, u"2201-01-01"_s} + csv
                                      << u"--to needs a date between 1900 and 2200"_s;
    QTest::newRow("no end date") << QStringList{u"--report"_s, u"bills"_s, u"--from"_s, u"2024-03-01"_s} + csv
                                 << u"--to needs a date"_s;
    // Both dates are valid on their own, so this row reaches the check of their order.
    QTest::newRow("from after to") << QStringList{u"--report"_s, u"bills"_s, u"--from"_s, u"2024-03-05"_s, u"--to"_s,
                                                  u"2024-03-03"_s} + csv
                                   << u"is after --to"_s;
    QTest::newRow("bad time") << QStringList{u"--report"_s, u"bills"_s, u"--time-from"_s, u"8 am"_s} + period + csv
                              << u"--time-from needs a time as HH:MM"_s;
    QTest::newRow("paid and unpaid") << QStringList{u"--report"_s, u"bills"_s, u"--paid"_s, u"--unpaid"_s} + period
                                            + csv
                                     << u"not both"_s;
    QTest::newRow("group on bills") << QStringList{u"--report"_s, u"bills"_s, u"--group"_s, u"5"_s} + period + csv
                                    << u"--group does not go with the bills report"_s;
    QTest::newRow("group missing") << QStringList{u"--report"_s, u"group"_s} + period + csv
                                   << u"The group report needs --group"_s;
    // Group ids must be above 0, so 0 is refused even though --group is given.
    QTest::newRow("group 0") << QStringList{u"--report"_s, u"group"_s, u"--group"_s, u"0"_s} + period + csv
                             << u"above 0"_s;
    QTest::newRow("salesperson not a number") << QStringList{u"--report"_s, u"salesperson"_s, u"--salesperson"_s,
                                                             u"Somchai"_s} + period + csv
                                              << u"--salesperson needs an employee number"_s;
    QTest::newRow("unknown option") << QStringList{u"--report"_s, u"bills"_s, u"--weekly"_s} + period + csv
                                    << u"weekly"_s;
}

// Exit code 2 marks refused arguments. The expected text must appear somewhere in the error
// output, which is also printed if the check fails.
void TestReportCommand::refusesBadArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const ProgramRun run = runProgram(arguments);
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.errors.contains(message), qPrintable(run.errors));
}

// The earliest and latest dates the program accepts must still select the small shop's bills. A ':
// 0 rows' line in the output would mean the widest range read nothing.
void TestReportCommand::readsEveryBillOfTheWidestRange()
{
    QFETCH(QString, engine);
    ReportFixture fixture(engine);
    QVERIFY2(fixture.isReady() && fixture.addSmallShop(), qPrintable(fixture.error()));
    const ProgramRun run = runProgram({u"--report"_s, u"bills"_s, u"--from"_s, u"1900-01-01"_s, u"--to"_s, u"2200-12-31"_s,
                                u"--database"_s, fixture.shopConnection(), u"--csv"_s, fixture.folder() + u"/all.csv"_s});
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
    QVERIFY2(!run.output.contains(u": 0 rows"_s), qPrintable(run.output));
}

// Two inputs the program cannot report on: a zero-byte file, and a SQLite database holding only an
// unrelated table.
void TestReportCommand::leavesItsInputAsItWas_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("an empty file") << u"empty"_s;
    QTest::newRow("another program's database") << u"foreign"_s;
}

void TestReportCommand::leavesItsInputAsItWas()
{
    QFETCH(QString, kind);
    QTemporaryDir folder;
    const QString input = folder.filePath(kind + u".db"_s);
    if (kind == u"empty") {
        // The temporary QFile creates the zero-byte file and is destroyed at the end of the
        // statement.
        QVERIFY(QFile(input).open(QIODevice::WriteOnly));
    } else {
        QString error;
        const auto db = Database::open(input, &error, Database::OpenMode::CreateNew);
        QVERIFY2(db, qPrintable(error));
        // DELETE journal mode leaves no -wal file from this setup, so a -wal file found after the
        // run can only come from the program.
        QVERIFY(db->exec(u"PRAGMA journal_mode=DELETE"_s) && db->exec(u"CREATE TABLE Recipes (Name TEXT)"_s));
    }
    QFile file(input);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The bytes are taken and the file closed before the run, so this test does not hold it open
    // while the program works.
    const QByteArray before = file.readAll();
    file.close();

    const ProgramRun run = runProgram(QStringList{u"--report"_s, u"bills"_s} + periodArguments(input)
                               + QStringList{u"--csv"_s, folder.filePath(u"out.csv"_s)});
    // Exit code 1 separates a report that failed on its input from a refused command line, which
    // exits with 2.
    QCOMPARE(run.exitCode, 1);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The input must be byte for byte as before. Comparing in hex makes a failure print readable
    // bytes.
    QCOMPARE(file.readAll().toHex(), before.toHex());
    QVERIFY(!QFile::exists(input + u"-wal"_s));
}

QTEST_GUILESS_MAIN(TestReportCommand)
#include "tst_report_command.moc"
