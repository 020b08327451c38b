/*
 * Checks that the command-line table agrees with everything that describes it. The help text must
 * show each command's synopsis line and summary and name exactly the table's options. The manual
 * page and the README's command-line section must name the same set of options. Finally, the built
 * program is run as a child process and must answer good and bad arguments with the expected exit
 * code and text.
 */
#include "app/command_table.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

class TestCommandTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void helpListsEveryCommandAndOption();
    void documentAgreesWithTable_data();
    void documentAgreesWithTable();
    void programAnswers_data();
    void programAnswers();
};

namespace {

// Source and program paths come from build-time macros.
const QString SourceDir = QString::fromUtf8(OMBRAPOS_SOURCE_DIR);

QString fileText(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives empty text, which documentAgreesWithTable rejects.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The options a text names, "--name" or the manual page's "\fB\-\-name\fR".
QSet<QString> optionsNamedIn(QString text)
{
    static const QRegularExpression fontChange(u"\\\\f[BIRP]"_s);
    // Troff writes hyphens as \- and switches fonts with \fB, \fI, \fR and \fP; undoing both turns
    // \fB\-\-name\fR into --name.
    text.replace(u"\\-"_s, u"-"_s).remove(fontChange);
    // The look-behind skips dashes inside words or in longer runs, and a name must start with a
    // lower-case letter: neither a--b nor ---x matches.
    static const QRegularExpression option(u"(?<![\\w-])--([a-z][a-z0-9-]*)"_s);
    QSet<QString> names;
    for (const QRegularExpressionMatch &match : option.globalMatch(text))
        names.insert(match.captured(1));
    return names;
}

QSet<QString> tableOptions()
{
    QSet<QString> names;
    for (const CommandLineOption &option : CommandTable::options())
        names.insert(option.name);
    return names;
}

} // namespace

void TestCommandTable::helpListsEveryCommandAndOption()
{
    const QString help = CommandTable::helpText();

    for (const CommandLineCommand &command : CommandTable::commands()) {
        // Each synopsis must appear as a whole line that starts with the program name and a space.
        QVERIFY2(help.contains(u"ombrapos "_s + command.synopsis + u'\n'), qPrintable(command.synopsis));
        QVERIFY2(help.contains(command.summary), qPrintable(command.summary));
    }
    // Comparing the sets fails both on an option missing from the help and on one the table lacks.
    QCOMPARE(optionsNamedIn(help), tableOptions());
}

void TestCommandTable::documentAgreesWithTable_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("manual page") << fileText(SourceDir + u"/packaging/ombrapos.1"_s);
    const QString readme = fileText(SourceDir + u"/README.md"_s);
    const qsizetype start = readme.indexOf(u"## Command line"_s);
    // The section runs from its heading to the next second-level heading, and the search starts
    // past the heading itself. Without a later heading, the negative length makes mid take the
    // rest of the file.
    QTest::newRow("README's command line") << readme.mid(start, readme.indexOf(u"\n## "_s, start + 1) - start);
}

void TestCommandTable::documentAgreesWithTable()
{
    QFETCH(QString, text);
    QVERIFY(!text.isEmpty());

    QCOMPARE(optionsNamedIn(text), tableOptions());
}

void TestCommandTable::programAnswers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("printed");

    QTest::newRow("help") << QStringList{u"--help"_s} << 0 << u"--restore FILE --database TARGET"_s;
    // The version row expects the program name followed by the build's version macro.
    QTest::newRow("version") << QStringList{u"--version"_s} << 0 << u"ombrapos " OMBRAPOS_VERSION ""_s;
    // Usage errors must exit with 2 and print the offending argument or the missing part.
    QTest::newRow("unknown option") << QStringList{u"--frobnicate"_s} << 2 << u"--frobnicate"_s;
    QTest::newRow("stray word") << QStringList{u"demo.db"_s} << 2 << u"demo.db"_s;
    QTest::newRow("value given to a switch") << QStringList{u"--dry-run=yes"_s} << 2 << u"--dry-run=yes"_s;
    QTest::newRow("missing value") << QStringList{u"--query"_s} << 2 << u"--query"_s;
    QTest::newRow("backup without a folder") << QStringList{u"--backup"_s, u"--database"_s, u"x.db"_s} << 2
                                             << u"--to FOLDER"_s;
    QTest::newRow("restore without a target") << QStringList{u"--restore"_s, u"x.db"_s} << 2 << u"TARGET"_s;
}

void TestCommandTable::programAnswers()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, printed);
    QProcess program;
    program.start(QString::fromUtf8(OMBRAPOS_PROGRAM), arguments);
    // Waits up to 30 seconds for the program to finish.
    QVERIFY(program.waitForFinished(30000));

    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), exitCode);
    // Standard output and standard error are joined, so the expected text may appear on either.
    const QString output = QString::fromUtf8(program.readAllStandardOutput() + program.readAllStandardError());
    QVERIFY2(output.contains(printed), qPrintable(output));
}

QTEST_GUILESS_MAIN(TestCommandTable)
#include "tst_command_table.moc"
