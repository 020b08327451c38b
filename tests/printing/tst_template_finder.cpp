/*
 * Checks that TemplateFinder::resolve finds a template whatever the case of its name on disk. Each
 * row makes root/sub, may store one empty file there, and then asks either by bare name with sub
 * as the folder, or by a path under sub or root with "/nowhere" as the folder. The answer must be
 * the stored file's path in its on-disk case. When nothing is stored, it must be the asked name
 * under sub, which then does not exist.
 */
#include "printing/template_finder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestTemplateFinder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void findsWithoutRegardToCase_data();
    void findsWithoutRegardToCase();
};

void TestTemplateFinder::findsWithoutRegardToCase_data()
{
    QTest::addColumn<QString>("stored");     // the file's name on disk; empty for none
    QTest::addColumn<QString>("asked");      // relative to the folder; "@" for a bare name
    QTest::addColumn<QString>("expected");   // the file name the answer ends in

    QTest::newRow("same case") << u"TaxPos01.rpt"_s << u"@TaxPos01.rpt"_s << u"TaxPos01.rpt"_s;
    QTest::newRow("lower case on disk") << u"taxpos01.rpt"_s << u"@TaxPos01.rpt"_s << u"taxpos01.rpt"_s;
    QTest::newRow("upper case asked") << u"invtm300a.rpt"_s << u"@INVTM300A.RPT"_s << u"invtm300a.rpt"_s;
    QTest::newRow("path with other case") << u"InvTM300a.Rpt"_s << u"invtm300a.rpt"_s << u"InvTM300a.Rpt"_s;
    // Joined to root, this path reaches sub through a backslash, and both the folder and file
    // names differ in case from the disk.
    QTest::newRow("windows separators") << u"TaxPos01.rpt"_s << u"sub\\taxpos01.RPT"_s << u"TaxPos01.rpt"_s;
    // With no file stored, the answer keeps the spelling it was asked for.
    QTest::newRow("missing keeps the name asked") << QString() << u"@TaxPos01.rpt"_s << u"TaxPos01.rpt"_s;
}

void TestTemplateFinder::findsWithoutRegardToCase()
{
    QFETCH(QString, stored);
    QFETCH(QString, asked);
    QFETCH(QString, expected);

    QTemporaryDir root;
    const QDir folder(root.filePath(u"sub"_s));
    QVERIFY(QDir().mkpath(folder.path()));
    if (!stored.isEmpty()) {
        QFile file(folder.filePath(stored));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // A leading "@" is stripped and the bare name is looked up in folder. Backslash paths already
    // include "sub", so they are joined to root; any other path is joined to folder.
    const QString found = asked.startsWith(u'@')
                              ? TemplateFinder::resolve(asked.mid(1), folder.path())
                              : TemplateFinder::resolve(asked.contains(u'\\') ? root.filePath(asked)
                                                                             : folder.filePath(asked),
                                                        u"/nowhere"_s);
    QCOMPARE(found, folder.filePath(expected));
    // The answer names an existing file exactly when the row stored one.
    QCOMPARE(QFile::exists(found), !stored.isEmpty());
}

QTEST_APPLESS_MAIN(TestTemplateFinder)
#include "tst_template_finder.moc"
