/*
 * Runs the built program, named by OMBRAPOS_PROGRAM, as a separate process with the --render
 * command and checks exit codes, messages on standard error and the PDF it writes. initTestCase
 * puts a three-line work database and Foreign.rpt into the shared temporary folder. Foreign.rpt is
 * a file of eight fixed bytes that is not a report template. The row tests replace "@" in their
 * arguments with that folder. leavesItsInputAsItWas renders from a copy of the work database, an
 * empty file or another program's SQLite file, and compares the input's bytes before and after.
 */
#include "tests/printing/pdf_tools.h"
#include "tests/printing/sample_work_database.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// "ombrapos --render TEMPLATE --work-db FILE --pdf OUT", run as the program itself.
class TestRenderCommand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void rendersOrSaysWhyNot_data();
    void rendersOrSaysWhyNot();
    void leavesItsInputAsItWas_data();
    void leavesItsInputAsItWas();

private:
    QTemporaryDir m_folder;
};

namespace {

// A SQLite file of some other program, kept with a rollback journal as most programs keep theirs.
bool createForeignDatabase(const QString &path)
{
    QString error;
    const auto db = Database::open(path, &error, Database::OpenMode::CreateNew);
    // journal_mode=DELETE keeps this file without a -wal companion, so the later check that no
    // -wal file appears applies to this kind too.
    return db && db->exec(u"PRAGMA journal_mode=DELETE"_s) && db->exec(u"CREATE TABLE Recipes (Name TEXT)"_s)
           && db->exec(u"INSERT INTO Recipes VALUES ('ต้มยำ')"_s);
}

} // namespace

void TestRenderCommand::initTestCase()
{
    QString error;
    QVERIFY2(SampleWorkDatabase::create(m_folder.filePath(u"Kelt23N.db"_s), 3, &error), qPrintable(error));
    QFile foreign(m_folder.filePath(u"Foreign.rpt"_s));
    QVERIFY(foreign.open(QIODevice::WriteOnly));
    // Eight bytes that are not a report template; the "foreign template" row expects them to be
    // refused.
    foreign.write(QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
}

void TestRenderCommand::rendersOrSaysWhyNot_data()
{
    QTest::addColumn<QStringList>("arguments");     // "@" stands for the test's folder
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("pdfText");

    const QStringList work{u"--work-db"_s, u"@/Kelt23N.db"_s, u"--pdf"_s, u"@/out.pdf"_s};
    // A lower-case name with an upper-case suffix must still find TaxPos01.rpt.
    QTest::newRow("default receipt found beside the program, whatever the case")
        << (QStringList{u"--render"_s, u"taxpos01.RPT"_s} + work) << 0 << QString() << u"ใบเสร็จรับเงิน / RECEIPT"_s;
    QTest::newRow("template by path, options with equals signs")
        << QStringList{u"--render=" OMBRA_TEMPLATE_DIR "/invtm300a.rpt"_s, u"--work-db=@/Kelt23N.db"_s,
                       u"--pdf=@/out.pdf"_s}
        << 0 << QString() << u"ใบกำกับภาษีอย่างย่อ"_s;
    // Missing arguments give exit code 2 and the usage line; files that cannot be used give exit
    // code 1.
    QTest::newRow("no output named") << QStringList{u"--render"_s, u"TaxPos01.rpt"_s, u"--work-db"_s, u"@/Kelt23N.db"_s}
                                     << 2 << u"usage: ombrapos --render TEMPLATE --work-db FILE --pdf OUT"_s << QString();
    QTest::newRow("missing template") << (QStringList{u"--render"_s, u"@/Missing.rpt"_s} + work) << 1
                                      << u"Missing.rpt: the file does not exist."_s << QString();
    // The file was written as Foreign.rpt but is asked for as foreign.RPT; the message names it
    // with its real case.
    QTest::newRow("foreign template") << (QStringList{u"--render"_s, u"@/foreign.RPT"_s} + work) << 1
                                      << u"Foreign.rpt: this is not an ombrapos report template"_s << QString();
    QTest::newRow("missing work database")
        << QStringList{u"--render"_s, u"TaxPos01.rpt"_s, u"--work-db"_s, u"@/none.db"_s, u"--pdf"_s, u"@/out.pdf"_s}
        << 1 << u"none.db does not exist."_s << QString();
}

void TestRenderCommand::rendersOrSaysWhyNot()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QFETCH(QString, pdfText);

    const QString pdf = m_folder.filePath(u"out.pdf"_s);
    // Removed first so that a PDF left from an earlier row cannot pass the existence check.
    QFile::remove(pdf);
    for (QString &argument : arguments)
        argument.replace(u'@', m_folder.path());
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(u"QT_QPA_PLATFORM"_s);      // the program must do without a screen by itself
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(OMBRAPOS_PROGRAM), arguments);
    // waitForFinished waits 30 seconds by default; a program that hangs fails here.
    QVERIFY(program.waitForFinished());
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    QCOMPARE(program.exitCode(), exitCode);
    QVERIFY2(errors.contains(message), qPrintable(errors));
    // A PDF must exist exactly when the row expects text in it.
    QCOMPARE(QFile::exists(pdf), !pdfText.isEmpty());
    if (pdfText.isEmpty())
        return;
    QString error;
    const auto text = PdfTools::text(pdf, &error);
    QVERIFY2(text, qPrintable(error));
    QVERIFY(PdfTools::comparable(*text).contains(PdfTools::comparable(pdfText)));
}

void TestRenderCommand::leavesItsInputAsItWas_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("the work database") << u"work"_s << 0;
    QTest::newRow("an empty file") << u"empty"_s << 1;
    QTest::newRow("another program's database") << u"foreign"_s << 1;
}

void TestRenderCommand::leavesItsInputAsItWas()
{
    QFETCH(QString, kind);
    QFETCH(int, exitCode);
    // Each kind gets its own file in the shared folder, named after the kind.
    const QString input = m_folder.filePath(kind + u".db"_s);
    if (kind == u"work")
        QVERIFY(QFile::copy(m_folder.filePath(u"Kelt23N.db"_s), input));
    else if (kind == u"empty")
        QVERIFY(QFile(input).open(QIODevice::WriteOnly));
    else
        QVERIFY(createForeignDatabase(input));
    QFile file(input);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The bytes before the run, compared in hex below so that a failure prints readable output.
    const QByteArray before = file.readAll();
    file.close();

    QProcess program;
    program.start(QStringLiteral(OMBRAPOS_PROGRAM), {u"--render"_s, u"TaxPos01.rpt"_s, u"--work-db"_s, input, u"--pdf"_s,
                                                    m_folder.filePath(u"out.pdf"_s)});
    QVERIFY(program.waitForFinished());
    QCOMPARE(program.exitCode(), exitCode);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().toHex(), before.toHex());
    // No -wal file may appear beside the input after the run, whether or not rendering succeeded.
    QVERIFY(!QFile::exists(input + u"-wal"_s));
}

QTEST_GUILESS_MAIN(TestRenderCommand)
#include "tst_render_command.moc"
