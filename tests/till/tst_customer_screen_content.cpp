/*
 * Checks two static helpers of CustomerScreenContent: which monitor index the customer display
 * should use, given the chosen setting, the monitor count and the till's own screen, and which
 * bill lines become rows on that display. The table maps an empty optional to -1, so each row
 * compares a single int.
 */
#include "till/customer_screen_content.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestCustomerScreenContent : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void screenFor_data();
    void screenFor();
    void linesLeaveOutSetParts();
};

void TestCustomerScreenContent::screenFor_data()
{
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("screenCount");
    QTest::addColumn<int>("tillScreen");
    QTest::addColumn<int>("expected"); // -1: off
    // The chosen setting reads as one-based. With two monitors, chosen 2 expects index 1, and
    // chosen 1 with the till on index 1 expects index 0. A choice that lands on the till's own
    // screen gives no screen, as do 0, a negative setting and a screen beyond the count.
    QTest::newRow("one monitor, a screen chosen") << 1 << 1 << 0 << -1;
    QTest::newRow("two monitors, none chosen") << 0 << 2 << 0 << -1;
    QTest::newRow("two monitors, the second") << 2 << 2 << 0 << 1;
    QTest::newRow("the till's own screen") << 1 << 2 << 0 << -1;
    QTest::newRow("till on the second, customer on the first") << 1 << 2 << 1 << 0;
    QTest::newRow("a third screen since unplugged") << 3 << 2 << 0 << -1;
    QTest::newRow("negative setting") << -1 << 2 << 0 << -1;
}

void TestCustomerScreenContent::screenFor()
{
    QFETCH(int, chosen);
    QFETCH(int, screenCount);
    QFETCH(int, tillScreen);
    QFETCH(int, expected);
    const std::optional<int> screen = CustomerScreenContent::screenFor(chosen, screenCount, tillScreen);
    QCOMPARE(screen.value_or(-1), expected);
}

void TestCustomerScreenContent::linesLeaveOutSetParts()
{
    BillLine sauce;
    sauce.productName = u"น้ำปลา"_s;
    sauce.units = u"ขวด"_s;
    sauce.quantity = 2;
    sauce.totalAmount = Money::fromBaht(1070);
    BillLine set = sauce;
    set.productName = u"ชุดของขวัญ"_s;
    set.units = u"ชุด"_s;
    set.quantity = 1;
    BillLine part = sauce;
    // proStatus 2 marks this copy as a set part, and the expected rows leave it out while the set
    // line stays. Quantity and units join into one text, and the amount shows with a thousands
    // separator and two decimals.
    part.proStatus = 2;
    const QList<CustomerScreenLine> shown = CustomerScreenContent::linesOf({sauce, set, part}, 0);
    QCOMPARE(shown, (QList<CustomerScreenLine>{{u"น้ำปลา"_s, u"2 ขวด"_s, u"1,070.00"_s},
                                                {u"ชุดของขวัญ"_s, u"1 ชุด"_s, u"1,070.00"_s}}));
}

QTEST_APPLESS_MAIN(TestCustomerScreenContent)
#include "tst_customer_screen_content.moc"
