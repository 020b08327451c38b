/*
 * Tests PrinterDrawer, which opens a cash drawer by passing a fixed pulse as a raw job to the
 * lp-style command path given at construction. open works asynchronously: each test waits for one
 * finished signal, whose first argument is success and whose second is an error text. LpStandIn
 * records the arguments, one per line, and the job bytes, or refuses as a spooler would. Failures
 * are also written to the failure log, naming the printer or the default printer.
 */
#include "devices/printer_drawer.h"
#include "tests/devices/lp_stand_in.h"
#include "tests/devices/temp_failure_log.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

class TestPrinterDrawer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sendsPulseAsRawJob_data();
    void sendsPulseAsRawJob();
    void reportsSpoolerRefusal();
    void reportsMissingCommand();

private:
    TempFailureLog m_log;
    // Gives a directory path in which no command file exists.
    QTemporaryDir m_dir;
};

void TestPrinterDrawer::sendsPulseAsRawJob_data()
{
    QTest::addColumn<QString>("printer");
    QTest::addColumn<QByteArray>("arguments");

    // With a name, -d and the name come before -o raw, and a name with spaces stays one argument.
    // An empty name drops -d, which leaves the spooler's default printer.
    QTest::newRow("chosen printer") << u"TM-T82 Receipt"_s << QByteArray("-d\nTM-T82 Receipt\n-o\nraw\n");
    QTest::newRow("default printer") << QString() << QByteArray("-o\nraw\n");
}

void TestPrinterDrawer::sendsPulseAsRawJob()
{
    QFETCH(QString, printer);
    QFETCH(QByteArray, arguments);

    const LpStandIn lp;
    PrinterDrawer drawer(lp.command());
    QSignalSpy finished(&drawer, &PrinterDrawer::finished);

    drawer.open(printer);
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), true);
    QCOMPARE(lp.arguments(), arguments);
    // The length 5 is given explicitly because the job contains a zero byte, which would end a
    // plain C string early.
    QCOMPARE(lp.job(), QByteArray("\x1b\x70\x00\x19\xfa", 5));
}

void TestPrinterDrawer::reportsSpoolerRefusal()
{
    const LpStandIn lp(LpStandIn::Outcome::RefusePrinter);
    PrinterDrawer drawer(lp.command());
    QSignalSpy finished(&drawer, &PrinterDrawer::finished);

    drawer.open(u"Gone"_s);
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), false);
    // The spooler's own refusal text is passed on as the error.
    QCOMPARE(finished.at(0).at(1).toString(), u"lp: The printer or class does not exist."_s);
    QVERIFY(m_log.text().contains(u"Opening the cash drawer through Gone"_s));
}

void TestPrinterDrawer::reportsMissingCommand()
{
    // The path lies inside an empty temporary directory, so starting the process fails.
    PrinterDrawer drawer(m_dir.filePath(u"no-such-lp"_s));
    QSignalSpy finished(&drawer, &PrinterDrawer::finished);

    drawer.open(QString());
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), false);
    // Only non-emptiness is checked, because the text comes from the failed process start.
    QVERIFY(!finished.at(0).at(1).toString().isEmpty());
    QVERIFY(m_log.text().contains(u"through the default printer"_s));
}

QTEST_GUILESS_MAIN(TestPrinterDrawer)
#include "tst_printer_drawer.moc"
