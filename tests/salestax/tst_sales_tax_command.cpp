/*
 * Runs the program as a separate process with the salestax report options and checks its exit
 * code, the summary line it prints and its error text. Passing cases build a SalesTaxFixture and
 * point --database at its connection. Each output option must write a file that starts with its
 * format's signature. Refusing cases need no working database: the arguments alone must give exit
 * code 2 and the expected reason.
 */
#include "tests/program_run.h"
#include "tests/salestax/sales_tax_fixture.h"

#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

// ombrapos --report salestax, run by the program as a separate process.
class TestSalesTaxCommand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writesEachFileKind_data();
    void writesEachFileKind();
    void choosesTheEstablishment_data();
    void choosesTheEstablishment();
    void refusesBadArguments_data();
    void refusesBadArguments();
};

namespace {

QStringList marchOf(const QString &database)
{
    // The month is given as Gregorian YYYY-MM; the refusal rows show other forms being rejected.
    return {u"--report"_s, u"salestax"_s, u"--month"_s, u"2024-03"_s, u"--database"_s, database};
}

} // namespace

void TestSalesTaxCommand::writesEachFileKind_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QByteArray>("start");
    for (const QString &engine : TestDatabase::engines()) {
        const QByteArray name = engine.toUtf8();
        QTest::addRow("%s: pdf", name.constData()) << engine << u"--pdf"_s << QByteArray("%PDF");
        // A CSV begins with the UTF-8 byte order mark, an XLSX with the zip signature "PK", and a
        // PDF with "%PDF".
        QTest::addRow("%s: csv", name.constData()) << engine << u"--csv"_s << QByteArray("\xEF\xBB\xBF");
        QTest::addRow("%s: xlsx", name.constData()) << engine << u"--xlsx"_s << QByteArray("PK");
    }
}

void TestSalesTaxCommand::writesEachFileKind()
{
    QFETCH(QString, engine);
    QFETCH(QString, option);
    QFETCH(QByteArray, start);
    SalesTaxFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    // mid(2) drops the leading dashes, so "--xlsx" writes salestax.xlsx.
    const QString path = fixture.folder() + u"/salestax."_s + option.mid(2);
    const ProgramRun run = runProgram(marchOf(fixture.connection()) + QStringList{option, path});
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
    // The summary is the same whatever kind of file is written: 7 head-office lines and the totals
    // from the builder test.
    QCOMPARE(run.output.trimmed(), u"รายงานภาษีขาย มีนาคม พ.ศ. 2567 สำนักงานใหญ่: 7 lines; value 1515.10, VAT 106.06, "
                                "zero-rated 40.00, exempt 580.00"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Only the first bytes are read, as many as the expected signature has.
    QVERIFY(file.read(start.size()) == start);
}

void TestSalesTaxCommand::choosesTheEstablishment_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QStringList>("branch");
    QTest::addColumn<QString>("summary");
    for (const QString &engine : TestDatabase::engines()) {
        const QByteArray name = engine.toUtf8();
        // Without --branch, the report is the head office's.
        QTest::addRow("%s: the shop's own without --branch", name.constData())
            << engine << QStringList() << u"สำนักงานใหญ่: 7 lines; value 1515.10"_s;
        QTest::addRow("%s: branch 1", name.constData())
            << engine << QStringList{u"--branch"_s, u"00001"_s} << u"สาขาที่ 00001: 2 lines; value 100.00"_s;
    }
}

void TestSalesTaxCommand::choosesTheEstablishment()
{
    QFETCH(QString, engine);
    QFETCH(QStringList, branch);
    QFETCH(QString, summary);
    SalesTaxFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    const ProgramRun run = runProgram(marchOf(fixture.connection()) + branch
                               + QStringList{u"--csv"_s, fixture.folder() + u"/out.csv"_s});
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
    QVERIFY2(run.output.contains(summary), qPrintable(run.output));
}

void TestSalesTaxCommand::refusesBadArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("reason");
    // This path does not exist, so these rows pass only if the arguments are refused on their own.
    const QString shop = u"/nonexistent/shop.db"_s;
    const QStringList csv{u"--csv"_s, u"/tmp/never.csv"_s};
    QTest::newRow("no month") << (QStringList{u"--report"_s, u"salestax"_s, u"--database"_s, shop} + csv)
                              << u"--month needs a month as YYYY-MM"_s;
    // "--report=salestax" is accepted as well as the two-argument form; only the month 13 is wrong
    // in this row.
    QTest::newRow("month 13") << (QStringList{u"--report=salestax"_s, u"--month"_s, u"2024-13"_s} + csv)
                              << u"--month needs a month as YYYY-MM"_s;
    // A Buddhist-era year with a slash is refused, even though the shop's own date keys use that
    // form.
    QTest::newRow("Buddhist-era day") << (QStringList{u"--report"_s, u"salestax"_s, u"--month"_s, u"2567/03"_s} + csv)
                                      << u"--month needs a month as YYYY-MM"_s;
    QTest::newRow("branch not a number")
        << (QStringList{u"--report"_s, u"salestax"_s, u"--month"_s, u"2024-03"_s, u"--branch"_s, u"ท่าแพ"_s} + csv)
        << u"--branch needs a branch number"_s;
    // With none of the three output options given, the command stops.
    QTest::newRow("no output") << QStringList{u"--report"_s, u"salestax"_s, u"--month"_s, u"2024-03"_s}
                               << u"Give exactly one of --pdf, --csv or --xlsx"_s;
    // --from belongs to the sales summary and is unknown to this report.
    QTest::newRow("a sales summary option")
        << (QStringList{u"--report"_s, u"salestax"_s, u"--month"_s, u"2024-03"_s, u"--from"_s, u"2024-03-01"_s} + csv)
        << u"Unknown option 'from'"_s;
}

void TestSalesTaxCommand::refusesBadArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, reason);
    const ProgramRun run = runProgram(arguments);
    // Refused arguments give exit code 2, while success gives 0.
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.errors.contains(reason), qPrintable(run.errors));
}

QTEST_GUILESS_MAIN(TestSalesTaxCommand)
#include "tst_sales_tax_command.moc"
