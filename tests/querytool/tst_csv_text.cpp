/*
 * Checks CsvText::toText on a one-row result: a header line, comma-separated fields and CRLF line
 * ends, where a value is quoted only when it holds a comma, a double quote or a line break, inner
 * quotes are doubled, numbers are written plainly and a null gives an empty field.
 */
#include "querytool/csv_text.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestCsvText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void quotesOnlyWhatNeedsIt_data();
    void quotesOnlyWhatNeedsIt();
};

void TestCsvText::quotesOnlyWhatNeedsIt_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("field");
    QTest::newRow("plain Thai") << QVariant(u"น้ำดื่ม"_s) << u"น้ำดื่ม"_s;
    QTest::newRow("comma") << QVariant(u"a,b"_s) << u"\"a,b\""_s;
    QTest::newRow("quote") << QVariant(u"12\" pipe"_s) << u"\"12\"\" pipe\""_s;
    QTest::newRow("line break") << QVariant(u"a\nb"_s) << u"\"a\nb\""_s;
    QTest::newRow("number") << QVariant(12.5) << u"12.5"_s;
    QTest::newRow("null") << QVariant() << QString();
}

void TestCsvText::quotesOnlyWhatNeedsIt()
{
    QFETCH(QVariant, value);
    QFETCH(QString, field);
    QueryResult result;
    result.columns = {u"Code"_s, u"Value"_s};
    result.rows = {{u"A"_s, value}};
    QCOMPARE(CsvText::toText(result), u"Code,Value\r\nA,"_s + field + u"\r\n"_s);
}

QTEST_GUILESS_MAIN(TestCsvText)
#include "tst_csv_text.moc"
