#include "failure_log.h"
#include "printer_drawer.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestPrinterDrawer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void sendsPulseAsRawJob_data();
    void sendsPulseAsRawJob();
    void reportsSpoolerRefusal();
    void reportsMissingCommand();

private:
    // A stand-in for lp that keeps its arguments and the job's bytes beside itself.
    QString writeStandIn(const QString &body);
    static QByteArray contents(const QString &path);

    QTemporaryDir m_dir;
};

void TestPrinterDrawer::initTestCase()
{
    FailureLog::setPath(m_dir.filePath(u"failures.log"_s));
}

QString TestPrinterDrawer::writeStandIn(const QString &body)
{
    const QString path = m_dir.filePath(u"lp"_s);
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    script.write((u"#!/bin/sh\n"_s + body).toUtf8());
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

QByteArray TestPrinterDrawer::contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestPrinterDrawer::sendsPulseAsRawJob_data()
{
    QTest::addColumn<QString>("printer");
    QTest::addColumn<QByteArray>("arguments");

    QTest::newRow("chosen printer") << u"TM-T82 Receipt"_s << QByteArray("-d\nTM-T82 Receipt\n-o\nraw\n");
    QTest::newRow("default printer") << QString() << QByteArray("-o\nraw\n");
}

void TestPrinterDrawer::sendsPulseAsRawJob()
{
    QFETCH(QString, printer);
    QFETCH(QByteArray, arguments);

    const QString command = writeStandIn(u"printf '%s\\n' \"$@\" > \"$0.args\"\ncat > \"$0.job\"\n"_s);
    PrinterDrawer drawer(command);
    QSignalSpy finished(&drawer, &PrinterDrawer::finished);

    drawer.open(printer);
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), true);
    QCOMPARE(contents(command + u".args"_s), arguments);
    QCOMPARE(contents(command + u".job"_s), QByteArray("\x1b\x70\x00\x19\xfa", 5));
}

void TestPrinterDrawer::reportsSpoolerRefusal()
{
    const QString command = writeStandIn(u"cat > /dev/null\necho 'lp: The printer or class does not exist.' >&2\nexit 1\n"_s);
    PrinterDrawer drawer(command);
    QSignalSpy finished(&drawer, &PrinterDrawer::finished);

    drawer.open(u"Gone"_s);
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), false);
    QCOMPARE(finished.at(0).at(1).toString(), u"lp: The printer or class does not exist."_s);
    QVERIFY(QString::fromUtf8(contents(FailureLog::path())).contains(u"Opening the cash drawer through Gone"_s));
}

void TestPrinterDrawer::reportsMissingCommand()
{
    PrinterDrawer drawer(m_dir.filePath(u"no-such-lp"_s));
    QSignalSpy finished(&drawer, &PrinterDrawer::finished);

    drawer.open(QString());
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), false);
    QVERIFY(!finished.at(0).at(1).toString().isEmpty());
    QVERIFY(QString::fromUtf8(contents(FailureLog::path())).contains(u"through the default printer"_s));
}

QTEST_GUILESS_MAIN(TestPrinterDrawer)
#include "tst_printer_drawer.moc"
