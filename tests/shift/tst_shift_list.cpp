/*
 * Checks ShiftList::read and ShiftList::byDay on four shifts over two days, on two tills and two
 * cashiers, with each data row repeated for every database engine. Each row gives a viewer and
 * right, the positions of the made shifts that viewer should get back in that order, and the
 * over/short total expected for each of the two days. The shifts are made first, then read over
 * the whole range, then grouped by day.
 */
#include "data/database.h"
#include "shift/shift_list.h"
#include "tests/shift/shift_day.h"

#include <QTest>

using namespace Qt::StringLiterals;

using ShiftIds = QList<qint64>;

// The owner's list of shifts by day with their over/short, and who may see which.
class TestShiftList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void listsShiftsByDay_data();
    void listsShiftsByDay();
};

namespace {

constexpr qint64 Somchai = 7;
constexpr qint64 Malee = 8;

QDate day(int dayOfMonth)
{
    return QDate(2024, 3, dayOfMonth);
}

} // namespace

void TestShiftList::listsShiftsByDay_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<qint64>("viewer");
    QTest::addColumn<int>("right");
    QTest::addColumn<ShiftIds>("seen");           // positions among the four shifts made
    QTest::addColumn<QList<Money>>("dayOverShort");
    for (const QString &engine : TestDatabase::engines()) {
        // The owner's first day is 20.50 short plus Malee's even count, so -20.5; the second day
        // has only Malee's 10 over, since Somchai's open shift adds nothing.
        QTest::addRow("%s: the owner sees every shift", qPrintable(engine))
            << engine << qint64(1) << 1 << ShiftIds{0, 1, 2, 3}
            << QList<Money>{ShiftDay::baht(-20.5), ShiftDay::baht(10)};
        QTest::addRow("%s: an exclusive login too", qPrintable(engine))
            << engine << qint64(2) << 3 << ShiftIds{0, 1, 2, 3}
            << QList<Money>{ShiftDay::baht(-20.5), ShiftDay::baht(10)};
        // Somchai's second-day shift is still open, so that day's total is a zero Money, yet the
        // day still gets a total.
        QTest::addRow("%s: a cashier sees his own only", qPrintable(engine))
            << engine << Somchai << 2 << ShiftIds{0, 2} << QList<Money>{ShiftDay::baht(-20.5), Money()};
        QTest::addRow("%s: another cashier his", qPrintable(engine))
            << engine << Malee << 0 << ShiftIds{1, 3} << QList<Money>{Money(), ShiftDay::baht(10)};
    }
}

void TestShiftList::listsShiftsByDay()
{
    QFETCH(QString, engine);
    QFETCH(qint64, viewer);
    QFETCH(int, right);
    QFETCH(ShiftIds, seen);
    QFETCH(QList<Money>, dayOverShort);
    ShiftDay shop(engine);
    QVERIFY2(shop.isReady(), qPrintable(shop.error()));
    const ShiftIds made = {shop.shiftWithoutSales(u"A"_s, Somchai, day(1), 479.5),  // 20.50 short
                           shop.shiftWithoutSales(u"B"_s, Malee, day(1), 500),
                           shop.shiftWithoutSales(u"A"_s, Somchai, day(2), -1),     // still open
                           shop.shiftWithoutSales(u"B"_s, Malee, day(2), 510)};     // 10 over
    // A returned number of 0 marks a shift that could not be made.
    QVERIFY2(!made.contains(0), qPrintable(shop.error()));

    QString error;

    // The shifts of both days come back, so the range includes its last date.
    const auto rows = ShiftList::read(shop.shop(), day(1), day(2), ShiftViewer{viewer, right}, &error);
    QVERIFY2(rows, qPrintable(error));
    ShiftIds listed;
    for (const ShiftListRow &row : *rows)
        listed << row.shiftId;
    ShiftIds expected;
    // Positions become the made numbers, so QCOMPARE also checks the order: day by day, and till A
    // before till B.
    for (qint64 position : seen)
        expected << made[position];
    QCOMPARE(listed, expected);

    QList<Money> overShort;
    for (const ShiftDayTotal &total : ShiftList::byDay(*rows))
        overShort << total.overShort;
    QCOMPARE(overShort, dayOverShort);
}

QTEST_GUILESS_MAIN(TestShiftList)
#include "tst_shift_list.moc"
