/*
 * Checks LayoutFileChoice, which takes a bill layout kind, a chosen file and the program folder,
 * and reports a step and a target path. decidesStep builds a fresh temporary tree with "program"
 * and "elsewhere" folders for each row. It expects the step to follow from where the file sits,
 * whether its name already exists in the program folder, and whether it is a layout file that
 * exists. installsChosenFile checks that after an AskOverwrite step, install puts the chosen
 * file's bytes over the program folder's copy.
 */
#include "sale/layout_file_choice.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Registering Step as a metatype lets QTest hold it in a data column and QFETCH it back.
Q_DECLARE_METATYPE(LayoutFileChoice::Step)

class TestLayoutFileChoice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decidesStep_data();
    void decidesStep();
    void installsChosenFile();
};

namespace {

// Succeeds only when the file opens for writing and every byte is written, so a short write counts
// as failure.
bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Returns an empty array when the file can't be opened, so a missing target compares unequal to
// any non-empty content.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void TestLayoutFileChoice::decidesStep_data()
{
    // Each path is joined to the temporary root at run time, because that root differs on every
    // run.
    QTest::addColumn<QString>("chosen");    // relative to the temporary folder
    QTest::addColumn<LayoutFileChoice::Step>("step");

    QTest::newRow("the program folder's own file") << u"program/invtm300a.rpt"_s << LayoutFileChoice::Step::UseAsIs;
    QTest::newRow("a file of a name already there") << u"elsewhere/invtm300a.rpt"_s
                                                   << LayoutFileChoice::Step::AskOverwrite;
    QTest::newRow("a new file") << u"elsewhere/invlq80.rpt"_s << LayoutFileChoice::Step::Copy;
    // Both Refused rows sit in "elsewhere": notes.txt is written to disk but still refused, while
    // missing.rpt is never created.
    QTest::newRow("not a layout file") << u"elsewhere/notes.txt"_s << LayoutFileChoice::Step::Refused;
    QTest::newRow("no file") << u"elsewhere/missing.rpt"_s << LayoutFileChoice::Step::Refused;
}

void TestLayoutFileChoice::decidesStep()
{
    QFETCH(QString, chosen);
    QFETCH(LayoutFileChoice::Step, step);
    // The folder and its four files are made again for every row and removed when folder goes out
    // of scope.
    QTemporaryDir folder;
    const QDir root(folder.path());
    QVERIFY(root.mkpath(u"program"_s) && root.mkpath(u"elsewhere"_s));
    // Each file's content is its own relative path, so no two files hold the same bytes.
    for (const QString &file : {u"program/invtm300a.rpt"_s, u"elsewhere/invtm300a.rpt"_s,
                                u"elsewhere/invlq80.rpt"_s, u"elsewhere/notes.txt"_s})
        QVERIFY(writeFile(root.filePath(file), file.toUtf8()));

    const LayoutFileChoice choice(BillLayout::AbbreviatedInvoice, root.filePath(chosen), root.filePath(u"program"_s));
    QCOMPARE(choice.step(), step);
    // A refused choice has no target to check. Otherwise the target is the chosen name inside the
    // program folder, e.g. elsewhere/invlq80.rpt maps to program/invlq80.rpt.
    if (step != LayoutFileChoice::Step::Refused)
        QCOMPARE(choice.target(), root.filePath(u"program/"_s + QFileInfo(chosen).fileName()));
}

void TestLayoutFileChoice::installsChosenFile()
{
    QTemporaryDir folder;
    const QDir root(folder.path());
    QVERIFY(root.mkpath(u"program"_s) && root.mkpath(u"elsewhere"_s));
    // The program folder already holds TaxPos01.rpt with different bytes, which is what leads to
    // AskOverwrite.
    QVERIFY(writeFile(root.filePath(u"program/TaxPos01.rpt"_s), "old"));
    QVERIFY(writeFile(root.filePath(u"elsewhere/TaxPos01.rpt"_s), "new layout"));

    const LayoutFileChoice choice(BillLayout::Receipt, root.filePath(u"elsewhere/TaxPos01.rpt"_s),
                                  root.filePath(u"program"_s));
    QCOMPARE(choice.step(), LayoutFileChoice::Step::AskOverwrite);
    // The question puts the file name between line breaks, and the whole text must match exactly.
    QCOMPARE(choice.question().text, u"ไฟล์รูปแบบใบเสร็จรับเงิน ชื่อ \nTaxPos01.rpt\nมีอยู่ใน Folder ของโปรแกรมแล้ว\n"
                                     "คุณต้องการนำไฟล์ใหม่มาบันทึกทับหรือไม่..."_s);
    QString error;
    // install fills error when it fails, and QVERIFY2 prints that text.
    QVERIFY2(choice.install(&error), qPrintable(error));
    QCOMPARE(readFile(choice.target()), QByteArray("new layout"));
}

QTEST_GUILESS_MAIN(TestLayoutFileChoice)
#include "tst_layout_file_choice.moc"
