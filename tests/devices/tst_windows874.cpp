/*
 * Tests Windows874::encode, which turns text into one byte per character. ASCII and control
 * characters pass through, Thai letters and the listed punctuation map to their code page bytes,
 * accented Latin letters lose their accent, and any other character becomes a single question
 * mark.
 */
#include "devices/windows874.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestWindows874 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void encodes_data();
    void encodes();
};

void TestWindows874::encodes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("expected");

    // Empty text gives an empty array, not an error.
    QTest::newRow("empty") << QString() << QByteArray();
    QTest::newRow("ascii") << u"TOTAL = 1,250.00"_s << QByteArray("TOTAL = 1,250.00");
    QTest::newRow("thai with marks") << u"น้ำปลา"_s << QByteArray("\xb9\xe9\xd3\xbb\xc5\xd2");
    QTest::newRow("thai block ends") << u"กฮ฿๙"_s << QByteArray("\xa1\xce\xdf\xf9");
    QTest::newRow("windows extras") << u"€…“”–"_s << QByteArray("\x80\x85\x93\x94\x96");
    // The accented e becomes a plain e instead of a question mark.
    QTest::newRow("latin transliterated") << u"Café"_s << QByteArray("Cafe");
    QTest::newRow("chinese unmappable") << u"A中B"_s << QByteArray("A?B");
    // The emoji is two UTF-16 units in a QString yet yields one question mark, so encoding works
    // per code point.
    QTest::newRow("emoji is one unmappable") << u"x😀y"_s << QByteArray("x?y");
    // Escape and form feed survive, so device commands can be mixed into encoded text.
    QTest::newRow("control bytes pass") << u"\x1b@\x0c"_s << QByteArray("\x1b@\x0c");
}

void TestWindows874::encodes()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, expected);

    QCOMPARE(Windows874::encode(text), expected);
}

QTEST_GUILESS_MAIN(TestWindows874)
#include "tst_windows874.moc"
