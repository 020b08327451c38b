/*
 * Checks PictureFile's import into a pictures folder and its name check, using temporary folders
 * that are removed at the end of each test. The size limit is 350,000 bytes inclusive, and the
 * name limit passed in is 20 characters.
 */
#include "shopsetup/picture_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using Check = PictureFile::Acceptance;

class TestPictureFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void importsBySizeAndName_data();
    void importsBySizeAndName();
    void namesAreCheckedBeforeCopying_data();
    void namesAreCheckedBeforeCopying();
    void pictureAlreadyInFolderStays();
};

namespace {

QString writeFile(const QString &path, qint64 bytes)
{
    QFile file(path);
    // Returns an empty path when the file cannot be created, which the caller's QVERIFY turns into
    // a failure.
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(QByteArray(bytes, 'x'));
    return path;
}

} // namespace

void TestPictureFile::importsBySizeAndName_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("name");
    QTest::addColumn<Check>("check");
    QTest::newRow("350,000 bytes") << qint64(350000) << u"big.jpg"_s << Check::Accepted;
    QTest::newRow("350,001 bytes") << qint64(350001) << u"big.jpg"_s << Check::TooLarge;
    // 16 letters plus ".jpg" make 20 characters, the limit; one more letter is refused.
    QTest::newRow("20 characters") << qint64(10) << u"abcdefghijklmnop.jpg"_s << Check::Accepted;
    QTest::newRow("21 characters") << qint64(10) << u"abcdefghijklmnopq.jpg"_s << Check::BadName;
    // Doubled dots and backslashes are refused in names, whatever their length.
    QTest::newRow("two dots") << qint64(10) << u"a..jpg"_s << Check::BadName;
    QTest::newRow("backslash") << qint64(10) << u"..\\evil.jpg"_s << Check::BadName;
}

void TestPictureFile::importsBySizeAndName()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, name);
    QFETCH(Check, check);
    QTemporaryDir source;
    QTemporaryDir pictures;
    const QString path = writeFile(source.filePath(name), bytes);
    QVERIFY(!path.isEmpty());

    const PictureFile::Imported outcome = PictureFile::import(path, pictures.filePath(u"Picture"_s), 20);
    QCOMPARE(outcome.check, check);
    // An accepted file lands in the Picture subfolder under its own name, and nothing is ever
    // written loose in the parent folder.
    QCOMPARE(QFileInfo::exists(pictures.filePath(u"Picture/"_s + name)), check == Check::Accepted);
    QCOMPARE(QDir(pictures.path()).entryList(QDir::Files).size(), 0);
}

void TestPictureFile::namesAreCheckedBeforeCopying_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("safe");
    QTest::newRow("plain") << u"logo.png"_s << true;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("folder part") << u"pics/logo.png"_s << false;
    QTest::newRow("windows folder") << u"C:logo.png"_s << false;
    QTest::newRow("parent") << u".."_s << false;
    // A leading blank, a drive prefix, a folder part, an empty name and ".." are all refused.
    QTest::newRow("leading blank") << u" logo.png"_s << false;
}

void TestPictureFile::namesAreCheckedBeforeCopying()
{
    QFETCH(QString, name);
    QFETCH(bool, safe);
    QCOMPARE(PictureFile::isSafeName(name, 20), safe);
}

void TestPictureFile::pictureAlreadyInFolderStays()
{
    QTemporaryDir pictures;
    const QString path = writeFile(pictures.filePath(u"me.jpg"_s), 100);
    // Importing a file that is already in the target folder is accepted under the same name and
    // leaves its 100 bytes intact.
    const PictureFile::Imported outcome = PictureFile::import(path, pictures.path(), 20);
    QCOMPARE(outcome.check, Check::Accepted);
    QCOMPARE(outcome.name, u"me.jpg"_s);
    QCOMPARE(QFileInfo(path).size(), 100);
}

QTEST_GUILESS_MAIN(TestPictureFile)
#include "tst_picture_file.moc"
