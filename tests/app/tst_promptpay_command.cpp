/*
 * Runs the program with its PromptPay command-line options through runProgram and checks the exit
 * code and printed text. The payload test is data-driven. A row with exit code 0 must match
 * standard output exactly, trailing newline included. Any other row only needs its fragment to
 * appear in the error text. The QR test writes a PNG into a temporary folder, reads the codes in
 * that image back with qrTextsIn, and expects exactly one code carrying the expected payload.
 */
#include "tests/program_run.h"
#include "tests/promptpay/qr_reader.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestPromptPayCommand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void payload_data();
    void payload();
    void qrImageReadsBack();
};

void TestPromptPayCommand::payload_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("printed"); // on standard output, or a part of the message
    QTest::newRow("mobile with amount")
        << QStringList{u"--promptpay-payload"_s, u"081-234-5678"_s, u"4.22"_s} << 0
        << u"00020101021229370016A000000677010111011300668123456785802TH530376454044.2263045D49\n"_s;
    // Each refused value exits with 1 and must name its reason somewhere in the error text.
    QTest::newRow("nine-digit mobile") << QStringList{u"--promptpay-payload"_s, u"081234567"_s, u"10"_s} << 1
                                       << u"10 หลัก"_s;
    QTest::newRow("tax id, wrong check digit")
        << QStringList{u"--promptpay-payload"_s, u"0107544000109"_s, u"10"_s} << 1 << u"หลักตรวจสอบ"_s;
    QTest::newRow("amount of 0.00") << QStringList{u"--promptpay-payload"_s, u"0812345678"_s, u"0.00"_s} << 1
                                    << u"0.00"_s;
    QTest::newRow("three decimals") << QStringList{u"--promptpay-payload"_s, u"0812345678"_s, u"1.005"_s} << 1
                                    << u"two decimals"_s;
    // Missing or incomplete arguments exit with 2, unlike refused values, which exit with 1.
    QTest::newRow("amount missing") << QStringList{u"--promptpay-payload"_s, u"0812345678"_s} << 2 << u"usage"_s;
    QTest::newRow("QR without a file") << QStringList{u"--promptpay-qr"_s, u"0812345678"_s, u"10"_s} << 2
                                       << u"--png FILE"_s;
}

void TestPromptPayCommand::payload()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, printed);
    const ProgramRun run = runProgram(arguments);
    QCOMPARE(run.exitCode, exitCode);
    // Output is compared only for success; failing rows compare nothing on standard output.
    if (exitCode == 0)
        QCOMPARE(run.output, printed);
    else
        QVERIFY2(run.errors.contains(printed), qPrintable(run.errors));
}

void TestPromptPayCommand::qrImageReadsBack()
{
    // QTemporaryDir deletes the folder and the PNG in it when the test returns.
    QTemporaryDir folder;
    const QString png = folder.filePath(u"code.png"_s);
    const ProgramRun run = runProgram({u"--promptpay-qr"_s, u"0107544000108"_s, u"1250.50"_s, u"--png"_s, png});
    // On failure the program's error text becomes the test message.
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
    const QImage image(png);
    // A null image means the file is missing or is not a readable image.
    QVERIFY(!image.isNull());
    // A one-entry list means exactly one code was found, so a second or unreadable code fails the
    // test.
    QCOMPARE(qrTextsIn(image), QStringList{u"00020101021229370016A000000677010111021301075440001085802TH5303764"
                                           "54071250.5063047723"_s});
}

QTEST_GUILESS_MAIN(TestPromptPayCommand)
#include "tst_promptpay_command.moc"
