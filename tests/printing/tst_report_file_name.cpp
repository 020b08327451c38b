/*
 * Checks the PDF file name suggested from a report's title and reference. The title is kept up to
 * " / ", and characters such as '/', ':' and '*' in the reference become '-'. A missing title or
 * one that climbs folders falls back to รายงาน.
 */
#include "printing/report_document.h"
#include "printing/report_file_name.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestReportFileName : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void suggested_data();
    void suggested();
};

void TestReportFileName::suggested_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QString>("expected");
    QTest::newRow("tax invoice with its number") << u"ใบกำกับภาษี / TAX INVOICE"_s << u"IV69/6900001"_s
                                                 << u"ใบกำกับภาษี IV69-6900001.pdf"_s;
    QTest::newRow("list without a number") << u"รายงานสรุปการขาย"_s << QString() << u"รายงานสรุปการขาย.pdf"_s;
    QTest::newRow("title that climbs folders") << u"../../etc"_s << u"..\\x"_s << u"รายงาน -x.pdf"_s;
    QTest::newRow("no title") << QString() << u"A:B*C"_s << u"รายงาน A-B-C.pdf"_s;
}

void TestReportFileName::suggested()
{
    QFETCH(QString, title);
    QFETCH(QString, reference);
    ReportDocument document;
    document.title = title;
    document.reference = reference;
    const QString name = ReportFileName::suggested(document);
    QTEST(name, "expected");
    // Whatever the row, the name must stay inside the folder it is saved in.
    QVERIFY(!name.contains(u'/') && !name.contains(u'\\'));
}

QTEST_GUILESS_MAIN(TestReportFileName)
#include "tst_report_file_name.moc"
