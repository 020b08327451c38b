/*
 * Checks the two halves of summary deletion: which typed year answers
 * SummaryDeletion::acceptedYear takes, and which ProductReport rows deleteSummaries removes for a
 * year on each engine TestDatabase offers. The year test maps a refusal to 0 through value_or, so
 * one int column covers both a taken year and a refused one. The deletion test seeds five rows
 * over two years in a fresh test shop. It then deletes for 2566 as monthly or annual and checks
 * the reported count, the rows left and that the other year is untouched.
 */
#include "querytool/summary_deletion.h"
#include "tests/testutil/test_database.h"
#include "tests/testutil/test_shop.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestSummaryDeletion : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void acceptsYearsFrom2540To2600_data();
    void acceptsYearsFrom2540To2600();
    void deletesOnlyTheChosenSummaries_data();
    void deletesOnlyTheChosenSummaries();
};

void TestSummaryDeletion::acceptsYearsFrom2540To2600_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("year");     // 0 for refused
    QTest::newRow("2539 refused") << u"2539"_s << 0;
    QTest::newRow("2540 taken") << u"2540"_s << 2540;
    QTest::newRow("2600 taken") << u"2600"_s << 2600;
    QTest::newRow("2601 refused") << u"2601"_s << 0;
    QTest::newRow("empty refused") << QString() << 0;
    QTest::newRow("default 0 refused") << u"0"_s << 0;
    QTest::newRow("words refused") << u"two thousand"_s << 0;
    // The expected 2567 shows that acceptedYear ignores blanks around the digits.
    QTest::newRow("blanks around taken") << u" 2567 "_s << 2567;
}

void TestSummaryDeletion::acceptsYearsFrom2540To2600()
{
    QFETCH(QString, answer);
    QFETCH(int, year);
    QCOMPARE(SummaryDeletion::acceptedYear(answer).value_or(0), year);
}

void TestSummaryDeletion::deletesOnlyTheChosenSummaries_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<bool>("monthly");
    QTest::addColumn<int>("deleted");
    QTest::addColumn<int>("left");
    // The counts follow from the five seeded rows: for 2566, months 1 and 12 are monthly (2
    // deleted, 3 left) and month 13 is the annual one (1 deleted, 4 left).
    for (const QString &engine : TestDatabase::engines()) {
        QTest::addRow("%s: monthly", qPrintable(engine)) << engine << true << 2 << 3;
        QTest::addRow("%s: annual", qPrintable(engine)) << engine << false << 1 << 4;
    }
}

void TestSummaryDeletion::deletesOnlyTheChosenSummaries()
{
    QFETCH(QString, engine);
    QFETCH(bool, monthly);
    QFETCH(int, deleted);
    QFETCH(int, left);
    TestDatabase test(engine);
    QVERIFY2(test.isOpen(), qPrintable(test.error()));
    Database &db = test.db();
    QString error;
    QVERIFY2(TestShop::create(db, &error), qPrintable(error));
    // Each pair is OnMonth, OnYear; as the expected counts show, OnMonth 13 is the annual summary.
    const QList<QVariantList> rows = {{1, 2566}, {12, 2566}, {13, 2566}, {1, 2567}, {13, 2567}};
    for (const QVariantList &row : rows)
        QVERIFY(db.exec(u"INSERT INTO ProductReport (OnMonth, OnYear, ProductCode) VALUES (?, ?, 'A')"_s, row));

    const auto kind = monthly ? SummaryDeletion::Period::Monthly : SummaryDeletion::Period::Annual;
    // deleteSummaries gives the deleted count inside an optional, so an empty result compares
    // unequal to every count.
    QCOMPARE(SummaryDeletion::deleteSummaries(db, kind, 2566), std::optional<int>(deleted));
    QCOMPARE(db.scalar(u"SELECT COUNT(*) FROM ProductReport"_s)->toInt(), left);
    // Both 2567 rows survive either kind, so only the given year is touched.
    QCOMPARE(db.scalar(u"SELECT COUNT(*) FROM ProductReport WHERE OnYear = 2567"_s)->toInt(), 2);
}

QTEST_GUILESS_MAIN(TestSummaryDeletion)
#include "tst_summary_deletion.moc"
