/*
 * Runs QueryCommand::run against a fresh shop on every engine and checks its exit code, what it
 * writes to each stream and P1's price afterwards. A SELECT prints CSV headed by the aliases, an
 * UPDATE prints its changed row count and keeps the change, and a failing statement exits 1,
 * prints nothing to out and leaves the price at 7.
 */
#include "querytool/query_command.h"
#include "tests/querytool/small_shop.h"
#include "tests/testutil/test_database.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestQueryCommand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void answersOnEveryEngine_data();
    void answersOnEveryEngine();
};

void TestQueryCommand::answersOnEveryEngine_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("statement");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("priceAfter");
    for (const QString &engine : TestDatabase::engines()) {
        QTest::addRow("%s: select as csv", qPrintable(engine))
            << engine << u"SELECT ProductCode AS code, ProductName AS name FROM Products WHERE ProductName Like '*a*' "
                      "ORDER BY 1"_s
            << 0 << u"code,name\r\nP1,Water\r\nP2,Cola*\r\nP4,Soap\r\nP5,Tom's [Tea]\r\n"_s
            << u"7"_s;
        QTest::addRow("%s: update committed", qPrintable(engine))
            << engine << u"UPDATE Products SET UnitPrice = 9 WHERE ProductCode = 'P1'"_s << 0 << u"1\n"_s
            << u"9"_s;
        QTest::addRow("%s: failure", qPrintable(engine))
            << engine << u"UPDATE Products SET Missing = 9"_s << 1 << QString() << u"7"_s;
    }
}

void TestQueryCommand::answersOnEveryEngine()
{
    QFETCH(QString, engine);
    QFETCH(QString, statement);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QString, priceAfter);
    QString error;
    const auto test = SmallShop::open(engine, &error);
    QVERIFY2(test, qPrintable(error));

    QString outText;
    QString errText;
    QTextStream out(&outText);
    QTextStream err(&errText);
    // The streams write into the two strings, and are flushed before comparing so no buffered text
    // is missed.
    QCOMPARE(QueryCommand::run(statement, test->connection(), out, err), exitCode);
    out.flush();
    err.flush();
    QCOMPARE(outText, output);
    // The engine's message about the unknown column must reach err exactly when the run fails.
    QCOMPARE(errText.contains(u"missing"_s, Qt::CaseInsensitive), exitCode != 0);
    QCOMPARE(test->db().scalar(u"SELECT UnitPrice FROM Products WHERE ProductCode = 'P1'"_s)->toString(),
             priceAfter);
}

QTEST_GUILESS_MAIN(TestQueryCommand)
#include "tst_query_command.moc"
